#!/usr/bin/env bash
# Runs a window test on a virtual display of its own, whatever DISPLAY says: a test never draws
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
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${TRELLISFORM_TEST_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
  [ -s "$number_file" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-display.sh: the virtual display did not start" >&2
    rm -f "$number_file"
    exit 1
  fi
  sleep 0.05
done
display=$(tr -d '[:space:]' <"$number_file")
rm -f "$number_file"
if [ -z "$display" ]; then
  echo "with-display.sh: the virtual display did not say its number" >&2
  kill "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
