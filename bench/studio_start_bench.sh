#!/usr/bin/env bash
# Cold start of lumetstudio under Xvfb against qmlscene showing an empty
# window of the same size. From the launch: the first frame of the splash
# (the first frame drawn while the main window is still hidden), the first
# frame of the main window (the first drawn after the application made it
# visible, which it does when the splash's 1.5 s are over), lumetd's
# announcement, and the resident memory 1 s after the main window's first
# frame (the application alone, and its daemon). Median of ROUNDS paired runs
# (5), each on a fresh home holding the shipped presets; WARM=1 starts each
# home once untimed first, so the timed start finds the QML cache a second
# start finds. Needs the release tree (LUMET_BUILD, default build-rel; another
# build tree can be named, its figures then say nothing of the release); runs
# itself under xvfb-run when there is no display.
#
# Each run is as private as the GUI tests' runs: its own runtime folder (the
# single-instance lock) and its own daemon name (a link to lumetd), so the
# start's sweep of stale daemons never meets anyone else's lumetd.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BUILD:-$root/build-rel}
rounds=${ROUNDS:-5}
warm=${WARM:-0}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$0" "$@"
fi
[ -x "$build/bin/lumetstudio" ] || {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
  cmake --build "$build" -j3 --target lumetstudio
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Its first frame is the first the window swapped: qmlscene draws on a render
# thread, whose first "Frame rendered" line comes before anything is drawn
# (the renderer is not even made yet). lumetstudio draws on the GUI thread,
# where that line follows the first swap.
cat > "$work/empty.qml" <<'QML'
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    visible: true; width: 1180; height: 767; color: "white"; title: "empty"
    property bool shown: false
    onFrameSwapped: if (!shown) { shown = true; console.log("empty: first frame swapped") }
}
QML
ref_frame_line='empty: first frame swapped'

# The application's folder: the program itself (a hard link, so that it
# finds its children here), links to everything beside it, and the daemon
# under a name of this run's own.
daemon_name=lumetd-bench-$$
app_dir=$work/program
mkdir "$app_dir"
for file in "$build"/bin/*; do
  if [ "$(basename "$file")" = lumetstudio ]; then
    ln "$file" "$app_dir/lumetstudio" 2>/dev/null || cp -p "$file" "$app_dir/lumetstudio"
  else
    ln -s "$file" "$app_dir/$(basename "$file")"
  fi
done
ln -s "$build/bin/lumetd" "$app_dir/$daemon_name"
export LUMET_DAEMON_NAME=$daemon_name
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# Every line starts with the local time of day; launch times are taken the same way.
export QT_MESSAGE_PATTERN='%{time hh:mm:ss.zzz} %{category}: %{message}'
export QT_LOGGING_RULES='qt.scenegraph.time.renderloop.debug=true;qml.debug=true'
frame='Frame rendered'
shown='qml: window: shown'

now() { date +%H:%M:%S.%N; }
# since LAUNCH LOG PATTERN [AFTER]: seconds from LAUNCH to the first line
# matching PATTERN (that follows a line matching AFTER).
since() {
  awk -v launch="$1" -v pattern="$3" -v after="${4:-}" '
    function seconds(t, parts) { split(t, parts, ":"); return parts[1] * 3600 + parts[2] * 60 + parts[3] }
    after != "" && $0 ~ after { after = "" ; next }
    after == "" && $0 ~ pattern { print seconds($1) - seconds(launch); exit }' "$2"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
wait_for() {   # wait_for SECONDS COMMAND...
  local end=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || { echo "timed out: $*" >&2; return 1; }
    sleep 0.05
  done
}
main_frame_drawn() { awk -v shown="$shown" -v frame="$frame" '
  $0 ~ shown { seen = 1 } seen && $0 ~ frame { found = 1; exit } END { exit !found }' "$1"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# start HOME LOG: lumetstudio on HOME, output into LOG; sets $app.
start() {
  HOME=$1 XDG_DATA_HOME=$1/.local/share XDG_CONFIG_HOME=$1/.config \
    "$app_dir/lumetstudio" > "$2" 2>&1 &
  app=$!
}
stop() {
  kill -TERM "$1"
  wait "$1" || true
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
: > "$work/app"; : > "$work/ref"
for round in $(seq "$rounds"); do
  home=$work/home$round
  # the data folder as the first start leaves it: the shipped presets
  mkdir -p "$home/.local/share/Tarvio_Nuvex/data"
  cp "$build/bin/nuvex.db" "$home/.local/share/Tarvio_Nuvex/data/"
  if [ "$warm" = 1 ]; then
    start "$home" "$work/warm$round.log"
    wait_for 60 main_frame_drawn "$work/warm$round.log"
    stop "$app"
  fi
  log=$work/app$round.log
  launch=$(now)
  start "$home" "$log"
  wait_for 60 grep -q "lumetd ready at" "$log"
  wait_for 60 main_frame_drawn "$log"
  sleep 1
  daemon=$(pgrep -P "$app" | head -n1)
  echo "$(since "$launch" "$log" "$frame") $(since "$launch" "$log" "$frame" "$shown")" \
    "$(since "$launch" "$log" "lumetd ready at") $(rss_kb "$app") $(rss_kb "$daemon")" >> "$work/app"
  stop "$app"

  log=$work/ref$round.log
  launch=$(now)
  QT_SELECT=qt5 qmlscene "$work/empty.qml" > "$log" 2>&1 &
  ref=$!
  wait_for 60 grep -q "$ref_frame_line" "$log"
  sleep 1
  echo "$(since "$launch" "$log" "$ref_frame_line") $(rss_kb "$ref")" >> "$work/ref"
  stop "$ref"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

column() { cut -d' ' -f"$1" "$work/$2" | median; }
splash=$(column 1 app); main=$(column 2 app); ready=$(column 3 app)
rss=$(column 4 app); daemon_rss=$(column 5 app)
ref_frame=$(column 1 ref); ref_rss=$(column 2 ref)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "rounds: $rounds (median), $([ "$warm" = 1 ] && echo "second start of each home" || echo "fresh homes");" \
  "load average before $load_before, after $load_after"
if [ "${VERBOSE:-0}" = 1 ]; then
  echo "per round: splash main-window lumetd-announced rss-app rss-daemon | qmlscene-frame rss"
  paste -d'|' "$work/app" "$work/ref"
fi
printf 'first frame of the splash:       lumetstudio %.3f s   qmlscene %.3f s   ratio %s\n' \
  "$splash" "$ref_frame" "$(ratio "$splash" "$ref_frame")"
printf 'first frame of the main window:  lumetstudio %.3f s   qmlscene %.3f s   ratio %s\n' \
  "$main" "$ref_frame" "$(ratio "$main" "$ref_frame")"
printf '  (the main window less the splash'"'"'s 1.5 s: %.3f s)\n' "$(awk -v m="$main" 'BEGIN { print m - 1.5 }')"
printf 'lumetd announced:                %.3f s after launch\n' "$ready"
printf 'resident 1 s after the main window'"'"'s first frame: lumetstudio %d KiB   qmlscene %d KiB   ratio %s   (lumetd %d KiB)\n' \
  "$rss" "$ref_rss" "$(ratio "$rss" "$ref_rss")" "$daemon_rss"
