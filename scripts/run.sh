#!/usr/bin/env bash
# Installs what is missing, builds the release tree and starts lumetstudio
# with its real children (lumetd, lumetcfg, lumetupdate) on a home of its
# own under the build folder. With a display it runs until you quit it.
# Without one it runs under Xvfb: once the main window is up and lumetd has
# announced its address, a screenshot of the window is written to
# <build>/screenshots/run/main.png and the application is asked to quit
# with SIGTERM, as the system asks it; the script fails when it does not
# exit with 0 or leaves a daemon behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

build=${LUMET_BUILD:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target lumetstudio

home=$build/run-home
mkdir -p "$home"
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/lumetstudio"
fi
shots=$build/screenshots/run
mkdir -p "$shots"
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
  bash "$root/scripts/lib/studio_headless.sh" "$build/bin/lumetstudio" "$shots/main.png"
