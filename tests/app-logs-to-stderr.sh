#!/usr/bin/env bash
# The editor's log is not switched off: started with a file the import door refuses, it still
# runs, and the refusal it logged is on standard error.
set -u
exe="$1"; shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
printf '<html><body>not an icon</body></html>\n' > "$tmp/refused.svg"
runner=()
[ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${runner[@]}" timeout -s TERM 4 "$exe" "$tmp/refused.svg" 2> "$tmp/stderr"
rc=$?
if [ $rc -ne 124 ]; then
  echo "editor exited early with status $rc"; cat "$tmp/stderr"; exit 1
fi
if ! grep -q "Error: " "$tmp/stderr"; then
  echo "the refusal did not reach standard error:"; cat "$tmp/stderr"; exit 1
fi
