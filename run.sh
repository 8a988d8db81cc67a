#!/usr/bin/env bash
# Builds Quenlark (Release) and starts it. Arguments are passed on, e.g. ./run.sh CLEAR
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUENLARK_BUILD_TESTS=OFF -DQUENLARK_BUILD_BENCHMARKS=OFF -DQUENLARK_BUILD_TOOLS=OFF
cmake --build build-release -j"$(nproc)" --target quenlark
exec build-release/app/quenlark "$@"
