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
# Each side runs ROUNDS times under /usr/bin/time -v, alternating; the best
# wall time and the lowest peak resident memory of each are compared.
# BUILD_DIR should be a build without sanitizers; it is configured as
# Release when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BENCH_BUILD:-$root/build-release}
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

if [ ! -x "$build/bin/gif_bench" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF >/dev/null
  cmake --build "$build" --target gif_bench -j4 >/dev/null
fi

data=${LUMET_BENCH_DATA:-/tmp/lumet-bench}
mkdir -p "$data"
clip=$data/testsrc2_720p25_${seconds}s.mp4
if [ ! -s "$clip" ]; then
  echo "making $clip..." >&2
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=$seconds" \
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

best() {  # best <current> <new>: the smaller, or <new> when there is none yet
  awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'
}

ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -i "$clip"
  -vf "fps=$fps,scale=$width:$height:flags=bilinear,format=rgb8" -c:v gif "$work/ffmpeg.gif")
ours_cmd=("$build/bin/gif_bench" "$clip" "$work/ours.gif" "$width" "$height" "$fps" 0 $((seconds * 1000)))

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
echo "clip: $(basename "$clip"), GIF ${width}x${height} at $fps fps, $rounds rounds"
echo "output (width,height,packets): ffmpeg $(frames "$work/ffmpeg.gif"), ours $(frames "$work/ours.gif")"
printf '%-16s %12s %12s %8s\n' "" ffmpeg ours ratio
printf '%-16s %12.2f %12.2f %8.3f\n' "wall time (s)" "$ff_wall" "$our_wall" \
  "$(awk -v a="$our_wall" -v b="$ff_wall" 'BEGIN { print a / b }')"
printf '%-16s %12d %12d %8.3f\n' "peak RSS (KiB)" "$ff_rss" "$our_rss" \
  "$(awk -v a="$our_rss" -v b="$ff_rss" 'BEGIN { print a / b }')"
