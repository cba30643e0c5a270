#!/usr/bin/env bash
# A GIF from a clip: the engine (gif_bench, through Gif_*) against the ffmpeg
# command line doing the same work: decode H.264, thin the frames to FPS,
# scale to WIDTHxHEIGHT, reduce to the fixed 3-3-2 colour cube and write the
# GIF.
#
#   gif_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS] [-f FPS] [-W WIDTH] [-H HEIGHT]
#
# The clip (testsrc2, 1280x720, 25 fps, SECONDS long) is made once in
# $LUMET_BENCH_DATA (default /tmp/lumet-bench); the GIF covers all of it.
# Each side runs ROUNDS times under /usr/bin/time -v, in pairs; the medians
# of the paired ratios (ours / ffmpeg) of wall time and peak resident memory
# are compared. BUILD_DIR should be a build without sanitizers; it is configured as
# Release when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=5
seconds=10
fps=10
width=480
height=270
while getopts "b:r:s:f:W:H:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    f) fps=$OPTARG ;;
    W) width=$OPTARG ;;
    H) height=$OPTARG ;;
    *) exit 2 ;;
  esac
done

bench=$(bench_program "$build" gif_bench)
clip=$bench_data/testsrc2_720p25_${seconds}s.mp4
bench_make_clip "$clip" "testsrc2=size=1280x720:rate=25:duration=$seconds"

work=$bench_work

ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
  -vf "fps=$fps,scale=$width:$height:flags=bilinear,format=rgb8" -c:v gif "$work/ffmpeg.gif")
ours_cmd=("$bench" "$clip" "$work/ours.gif" "$width" "$height" "$fps" 0 $((seconds * 1000)))

bench_compare "$rounds" ffmpeg_cmd ours_cmd

echo "clip: $(basename "$clip"), GIF ${width}x${height} at $fps fps, $rounds rounds"
echo "output (width,height,packets): ffmpeg $(bench_frames "$work/ffmpeg.gif"), ours $(bench_frames "$work/ours.gif")"
bench_print_ratios
