#!/usr/bin/env bash
# Decode 1080p H.264, scale to 720p, encode with libx264 and mux to MP4:
# transcode_bench against the ffmpeg command line doing the same work.
#
#   transcode_bench.sh [-b BUILD_DIR] [-r ROUNDS] [-p PRESET] [-c CRF] [-s SECONDS]
#
# The clip (testsrc2, 1920x1080, 25 fps, SECONDS long) is made once in
# $LUMET_BENCH_DATA (default /tmp/lumet-bench). Both sides use the same
# preset, CRF, key-frame interval (the encoder forces 120 with a minimum of
# 60) and automatic thread counts. Each runs ROUNDS times under
# /usr/bin/time -v, alternating; the best wall time and the lowest peak
# resident memory of each are compared. Targets: time ratio <= 1.05, memory
# ratio <= 1.0. BUILD_DIR should be a build without sanitizers; it is
# configured as Release when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BENCH_BUILD:-$root/build-release}
rounds=5
preset=medium
crf=23
seconds=10
while getopts "b:r:p:c:s:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    p) preset=$OPTARG ;;
    c) crf=$OPTARG ;;
    s) seconds=$OPTARG ;;
    *) exit 2 ;;
  esac
done

if [ ! -x "$build/bin/transcode_bench" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF >/dev/null
  cmake --build "$build" --target transcode_bench -j4 >/dev/null
fi
bench=$build/bin/transcode_bench

data=${LUMET_BENCH_DATA:-/tmp/lumet-bench}
mkdir -p "$data"
clip=$data/testsrc2_1080p25_${seconds}s.mp4
if [ ! -s "$clip" ]; then
  echo "making $clip..." >&2
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=$seconds" \
    -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p "$clip.tmp.mp4"
  mv "$clip.tmp.mp4" "$clip"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "<wall seconds> <peak KiB>" of one run of the command.
measure() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || {
    cat "$work/stderr.txt" >&2
    exit 1
  }
  awk '
    /Elapsed \(wall clock\) time/ {
      n = split($NF, part, ":"); s = 0
      for (i = 1; i <= n; i++) s = s * 60 + part[i]
      wall = s
    }
    /Maximum resident set size/ { rss = $NF }
    END { print wall, rss }' "$work/time.txt"
}

ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
  -vf scale=1280:720 -c:v libx264 -preset "$preset" -crf "$crf" -g 120 -keyint_min 60
  -an "$work/ffmpeg.mp4")
ours_cmd=("$bench" "$clip" "$work/ours.mp4" "$preset" "$crf")

best() {  # best <current> <new>: the smaller, or <new> when there is none yet
  awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'
}

ff_wall="" ff_rss="" our_wall="" our_rss=""
for ((i = 0; i < rounds; i++)); do
  read -r w m < <(measure "${ffmpeg_cmd[@]}")
  ff_wall=$(best "$ff_wall" "$w"); ff_rss=$(best "$ff_rss" "$m")
  read -r w m < <(measure "${ours_cmd[@]}")
  our_wall=$(best "$our_wall" "$w"); our_rss=$(best "$our_rss" "$m")
done

frames() {
  ffprobe -v error -count_packets -select_streams v:0 \
    -show_entries stream=nb_read_packets,width,height -of csv=p=0 "$1"
}
echo "clip: $(basename "$clip"), preset $preset, crf $crf, $rounds rounds"
echo "output (width,height,packets): ffmpeg $(frames "$work/ffmpeg.mp4"), ours $(frames "$work/ours.mp4")"
printf '%-16s %12s %12s %8s\n' "" ffmpeg ours ratio
printf '%-16s %12.2f %12.2f %8.3f\n' "wall time (s)" "$ff_wall" "$our_wall" \
  "$(awk -v a="$our_wall" -v b="$ff_wall" 'BEGIN { print a / b }')"
printf '%-16s %12d %12d %8.3f\n' "peak RSS (KiB)" "$ff_rss" "$our_rss" \
  "$(awk -v a="$our_rss" -v b="$ff_rss" 'BEGIN { print a / b }')"
