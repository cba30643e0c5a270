/*
 * Keeps what a running merge needs in one record per kind: the engine worker, the engine's output
 * settings and the choices the merge was started with. The fields methods pass everything except
 * Worker, a live object that text cannot carry.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "service/app/handlemodel/convertinfo.h"
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"
#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

// The state of the one convert merge and the one edit merge; each merge
// request replaces the record whole.
namespace handlemodel {

struct ConvertMergeConfig {
    std::shared_ptr<ortam_sdk::convert::SdkMng> Worker;  // not written
    // Starts false in each new record, so a cancel does not carry over to the next merge.
    bool CancelMerge = false;
    // Shared, not copied: changes made through another holder show here too. It is null until set,
    // and fields passes the pointer itself, so a visitor must cope with null.
    std::shared_ptr<ConvertInfo> FirstConvertInfo;  // names the output and gives its type
    ortam_sdk::convert::DstConfig SdkDstConfig;
    std::string SavePath;
    ortam_sdk::convert::DstVideoConfig Video;
    ortam_sdk::convert::DstAudioConfig Audio;
    std::vector<std::string> Files;
    bool Gpu = false;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("cancel_merge", CancelMerge);
        visit("first_convert_info", FirstConvertInfo);
        visit("sdk_dst_config", SdkDstConfig);
        visit("save_path", SavePath);
        // The keys here and on the next line differ from the member names.
        visit("video_config", Video);
        visit("audio_config", Audio);
        visit("files", Files);
        visit("gpu", Gpu);
    }
};

struct EditMergeConfig {
    std::string FirstUuid;
    std::shared_ptr<ortam_sdk::edit::SdkMng> Worker;  // not written
    ortam_sdk::edit::DstConfig SdkDstConfig;
    std::string SavePath;
    // Held as text, as are the codec, format and frame rate below; only Quality is a number.
    std::string Resolution;
    int64_t Quality = 0;
    std::string VideoCode;
    std::string VideoTargetFormat;
    std::string VideoFrameRate;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("first_uuid", FirstUuid);
        visit("sdk_dst_config", SdkDstConfig);
        visit("save_path", SavePath);
        visit("resolution", Resolution);
        visit("quality", Quality);
        visit("video_code", VideoCode);
        visit("video_target_format", VideoTargetFormat);
        visit("video_frame_rate", VideoFrameRate);
    }
};

}  // namespace handlemodel
