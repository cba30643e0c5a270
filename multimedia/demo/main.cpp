// Opens a media file and prints its streams: the smallest use of the engine.
#include "multimedia/base/frame.h"
#include "multimedia/base/streaminfo.h"
#include "multimedia/io/fileinput.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <cstdio>
#include <map>

using namespace multimedia;

int main(int argc, char** argv)
{
    // The exit status tells the cases apart: 2 for wrong usage, 1 for a file that does not open, 0
    // once the streams are printed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MEDIA_FILE\n", argv[0]);
        return 2;
    }
    FileInput input(argv[1], {});
    if (!input.isOpened()) {
        return 1;
    }
    const AVFormatContext* context = input.getRawContext();
    // The container's duration counts AV_TIME_BASE units, a million to the second, so 2500000
    // prints as 2.500 s.
    std::printf("%s: %s, %.3f s\n", input.getFile().c_str(), context->iformat->name,
                knownDuration(context->duration) / double(AV_TIME_BASE));

    std::map<int, int> packets;
    // Reads until a null packet, so the counts come from going through the data, not from header
    // fields. A stream without packets gets no entry here; the [] lookups below then insert it as
    // 0.
    while (PacketPtr packet = input.read()) {
        ++packets[packet->stream_index];
    }
    for (uint32_t i = 0; i < input.getStreamCount(); ++i) {
        const AVStream* stream = input.getStream(i);
        const AVCodecParameters* par = stream->codecpar;
        const char* codec = avcodec_get_name(par->codec_id);
        if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
            // The name is null for a format FFmpeg does not know, such as AV_PIX_FMT_NONE, and %s
            // must not be given null.
            const char* pix = av_get_pix_fmt_name(static_cast<AVPixelFormat>(par->format));
            std::printf("  #%u video %s %dx%d %s %.2f fps rotate %d, %d packets\n", i, codec,
                        par->width, par->height, pix ? pix : "?", av_q2d(stream->avg_frame_rate),
                        getStreamRotation(stream), packets[static_cast<int>(i)]);
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
            std::printf("  #%u audio %s %d Hz %d ch, %d packets\n", i, codec, par->sample_rate,
                        par->ch_layout.nb_channels, packets[static_cast<int>(i)]);
        } else {
            std::printf("  #%u %s %s, %d packets\n", i, av_get_media_type_string(par->codec_type),
                        codec, packets[static_cast<int>(i)]);
        }
    }
    return 0;
}
