#!/usr/bin/env bash
# Decode 1080p H.264, scale to 720p, encode with libx264 and mux to MP4:
# the engine against the ffmpeg command line doing the same work.
#
#   transcode_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS | -i CLIP]
#                      [-e ENGINE] [-p PRESET] [-c CRF] [-B BITRATE]
#
# ENGINE is one of
#   classes      transcode_bench: the engine's classes, libx264 with PRESET
#                and CRF (default);
#   transcoder2  transcoder2_bench: a conversion job through liblumetcore's
#                C interface (Transcoder2_*), which fits the picture into
#                1280x720 with bars at 25 fps and encodes H.264 "main" with
#                preset veryfast at BITRATE bit/s without B-frames, on one
#                thread more than the processors (at most 16);
#   copy         transcoder2_bench asking for a stream copy, against
#                ffmpeg -c copy;
#   compression  compression_bench: a compression job through liblumetcore's
#                C interface (Transcoder_*) with the settings of the
#                transcoder2 case (the same encoder settings: profile "main",
#                veryfast, no B-frames, the same bars and thread count).
# The ffmpeg side gets the same filters and encoder settings.
#
# The clip (testsrc2, 1920x1080, 25 fps, SECONDS long) is made once in
# $LUMET_BENCH_DATA (default /tmp/lumet-bench), unless CLIP names a file to
# use instead (a stream copy wants a large one, or the start of the process
# is all that is measured). Both sides use the same
# key-frame interval (the encoder forces 120 with a minimum of 60). Each runs
# ROUNDS times under /usr/bin/time -v, in pairs; the medians of the
# paired ratios (ours / ffmpeg) of wall time and peak resident memory are
# compared. Targets: time ratio <= 1.05, memory ratio <= 1.0 (a stream
# copy: time within 1.2). BUILD_DIR
# should be a build without sanitizers; it is configured as Release when
# missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=5
preset=medium
crf=23
seconds=10
engine=classes
bitrate=2000000
clip=
while getopts "b:r:p:c:s:e:B:i:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    p) preset=$OPTARG ;;
    c) crf=$OPTARG ;;
    s) seconds=$OPTARG ;;
    e) engine=$OPTARG ;;
    B) bitrate=$OPTARG ;;
    i) clip=$OPTARG ;;
    *) exit 2 ;;
  esac
done
case $engine in
  classes) program=transcode_bench ;;
  transcoder2 | copy) program=transcoder2_bench ;;
  compression) program=compression_bench ;;
  *) echo "unknown engine: $engine" >&2; exit 2 ;;
esac

bench=$(bench_program "$build" "$program")

if [ -n "$clip" ] && [ ! -s "$clip" ]; then
  echo "no such clip: $clip" >&2
  exit 2
fi
if [ -z "$clip" ]; then
  clip=$bench_data/testsrc2_1080p25_aac_${seconds}s.mp4
  bench_make_clip "$clip" "testsrc2=size=1920x1080:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k
fi

work=$bench_work

case $engine in
  classes)
    ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
      -vf scale=1280:720 -c:v libx264 -preset "$preset" -crf "$crf" -g 120 -keyint_min 60
      -an "$work/ffmpeg.mp4")
    ours_cmd=("$bench" "$clip" "$work/ours.mp4" "$preset" "$crf")
    settings="preset $preset, crf $crf" ;;
  transcoder2 | compression)
    # A real job: H.264 and the sound as AAC, on both sides.
    threads=$(( $(nproc) < 2 ? 1 : $(nproc) + 1 ))
    threads=$(( threads > 16 ? 16 : threads ))
    ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
      -vf "scale=1280:720,pad=1280:720:0:0:black,fps=25" -c:v libx264 -preset veryfast -profile:v main
      -b:v "$bitrate" -bf 0 -g 120 -keyint_min 60 -threads "$threads"
      -c:a aac -b:a 128k -ar 44100 -ac 2 "$work/ffmpeg.mp4")
    ours_cmd=("$bench" "$clip" "$work/ours.mp4" 0 1280 720 25 "$bitrate" 1)
    settings="veryfast, $bitrate bit/s, $threads threads, AAC 128 kbit/s" ;;
  copy)
    ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip" -map 0:v -c copy "$work/ffmpeg.mp4")
    ours_cmd=("$bench" "$clip" "$work/ours.mp4" 1 1280 720 25 "$bitrate")
    settings="stream copy" ;;
esac

bench_compare "$rounds" ffmpeg_cmd ours_cmd

echo "clip: $(basename "$clip"), engine $engine, $settings, $rounds rounds"
echo "output (width,height,packets): ffmpeg $(bench_frames "$work/ffmpeg.mp4"), ours $(bench_frames "$work/ours.mp4")"
bench_print_ratios
