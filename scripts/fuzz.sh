#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each.
#   scripts/fuzz.sh [--parallel N] [SECONDS] [NAME...]
# SECONDS per target (default 60); N targets at a time (default 1); all targets
# unless names are given. Prints "fuzz target NAME: ok" for each clean run. A
# crash, leak, timeout, out-of-memory or sanitizer report fails the target: the
# input is copied to tests/data/fuzz-regressions/NAME/, where the normal test
# run replays it. Every target runs; the script exits non-zero if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

parallel=1
seconds=60
names=()
while [ $# -gt 0 ]; do
    case "$1" in
    --parallel)
        parallel=$2
        shift 2
        ;;
    [0-9]*)
        seconds=$1
        shift
        ;;
    *)
        names+=("$1")
        shift
        ;;
    esac
done

# The fuzzing compiler and runtime are needed here only.
scripts/install-deps.sh clang-14 libfuzzer-14-dev

if [ ${#names[@]} -eq 0 ]; then
    for source in fuzz/corpus/*/; do
        names+=("$(basename "$source")")
    done
fi

build=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DSUITE_FUZZ=ON -DSUITE_BUILD_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "${names[@]/#/fuzz_}"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

# Runs one target; its log is build-fuzz/logs/NAME.log.
run_target() {
    local name=$1
    local corpus=$build/corpus/$name
    local artifacts=$build/artifacts/$name
    local log=$build/logs/$name.log
    mkdir -p "$corpus" "$artifacts" "$build/logs"
    rm -f "$artifacts"/*
    local status=0
    # New inputs go to the working corpus; the checked-in seeds stay as they are.
    timeout --kill-after=30 $((seconds + 300)) "$build/fuzz/fuzz_$name" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -dict="fuzz/$name.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$corpus" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    local stats
    stats=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -1 |
        sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*exec\/s: ([0-9]+).*/cov \1, ft \2, corpus \3, exec\/s \4/')
    if [ "$status" -eq 0 ] && ! grep -qE '^(==[0-9]+==ERROR|SUMMARY: |.*runtime error:)' "$log"; then
        echo "fuzz target $name: ok"
        echo "  $name: $stats, $(find "$corpus" -type f | wc -l) inputs in $corpus"
        return 0
    fi
    local found=()
    if compgen -G "$artifacts/*" >/dev/null; then
        mkdir -p "tests/data/fuzz-regressions/$name"
        for input in "$artifacts"/*; do
            cp "$input" "tests/data/fuzz-regressions/$name/"
            found+=("tests/data/fuzz-regressions/$name/$(basename "$input")")
        done
    fi
    echo "fuzz target $name: FAILED (exit $status, log $log)"
    if [ ${#found[@]} -gt 0 ]; then
        echo "  input copied to ${found[*]}"
    else
        echo "  no input was saved; see the log"
    fi
    grep -m1 -E 'ERROR: |runtime error:|fuzz: broken rule' "$log" | sed 's/^/  /' || true
    return 1
}

failed=0
running=0
results=$build/logs/results
mkdir -p "$results"
rm -f "$results"/*
for name in "${names[@]}"; do
    if [ ! -f "fuzz/$name.cpp" ]; then
        echo "fuzz target $name: FAILED (no such target)"
        failed=1
        continue
    fi
    (
        rc=0
        run_target "$name" >"$results/$name.out" || rc=$?
        echo "$rc" >"$results/$name.rc"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait || true
for name in "${names[@]}"; do
    [ -f "$results/$name.rc" ] || continue
    cat "$results/$name.out"
    [ "$(cat "$results/$name.rc")" -eq 0 ] || failed=1
done
exit "$failed"
