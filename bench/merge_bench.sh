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
# side runs ROUNDS times under /usr/bin/time -v, alternating; the best wall
# time and the lowest peak resident memory of each are compared. BUILD_DIR
# should be a build without sanitizers; it is configured as Release when
# missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BENCH_BUILD:-$root/build-release}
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

if [ ! -x "$build/bin/merge_bench" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF >/dev/null
  cmake --build "$build" --target merge_bench -j4 >/dev/null
fi

data=${LUMET_BENCH_DATA:-/tmp/lumet-bench}
mkdir -p "$data"
clip=$data/testsrc2_720p25_aac_${seconds}s.mp4
if [ ! -s "$clip" ]; then
  echo "making $clip..." >&2
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 \
    -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest "$clip.tmp.mp4"
  mv "$clip.tmp.mp4" "$clip"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=()
for ((i = 0; i < count; i++)); do
  sources+=("$clip")
  echo "file '$clip'" >>"$work/list.txt"
done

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

if [ "$flac" = 1 ]; then
  ffmpeg_out=$work/ffmpeg.flac ours_out=$work/ours.flac
  ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -f concat -safe 0 -i "$work/list.txt"
    -vn -c:a flac "$ffmpeg_out")
else
  ffmpeg_out=$work/ffmpeg.mp4 ours_out=$work/ours.mp4
  ffmpeg_cmd=(ffmpeg -nostdin -hide_banner -loglevel error -y -f concat -safe 0 -i "$work/list.txt"
    -c copy "$ffmpeg_out")
fi
ours_cmd=("$build/bin/merge_bench" "$ours_out" "${sources[@]}")

ff_wall="" ff_rss="" our_wall="" our_rss=""
for ((i = 0; i < rounds; i++)); do
  read -r w m < <(measure "${ffmpeg_cmd[@]}")
  ff_wall=$(best "$ff_wall" "$w"); ff_rss=$(best "$ff_rss" "$m")
  read -r w m < <(measure "${ours_cmd[@]}")
  our_wall=$(best "$our_wall" "$w"); our_rss=$(best "$our_rss" "$m")
done

duration() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }
echo "$count x $(basename "$clip"), $([ "$flac" = 1 ] && echo "FLAC re-encode" || echo "stream copy"), $rounds rounds"
echo "output duration (s): ffmpeg $(duration "$ffmpeg_out"), ours $(duration "$ours_out")"
printf '%-16s %12s %12s %8s\n' "" ffmpeg ours ratio
printf '%-16s %12.2f %12.2f %8.3f\n' "wall time (s)" "$ff_wall" "$our_wall" \
  "$(awk -v a="$our_wall" -v b="$ff_wall" 'BEGIN { print a / b }')"
printf '%-16s %12d %12d %8.3f\n' "peak RSS (KiB)" "$ff_rss" "$our_rss" \
  "$(awk -v a="$our_rss" -v b="$ff_rss" 'BEGIN { print a / b }')"
