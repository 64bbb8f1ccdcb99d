#!/usr/bin/env bash
# Runs a window test on the real display when there is one, on a virtual one otherwise.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
# A virtual display of the test's own. The server picks a free display number itself and
# tells it back, so that many tests can start their displays side by side without two of
# them choosing the same number. Its size is 1280x1024 unless TRELLISFORM_TEST_SCREEN names
# another (a test at a device scale of 2 needs twice the pixels for the same logical screen).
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
