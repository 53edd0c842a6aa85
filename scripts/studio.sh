#!/usr/bin/env bash
# Sets everything up, builds the studio and starts it. Extra arguments go to Tesk.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/studio/Tesk "$@"
