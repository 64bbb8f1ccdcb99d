#!/usr/bin/env bash
# Runs a window test on the real display when there is one, on a virtual one otherwise.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
