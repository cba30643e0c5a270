#!/usr/bin/env bash
# The video converter's screens against lumetd alone on the same batch: wall
# time from the start of the conversion to its last finished file, and the
# window's frame times while it converts.
#
#   converter_screens_bench.sh [-b BUILD_DIR] [-n CLIPS] [-s SECONDS]
#
# CLIPS clips (default 10) of SECONDS seconds (default 10) of 1280x720 30 fps
# H.264 with AAC sound, made once in $LUMET_BENCH_DATA (shared with
# convert_daemon_bench.sh), go through the converter's default preset ("MP4")
# into a fresh folder. lumetd alone: the files are added, then the wall time
# runs from the convert request to the last finished ("status":4) event.
# The screens: lumetstudio under Xvfb (../shared/gui/gui-session.sh), the
# clips chosen in its file dialog, the wall time from "Convert All" to the
# last finished event in its log; its render loop's frame times over that
# span. Targets: time ratio < 1.02, frames under 50 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
source "$root/scripts/lib/lumetd.sh"
trap 'lumetd_stop; rm -rf "$bench_work"' EXIT
build=$bench_build
count=10
seconds=10
while getopts "b:n:s:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) count=$OPTARG ;;
    s) seconds=$OPTARG ;;
    *) exit 2 ;;
  esac
done
gui_tools=${LUMET_GUI_TOOLS:-$root/../shared/gui}

lumetd=$(bench_lumetd "$build")
[ -x "$build/bin/lumetstudio" ] || cmake --build "$build" -j4 --target lumetstudio lumetcfg lumetupdate \
  archprobe lumet_program_files >/dev/null
database=$build/bin/nuvex.db

clips=()
for i in $(seq 1 "$count"); do
  clip=$bench_data/convert_720p30_${seconds}s_$i.mp4
  bench_make_clip "$clip" "testsrc2=size=1280x720:rate=30:duration=$seconds" \
    -f lavfi -i "sine=frequency=$((300 + i * 20)):sample_rate=44100:duration=$seconds" -ac 2 -c:a aac -b:a 128k
  clips+=("$clip")
done

# lumetd alone.
LUMETD_QUIET=1
lumetd_start "$lumetd" "$database"
out=$home/converted
mkdir -p "$out"
form=("cfg_id=0x00100001" "task_type=1")
for clip in "${clips[@]}"; do form+=("files=$clip"); done
signed POST /convert/add_files "${form[@]}" >/dev/null
uuids=()
for _ in "${clips[@]}"; do
  read_until convert_add_files
  uuids+=("uuids=$(printf '%s' "$line" | sed -n 's/.*"uuid":"\([^"]*\)".*/\1/p')")
done
started=$(date +%s.%N)
signed POST /convert/convert "${uuids[@]}" "save_path=$out" >/dev/null
for _ in "${clips[@]}"; do
  read_until convert_process '"status":[45]'
  case $line in *'"status":4'*) ;; *) echo "a conversion failed: $line" >&2; exit 1 ;; esac
done
ended=$(date +%s.%N)
lumetd_shutdown
daemon_wall=$(echo "$ended - $started" | bc -l)

# The screens.
result=$bench_work/screens.txt
GUI_SESSION_SCREEN=1920x1080x24 LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$bench_work/runs \
  PYTHONPATH=$root/tests/gui:$gui_tools \
  bash "$gui_tools/gui-session.sh" -- /usr/bin/python3 "$root/bench/converter_screens_bench.py" "$result" \
  "${clips[@]}"
read -r screens_wall frames median p95 worst < "$result"

printf 'clips: %d x %d s 1280x720 30 fps H.264/AAC -> the converter'"'"'s "MP4" preset\n' "$count" "$seconds"
printf 'wall: screens %.2f s, lumetd alone %.2f s, ratio %.3f (aim < 1.02)\n' \
  "$screens_wall" "$daemon_wall" "$(echo "$screens_wall / $daemon_wall" | bc -l)"
printf 'frame times while converting: %d frames, median %s ms, 95th percentile %s ms, worst %s ms (aim < 50 ms)\n' \
  "$frames" "$median" "$p95" "$worst"
