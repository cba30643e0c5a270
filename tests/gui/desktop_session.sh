#!/usr/bin/env bash
# desktop_session.sh [--shots DIR] -- COMMAND [ARG...]
#
# Runs COMMAND on a private headless desktop that screen readers, and so the
# GUI tests (a11y.py), can reach: an X server of its own, a D-Bus session
# bus, the accessibility (AT-SPI) bus and its registry. When COMMAND ends,
# everything it left running ends too, then the desktop; the script exits
# with COMMAND's status, or with 125 and the reason when the desktop could
# not be set up (COMMAND then never runs).
#
# COMMAND gets DISPLAY, DBUS_SESSION_BUS_ADDRESS, AT_SPI_BUS_ADDRESS, a
# private XDG_RUNTIME_DIR, Qt's accessibility switched on, and with --shots
# GUI_SCREENSHOT_DIR=DIR (the screen is saved there as failed.png when
# COMMAND fails). GUI_SESSION_SCREEN (WxHxD, default 1920x1080x24) is the
# screen's size.
#
# Qt 5 joins the accessibility bus only when it can read the bus's address
# from the AT_SPI_BUS property of the X root window as it starts; asked over
# D-Bus instead, its answer may come too late and the application stays
# out of sight. So COMMAND starts only once the property is there, and the
# X server runs with -noreset: by default it wipes the root window's
# properties whenever its last client disconnects.
set -u

usage() {
  echo "usage: desktop_session.sh [--shots DIR] -- COMMAND [ARG...]" >&2
  exit 2
}
shots=
while (($#)); do
  case $1 in
    --shots) (($# >= 2)) || usage; shots=$2; shift 2 ;;
    --) shift; break ;;
    *) usage ;;
  esac
done
(($#)) || usage
if [ -n "$shots" ]; then
  mkdir -p "$shots" && shots=$(cd "$shots" && pwd) || exit 2
fi

screen=${GUI_SESSION_SCREEN:-1920x1080x24}
launcher=/usr/libexec/at-spi-bus-launcher
bound=60     # seconds a part of the desktop may take to start on a loaded machine
status=125
runtime= xserver= command=

# Every program started here inherits this mark in its environment; what
# still carries it at the end is left over and is ended.
export LUMET_DESKTOP_MARK="desktop-$$-$(date +%s%N)"

# live PID: the process exists and is no zombie
live() {
  local stat
  { read -r stat < "/proc/$1/stat"; } 2>/dev/null || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# marked [PID...]: sets $found to the live processes that carry the mark,
# leaving out this shell and the given ones. (Read with builtins: a child
# of this shell would carry the mark itself.)
marked() {
  local entry pid keep=" $$ $BASHPID $* " IFS=$'\1'
  local -a vars
  found=()
  for entry in /proc/[0-9]*/environ; do
    pid=${entry#/proc/}
    pid=${pid%/environ}
    [[ $keep == *" $pid "* ]] && continue
    { mapfile -d '' -t vars < "$entry"; } 2>/dev/null || continue
    [[ "$IFS${vars[*]}$IFS" == *"${IFS}LUMET_DESKTOP_MARK=$LUMET_DESKTOP_MARK$IFS"* ]] || continue
    live "$pid" && found+=("$pid")
  done
}

# end_marked [PID...]: ends every marked process but the given ones: asked
# with SIGTERM (again each second, for what started meanwhile), killed
# when still there after 5 s.
end_marked() {
  local round
  for round in {0..50}; do
    marked "$@"
    ((${#found[@]})) || return 0
    if ((round == 50)); then
      echo "desktop_session: killing what did not end: ${found[*]}" >&2
      kill -KILL "${found[@]}" 2>/dev/null
    elif ((round % 10 == 0)); then
      kill -TERM "${found[@]}" 2>/dev/null
    fi
    sleep 0.1
  done
}

teardown() {
  trap - EXIT
  trap '' INT TERM HUP PIPE
  if [ -n "$command" ] && live "$command"; then
    kill -TERM "$command" 2>/dev/null
  fi
  if ((status != 0 && status != 125)) && [ -n "$shots" ] && [ -n "${DISPLAY:-}" ]; then
    import -display "$DISPLAY" -window root "png:$shots/failed.png" 2>/dev/null
  fi
  end_marked "$xserver"
  end_marked
  wait 2>/dev/null
  [ -z "$runtime" ] || rm -rf "$runtime"
  exit "$status"
}
trap teardown EXIT
trap 'status=129; exit' HUP
trap 'status=130; exit' INT
trap 'status=143; exit' TERM

fail() {
  echo "desktop_session: the desktop did not start: $*" >&2
  local log
  for log in "$runtime"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 20 "$log"; } >&2
  done
  status=125
  exit
}

missing=()
for tool in Xvfb dbus-daemon dbus-send xprop import; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x "$launcher" ] || missing+=("$launcher")
((${#missing[@]} == 0)) || fail "missing ${missing[*]} (scripts/deps.sh installs what the tests need)"

# until_true PID WHAT COMMAND...: polls COMMAND until it succeeds; fails
# with WHAT when PID, the program being waited for, ends first or the
# bound passes.
until_true() {
  local pid=$1 what=$2 limit=$((SECONDS + bound))
  shift 2
  until "$@" >/dev/null 2>&1; do
    live "$pid" || fail "$what: it ended"
    ((SECONDS < limit)) || fail "$what: not within $bound s"
    sleep 0.05
  done
}

runtime=$(mktemp -d "${TMPDIR:-/tmp}/lumet-desktop.XXXXXX") || fail "no runtime folder"
export XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS

# The X server, on the first free display, and the session bus start side
# by side; each writes where it listens once it takes connections.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
  3> "$runtime/display" > "$runtime/xvfb.log" 2>&1 < /dev/null &
xserver=$!
dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime/bus" --print-address=3 \
  3> "$runtime/bus-address" > "$runtime/dbus.log" 2>&1 < /dev/null &
session_bus=$!
until_true "$xserver" "the X server (screen $screen)" test -s "$runtime/display"
export DISPLAY=:$(< "$runtime/display")
until_true "$session_bus" "the session bus" test -s "$runtime/bus-address"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$runtime/bus-address")

# owns BUS NAME: NAME has an owner on BUS (a dbus-send bus option)
owns() {
  dbus-send "$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$2" | grep -q "boolean true"
}

# The launcher starts the accessibility bus and puts its address on the
# root window. Nothing may ask for org.a11y.Bus before the launcher owns
# the name: the session bus would start a second launcher, which takes it.
"$launcher" --launch-immediately --a11y=1 > "$runtime/a11y.log" 2>&1 < /dev/null &
a11y_launcher=$!
until_true "$a11y_launcher" "the accessibility bus launcher" owns --session org.a11y.Bus
AT_SPI_BUS_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress 2>> "$runtime/a11y.log")
AT_SPI_BUS_ADDRESS=${AT_SPI_BUS_ADDRESS//[[:space:]]/}
[ -n "$AT_SPI_BUS_ADDRESS" ] || fail "the accessibility bus has no address"
export AT_SPI_BUS_ADDRESS
root_names_bus() {
  [ "$(xprop -root -notype AT_SPI_BUS)" = "AT_SPI_BUS = \"$AT_SPI_BUS_ADDRESS\"" ]
}
until_true "$a11y_launcher" "the accessibility bus's address on the root window" root_names_bus

# The registry, which lists the applications, is started on demand by the
# accessibility bus; the reply comes once it runs.
dbus-send --bus="$AT_SPI_BUS_ADDRESS" --print-reply --reply-timeout=$((bound * 1000)) \
  --dest=org.freedesktop.DBus / org.freedesktop.DBus.StartServiceByName \
  string:org.a11y.atspi.Registry uint32:0 > /dev/null 2>> "$runtime/a11y.log"
until_true "$a11y_launcher" "the accessibility registry" owns --bus="$AT_SPI_BUS_ADDRESS" org.a11y.atspi.Registry

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
[ -z "$shots" ] || export GUI_SCREENSHOT_DIR=$shots
"$@" &
command=$!
wait "$command"
status=$?
command=
exit
