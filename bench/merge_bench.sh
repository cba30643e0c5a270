#!/usr/bin/env bash
# A merge of COUNT copies of one clip: the engine (merge_bench, through
# Merger_*) against the ffmpeg command line doing the same work: the concat
# demuxer with stream copy, or, with -f, every file's audio re-encoded to
# FLAC.
#
#   merge_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-s SECONDS] [-n COUNT] [-f]
#
# The clip (testsrc2 1280x720 25 fps H.264 with 44.1 kHz stereo AAC, SECONDS
# long) is made once in $LUMET_BENCH_DATA (default /tmp/lumet-bench). Each
# side runs ROUNDS times under /usr/bin/time -v, in pairs; the medians
# of the paired ratios (ours / ffmpeg) of wall time and peak resident memory
# are compared. BUILD_DIR should be a build without sanitizers; it is
# configured as Release when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rounds=5
seconds=30
count=4
flac=0
while getopts "b:r:s:n:f" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    n) count=$OPTARG ;;
    f) flac=1 ;;
    *) exit 2 ;;
  esac
done

bench=$(bench_program "$build" merge_bench)
clip=$bench_data/testsrc2_720p25_aac_${seconds}s.mp4
bench_make_clip "$clip" "testsrc2=size=1280x720:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 \
  -c:a aac -b:a 128k -shortest

work=$bench_work
sources=()
for ((i = 0; i < count; i++)); do
  sources+=("$clip")
  echo "file '$clip'" >>"$work/list.txt"
done

if [ "$flac" = 1 ]; then
  ffmpeg_out=$work/ffmpeg.flac ours_out=$work/ours.flac
  ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -f concat -safe 0 -i "$work/list.txt"
    -vn -c:a flac "$ffmpeg_out")
else
  ffmpeg_out=$work/ffmpeg.mp4 ours_out=$work/ours.mp4
  ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -f concat -safe 0 -i "$work/list.txt"
    -c copy "$ffmpeg_out")
fi
ours_cmd=("$bench" "$ours_out" "${sources[@]}")

bench_compare "$rounds" ffmpeg_cmd ours_cmd

duration() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }
echo "$count x $(basename "$clip"), $([ "$flac" = 1 ] && echo "FLAC re-encode" || echo "stream copy"), $rounds rounds"
echo "output duration (s): ffmpeg $(duration "$ffmpeg_out"), ours $(duration "$ours_out")"
bench_print_ratios
