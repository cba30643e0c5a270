#!/usr/bin/env bash
# The compressor's screens against lumetd alone: three clips compressed at
# "File Size" 50 % from the running lumetstudio (its file dialog, its tool bar,
# "Compress All") and the same job sent to lumetd by a signed client; prints
# the median wall times of ROUNDS rounds (3) and their ratio (aim: under 1.02).
# BENCH_SIZE sets the clips' picture size (1280x720). Needs the release
# tree (LUMET_BUILD, default build-release); runs on the GUI tests' private
# desktop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib/measure.sh"
build=${LUMET_BUILD:-$bench_build}
for target in lumetstudio lumetcfg lumetupdate archprobe; do
  bench_program "$build" "$target" >/dev/null
done
bench_lumetd "$build" >/dev/null
size=${BENCH_SIZE:-1280x720}
clips=()
for n in 1 2 3; do
  clip=$bench_data/compress_noise_${size}_10s_$n.mp4
  bench_make_clip "$clip" "testsrc2=size=$size:rate=25:duration=10,noise=alls=20:allf=t" \
    -f lavfi -i "sine=frequency=$((220 * n)):sample_rate=44100:duration=10" -ac 2 -c:a aac -b:a 128k
  clips+=("$clip")
done
export LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$build/gui-runs GUI_SESSION_SCREEN=1920x1080x24
export PYTHONPATH=$root/tests/gui BENCH_CLIPS=$(IFS=:; echo "${clips[*]}")
bash "$root/tests/gui/desktop_session.sh" -- /usr/bin/python3 "$root/bench/compress_screens_bench.py"
