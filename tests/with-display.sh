#!/usr/bin/env bash
# Runs a window test on a virtual display of its own under a window manager, whatever DISPLAY
# says: a test never draws
# on, takes the keyboard of, or reads the screen of the desktop it was started from.
#
# A developer who wants to watch a test names the display to run it on:
#   TRELLISFORM_TEST_REAL_DISPLAY=$DISPLAY tests/with-display.sh build/tests/app_tests --gtest_filter='Suite.Test'
# (under CTest too: the variable reaches every entry). Tests that measure the screen or read
# its pixels may then fail on a desktop whose size, scale or window manager differs.
if [ -n "${TRELLISFORM_TEST_REAL_DISPLAY:-}" ]; then
  export DISPLAY="$TRELLISFORM_TEST_REAL_DISPLAY"
  # The X server's cookie is looked up in the home, which the tests replace by their own.
  if [ -z "${XAUTHORITY:-}" ] && [ -f "$HOME/.Xauthority" ]; then
    export XAUTHORITY="$HOME/.Xauthority"
  fi
  exec "$@"
fi
# A virtual display of the test's own. The server picks a free display number itself and
# tells it back, so that many tests can start their displays side by side without two of
# them choosing the same number. Its size is 1280x1024 unless TRELLISFORM_TEST_SCREEN names
# another (a test at a device scale of 2 needs twice the pixels for the same logical screen).
# The server accepts local clients without a cookie; the desktop's own one is not passed on.
unset XAUTHORITY WAYLAND_DISPLAY
# Starts the server; sets `server` and `display`, or fails with a message. A server that said
# its number still has to answer a client: on a machine running many displays side by side,
# one did say its number and then no client could open it. Another server is started then.
start_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${TRELLISFORM_TEST_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$number_file" 2>/dev/null &
  server=$!
  for _ in $(seq 1 200); do
    [ -s "$number_file" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
      echo "with-display.sh: the virtual display did not start" >&2
      rm -f "$number_file"
      return 1
    fi
    sleep 0.05
  done
  display=$(tr -d '[:space:]' <"$number_file")
  rm -f "$number_file"
  if [ -z "$display" ]; then
    echo "with-display.sh: the virtual display did not say its number" >&2
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    return 1
  fi
  for _ in $(seq 1 100); do
    DISPLAY=":$display" xprop -root >/dev/null 2>&1 && return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  echo "with-display.sh: the virtual display :$display did not answer" >&2
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  return 1
}
started=""
for _ in 1 2 3; do
  if start_display; then
    started=yes
    break
  fi
done
[ -n "$started" ] || exit 1
# A window manager as on a desktop, for every window test: windows get frames, the manager
# places and maps them when it is ready, and a window's frame extents and the work area reach the
# program late. The test waits until it has taken the display, so it never races its start.
here=$(cd "$(dirname "$0")" && pwd)
config="$here/openbox-rc.xml"
# A test of what a desktop's manager keeps for itself asks for Alt+drag to move windows, as
# openbox does out of the box (and Xfce, KDE and others): Alt with the left button then never
# reaches the program's window.
if [ -n "${TRELLISFORM_TEST_ALT_MOVES_WINDOWS:-}" ]; then
  config=$(mktemp --suffix=.xml)
  sed 's|</mouse>|<context name="Frame"><mousebind button="A-Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind><mousebind button="A-Left" action="Drag"><action name="Move"/></mousebind></context></mouse>|' \
    "$here/openbox-rc.xml" >"$config"
fi
manager_log=$(mktemp)
taken=""
# On a machine running many displays side by side the manager has now and then ended at once,
# unable to open a display that answered other clients; it is started again then.
for _ in 1 2 3; do
  # A test of how the program meets another manager names a stand-in of its own (a command and
  # its words) in TRELLISFORM_TEST_MANAGER.
  if [ -n "${TRELLISFORM_TEST_MANAGER:-}" ]; then
    read -r -a stand_in <<<"$TRELLISFORM_TEST_MANAGER"
    DISPLAY=":$display" "${stand_in[@]}" >"$manager_log" 2>&1 &
  else
    DISPLAY=":$display" openbox --sm-disable --config-file "$config" >"$manager_log" 2>&1 &
  fi
  manager=$!
  # A loaded machine (CI runs many displays side by side) may take seconds to start it.
  for _ in $(seq 1 300); do
    if DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      taken=yes
      break
    fi
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$taken" ] && break
  kill "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  sleep 0.2
done
if [ -z "$taken" ]; then
  echo "with-display.sh: the window manager did not take the display:" >&2
  cat "$manager_log" >&2
  rm -f "$manager_log"
  [ "$config" = "$here/openbox-rc.xml" ] || rm -f "$config"
  kill "$server" 2>/dev/null
  exit 1
fi
rm -f "$manager_log"
DISPLAY=":$display" "$@"
status=$?
kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
[ "$config" = "$here/openbox-rc.xml" ] || rm -f "$config"
exit $status
