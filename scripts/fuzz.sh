#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz on their corpora:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Each target runs for SECONDS (default 120), one job at a time, and keeps what it
# finds new in tests/fuzz/corpus/TARGET. Crashes, leaks and hangs are written to
# build-fuzz/findings/ and end the script with status 1.
#   scripts/fuzz.sh --ci     every target on its seed corpus, a minute in all, nothing kept
# TARGET is one of project_file, expression, audio, paste_actions (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."

ci=false
seconds=120
if [ "${1:-}" = "--ci" ]; then
    ci=true
    seconds=15
    shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(project_file expression audio paste_actions)

CC=clang CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESK_CORE_ONLY=ON \
    -DTESK_SANITIZE=ON -DTESK_FUZZ=ON -DTESK_BUILD_TESTS=OFF -DTESK_BUILD_BENCHMARKS=OFF

findings=build-fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The audio target writes a file for every input: keep those in memory when possible.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for target in "${targets[@]}"; do
    corpus=tests/fuzz/corpus/$target
    dict=tests/fuzz/$target.dict
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
             -artifact_prefix="$findings/$target-" -print_final_stats=1)
    [ -f "$dict" ] && options+=(-dict="$dict")
    if $ci; then
        # The seeds are read, not added to.
        work=$(mktemp -d)
        dirs=("$work" "$corpus")
    else
        dirs=("$corpus")
    fi
    echo "fuzz: $target for ${seconds}s" >&2
    if ! "build-fuzz/bin/fuzz_$target" "${options[@]}" "${dirs[@]}" >"$findings/$target.log" 2>&1; then
        echo "fuzz: $target found a fault; see $findings/$target.log" >&2
        tail -n 40 "$findings/$target.log" >&2
        status=1
    fi
    grep -E '^stat::number_of_executed_units' "$findings/$target.log" | sed "s/^/fuzz: $target /" >&2 || true
    if $ci; then rm -rf "$work"; fi
done
exit $status
