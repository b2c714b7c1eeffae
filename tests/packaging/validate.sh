#!/usr/bin/env bash
# Runs a validator on files; any message it prints but its success line fails
# the test, so the files stay clean. Skipped (77) when the validator is not installed.
#   validate.sh <validator> [options] -- <file>...
set -u
command -v "$1" >/dev/null || {
    echo "SKIP: $1 is not installed (scripts/install-deps.sh installs it)"
    exit 77
}
validator=()
while [ "$1" != -- ]; do
    validator+=("$1")
    shift
done
shift
status=0
for file in "$@"; do
    output=$("${validator[@]}" "$file" 2>&1)
    code=$?
    output=$(printf '%s\n' "$output" | grep -v -e '^$' -e '^✔ Validation was successful')
    if [ "$code" -ne 0 ] || [ -n "$output" ]; then
        echo "FAIL: ${validator[*]} $file (exit $code):"
        echo "$output"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "PASS: ${validator[*]} accepts $*"
exit "$status"
