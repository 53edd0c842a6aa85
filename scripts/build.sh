#!/usr/bin/env bash
# Configures and builds one build tree quietly: scripts/build.sh DIR [cmake options...]
# The compiler's output is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
mkdir -p "$dir"
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir/configure.log" 2>&1 \
        || { cat "$dir/configure.log"; exit 1; }
fi
cmake --build "$dir" -- -j"$(nproc)" >"$dir/build.log" 2>&1 || { grep -v '^\[[0-9]*/[0-9]*\] ' "$dir/build.log"; exit 1; }
