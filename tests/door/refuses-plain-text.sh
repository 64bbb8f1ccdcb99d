#!/bin/sh
# Builds the probe of every door with plain text at that door (targets door_plain_text_1 and
# up, given as arguments after the build folder) and passes only when each build fails
# because the door wants the sanitiser's type: a failure for any other reason fails the test.
build="$1"
shift
status=0
for target in "$@"; do
    out=$(cmake --build "$build" --target "$target" 2>&1)
    if [ $? -eq 0 ]; then
        echo "$target: plain text compiled at the door"
        status=1
    elif ! printf '%s\n' "$out" | grep -Eq 'SanitizedSvg|SanitizeResult'; then
        printf '%s\n' "$out" | tail -n 30
        echo "$target: refused, but not for want of the sanitiser's type"
        status=1
    else
        echo "$target: refused"
    fi
done
exit $status
