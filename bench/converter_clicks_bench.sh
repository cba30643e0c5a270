#!/usr/bin/env bash
# How fast lumetstudio answers a click while the video converter converts
# one file, and while it converts many (300 rows by default): mouse clicks on
# the tool's "Finished" and "Converting" tabs, each timed from the button
# press to the first frame the window renders after handling it (see
# converter_clicks_bench.py).
#
#   converter_clicks_bench.sh [-b BUILD_DIR] [-n ROWS] [-c CLICKS] [-p PAIRS] [-r software]
#
# The rows are links to one clip of 60 s of 640x360 30 fps H.264 with AAC
# sound, the one row to a clip of 600 s (it still converts when the clicks
# end), made once in $LUMET_BENCH_DATA and converted by the default preset
# ("MP4"). PAIRS pairs (default 1) of runs, each one row then ROWS rows, so
# that a pair shares the machine's load of its moment; every click of each
# case is pooled. Prints the median, 95th percentile and worst latency of
# each case and the load average. The window is drawn by OpenGL (under Xvfb
# the processor's llvmpipe); -r software draws it with Qt Quick's software
# renderer, as the GUI tests do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=$bench_build
rows=300
clicks=20
pairs=1
backend=
while getopts "b:n:c:p:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) rows=$OPTARG ;;
    c) clicks=$OPTARG ;;
    p) pairs=$OPTARG ;;
    r) backend=$OPTARG ;;
    *) exit 2 ;;
  esac
done

bench_lumetd "$build" >/dev/null
[ -x "$build/bin/lumetstudio" ] || cmake --build "$build" -j3 --target lumetstudio >/dev/null
# The test's application folder links to the build's programs: a relative
# path there would point into that folder itself, and lumetd would not start.
build=$(cd "$build" && pwd)

clip=$bench_data/clicks_640x360_60s.mp4
bench_make_clip "$clip" "testsrc2=size=640x360:rate=30:duration=60" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=60" -ac 2 -c:a aac -b:a 128k
one=$bench_work/one
many=$bench_work/many
mkdir -p "$one" "$many"
# The one row converts for longer than the clicks take.
long_clip=$bench_data/clicks_640x360_600s.mp4
bench_make_clip "$long_clip" "testsrc2=size=640x360:rate=30:duration=600" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=600" -ac 2 -c:a aac -b:a 128k
ln "$long_clip" "$one/clip.mp4" 2>/dev/null || cp "$long_clip" "$one/clip.mp4"
for i in $(seq -w 1 "$rows"); do
  ln "$clip" "$many/clip_$i.mp4" 2>/dev/null || cp "$clip" "$many/clip_$i.mp4"
done

load_before=$(cut -d' ' -f1 /proc/loadavg)
one_ms=() many_ms=()
for pair in $(seq "$pairs"); do
  result=$bench_work/result$pair.txt
  GUI_SESSION_SCREEN=1920x1080x24 LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$bench_work/runs CLICKS=$clicks \
    QUICK_BACKEND=$backend PYTHONPATH=$root/tests/gui \
    bash "$root/tests/gui/desktop_session.sh" -- /usr/bin/python3 "$root/bench/converter_clicks_bench.py" "$result" \
    "$one" "$many"
  read -r _ values < <(sed -n 1p "$result"); one_ms+=($values)
  read -r _ values < <(sed -n 2p "$result"); many_ms+=($values)
done
load_after=$(cut -d' ' -f1 /proc/loadavg)

percentile() {  # percentile <p> <numbers...>: nearest rank
  local p=$1; shift
  printf '%s\n' "$@" | sort -g | awk -v p="$p" '{ v[NR] = $1 } END { r = int(NR * p / 100 + 0.999999); if (r < 1) r = 1; print v[r] }'
}
summary() {
  local name=$1; shift
  printf '%-9s %3d clicks   median %7.1f ms   95th percentile %7.1f ms   worst %7.1f ms\n' \
    "$name" "$#" "$(bench_median "$@")" "$(percentile 95 "$@")" "$(percentile 100 "$@")"
}
printf 'click on a tab to the next rendered frame while converting; window drawn by %s;' \
  "${backend:-OpenGL}"
printf ' load average (1 min) %s before, %s after\n' "$load_before" "$load_after"
summary "1 row" "${one_ms[@]}"
summary "$rows rows" "${many_ms[@]}"
printf 'ratio of the 95th percentiles: %s\n' \
  "$(awk -v a="$(percentile 95 "${many_ms[@]}")" -v b="$(percentile 95 "${one_ms[@]}")" 'BEGIN { printf "%.2f", a / b }')"
