#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tesk need. Idempotent:
# what is present is not fetched again, and nothing is printed then.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libxcb1-dev xdg-utils locales fonts-dejavu-core fonts-liberation
    nodejs chromium
)
# npm comes with some builds of nodejs; Debian's own is a package of its own.
command -v npm >/dev/null || packages+=(npm)
# The libFuzzer targets (scripts/fuzz.sh) build with clang.
packages+=(clang llvm)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
    sudo="sudo"
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq >/dev/null
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A decimal-comma locale, so the expression tests can show that numbers ignore it.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
fi

# The browser tests of the script runtime drive Chromium with puppeteer-core from
# npm, installed beside them (tests/runtime/node_modules, not tracked).
runtime_tests="$(dirname "$0")/../tests/runtime"
if [ ! -d "$runtime_tests/node_modules/puppeteer-core" ]; then
    echo "setup: installing the npm packages of tests/runtime" >&2
    (cd "$runtime_tests" && npm ci --no-audit --no-fund --silent)
fi
