#!/usr/bin/env bash
# Sets everything up, builds, runs every ratio benchmark once and prints one table:
# each row is measured in one run, its two sides side by side, so that a shared,
# noisy machine moves both alike. Start-up is measured on an X server (Xvfb) when
# one can be started, otherwise on the offscreen platform.
#   scripts/bench.sh [--json FOLDER]   (keeps each program's JSON in FOLDER)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
command -v Xvfb >/dev/null || { echo "bench: installing xvfb" >&2; ${SUDO:-$( [ "$(id -u)" = 0 ] || echo sudo )} apt-get install -y -qq --no-install-recommends xvfb >/dev/null; }
scripts/build.sh build

out=$(mktemp -d)
if [ "${1:-}" = "--json" ]; then out=$2; mkdir -p "$out"; fi
bin=build/bin

run() {  # NAME PROGRAM [ARGS...]
    local name=$1; shift
    echo "bench: $name" >&2
    "$@" --benchmark_format=json --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null
}

# Start-up first, once the build's files are on the disk: the later programs
# write and delete hundreds of megabytes, which the kernel is still writing back
# while the next program runs.
sync
platform=offscreen
if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    platform="xcb (Xvfb)"
    DISPLAY=$display QT_QPA_PLATFORM=xcb run startup "$bin/bench_startup"
else
    QT_QPA_PLATFORM=offscreen run startup "$bin/bench_startup"
fi
run project "$bin/bench_project" --benchmark_filter=Scaling
run commands "$bin/bench_commands"
run publish "$bin/bench_publish"

node scripts/bench-table.js "$out" "$platform"
