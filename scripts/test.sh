#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build (with the widget tests
# on the offscreen platform) and the address + undefined-behaviour sanitizer
# build of the Qt-free libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTESK_CORE_ONLY=ON -DTESK_SANITIZE=ON -DTESK_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
