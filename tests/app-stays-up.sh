#!/usr/bin/env bash
# The editor starts on a virtual display and is still running a few seconds later.
set -u
exe="$1"; shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
# On a virtual display of its own, as every window test.
runner=("$(dirname "$0")/with-display.sh")
"${runner[@]}" timeout -s TERM 4 "$exe" "$@"
rc=$?
# timeout answers 124 when it had to stop a program that was still running: what we want.
if [ $rc -eq 124 ]; then exit 0; fi
echo "editor exited early with status $rc"
exit 1
