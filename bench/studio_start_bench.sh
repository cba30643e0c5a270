#!/usr/bin/env bash
# Cold start of lumetstudio under Xvfb against qmlscene showing an empty
# window of the same size: time from launch to the main window's first
# frame, to lumetd's announcement, and the resident memory 1 s after start
# (the application alone, and with its daemon). Median of ROUNDS runs (5),
# each on a fresh home holding the shipped presets. Needs the release tree
# (LUMET_BUILD, default build-rel; another build tree can be named, its
# figures then say nothing of the release); runs itself under xvfb-run when
# there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMET_BUILD:-$root/build-rel}
rounds=${ROUNDS:-5}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$0" "$@"
fi
[ -x "$build/bin/lumetstudio" ] || {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
  cmake --build "$build" -j4 --target lumetstudio
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/empty.qml" <<'QML'
import QtQuick 2.15
import QtQuick.Window 2.15
Window { visible: true; width: 1180; height: 767; color: "white"; title: "empty" }
QML

# Every line starts with the local time of day; launch times are taken the same way.
export QT_MESSAGE_PATTERN='%{time hh:mm:ss.zzz} %{category}: %{message}'
export QT_LOGGING_RULES='qt.scenegraph.time.renderloop.debug=true;qml.debug=true'

now() { date +%H:%M:%S.%N; }
# since LAUNCH LOG PATTERN: seconds from LAUNCH to the first line matching.
since() {
  awk -v launch="$1" -v pattern="$3" '
    function seconds(t, parts) { split(t, parts, ":"); return parts[1] * 3600 + parts[2] * 60 + parts[3] }
    $0 ~ pattern { print seconds($1) - seconds(launch); exit }' "$2"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
wait_for() {   # wait_for SECONDS COMMAND...
  local end=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || { echo "timed out: $*" >&2; return 1; }
    sleep 0.05
  done
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$work/app"; : > "$work/ref"
for round in $(seq "$rounds"); do
  home=$work/home$round
  # the data folder as the first start leaves it: the shipped presets
  mkdir -p "$home/.local/share/Tarvio_Nuvex/data"
  cp "$build/bin/nuvex.db" "$home/.local/share/Tarvio_Nuvex/data/"
  log=$work/app$round.log
  launch=$(now)
  HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config \
    "$build/bin/lumetstudio" > "$log" 2>&1 &
  app=$!
  wait_for 60 grep -q "lumetd ready at" "$log"
  wait_for 60 grep -q rendered "$log"
  sleep 1
  daemon=$(pgrep -P "$app" | head -n1)
  echo "$(since "$launch" "$log" rendered) $(since "$launch" "$log" "lumetd ready at") $(rss_kb "$app")" \
    "$(rss_kb "$daemon")" >> "$work/app"
  kill -TERM "$app"; wait "$app" || true

  log=$work/ref$round.log
  launch=$(now)
  QT_SELECT=qt5 qmlscene "$work/empty.qml" > "$log" 2>&1 &
  ref=$!
  wait_for 60 grep -q rendered "$log"
  sleep 1
  echo "$(since "$launch" "$log" rendered) $(rss_kb "$ref")" >> "$work/ref"
  kill -TERM "$ref"; wait "$ref" || true
done

frame=$(cut -d' ' -f1 "$work/app" | median)
ready=$(cut -d' ' -f2 "$work/app" | median)
rss=$(cut -d' ' -f3 "$work/app" | median)
daemon_rss=$(cut -d' ' -f4 "$work/app" | median)
ref_frame=$(cut -d' ' -f1 "$work/ref" | median)
ref_rss=$(cut -d' ' -f2 "$work/ref" | median)
echo "rounds: $rounds (median)"
printf 'first frame:  lumetstudio %.3f s   qmlscene %.3f s   ratio %.2f\n' "$frame" "$ref_frame" \
  "$(awk -v a="$frame" -v b="$ref_frame" 'BEGIN { print a / b }')"
printf 'lumetd announced: %.3f s after launch\n' "$ready"
printf 'resident 1 s after start: lumetstudio %d KiB   qmlscene %d KiB   ratio %.2f   (lumetd %d KiB)\n' \
  "$rss" "$ref_rss" "$(awk -v a="$rss" -v b="$ref_rss" 'BEGIN { print a / b }')" "$daemon_rss"
