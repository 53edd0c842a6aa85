#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build (with the widget tests
# on the offscreen platform), the same suite again built with the address,
# undefined-behaviour and leak sanitizers, and every fuzz target briefly on its
# seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTESK_SANITIZE=ON -DTESK_BUILD_BENCHMARKS=OFF
# Whole stacks for every allocation (slower than the frame-pointer walk, which
# stops at the first library built without frame pointers), so that a leak
# reported from inside Qt names where it was made.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

scripts/fuzz.sh --ci
