#!/usr/bin/env bash
# Page switches and dialogs of the running lumetstudio, from the click to the
# next painted frame: median and worst of ROUNDS rounds (5). Needs the
# release tree (LUMET_BUILD, default build-rel); the clicks go through the
# accessibility bus of the GUI tests' private headless desktop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BUILD:-$root/build-rel}
[ -x "$build/bin/lumetstudio" ] || {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
  cmake --build "$build" -j4 --target lumetstudio
}
export LUMET_BIN_DIR=$build/bin LUMET_GUI_RUNS=$build/gui-runs GUI_SESSION_SCREEN=1920x1080x24
export PYTHONPATH=$root/tests/gui
exec bash "$root/tests/gui/desktop_session.sh" -- /usr/bin/python3 "$root/bench/shell_switch_bench.py"
