#!/usr/bin/env bash
# The editor's log is not switched off: started with a file the import door refuses, it keeps
# running, and the refusal it logged is on standard error.
set -u
exe="$1"; shift
tmp=$(mktemp -d)
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
printf '<html><body>not an icon</body></html>\n' > "$tmp/refused.svg"
# On a virtual display of its own, as every window test.
runner=("$(dirname "$0")/with-display.sh")
# The editor's own process id is kept, so that it alone is ended once the line has arrived.
"${runner[@]}" timeout -s TERM 60 sh -c 'echo $$ > "$1/editor.pid"; exec "$2" "$1/refused.svg"' sh "$tmp" "$exe" \
  2> "$tmp/stderr" &
runner_pid=$!
found=1
# A loaded machine may take a while to start the editor.
for _ in $(seq 1 500); do
  if grep -q "Error: " "$tmp/stderr"; then found=0; break; fi
  kill -0 "$runner_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$tmp/editor.pid" ] && kill "$(cat "$tmp/editor.pid")" 2>/dev/null
wait "$runner_pid"
if [ $found -ne 0 ]; then
  echo "the refusal did not reach standard error:"; cat "$tmp/stderr"
fi
rm -rf "$tmp"
exit $found
