#!/usr/bin/env bash
# Builds Quenlark with its tests and runs every test headless. With arguments
# (e.g. -R regex) only those ctest tests run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests

build=${QUENLARK_TEST_BUILD:-build}
# A compiler cache, where one is installed, makes rebuilds in several checkouts cheap.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"

# A whole run (no ctest arguments) also runs the Qt-free tests under the
# sanitizers, each fuzz target for a short while, and builds the Debian
# package and checks it.
if [ $# -eq 0 ]; then
  scripts/sanitize.sh
  scripts/fuzz.sh 20
  scripts/check-package.sh
fi
