#!/usr/bin/env bash
# Builds the Qt-free libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow included) and runs them.
# Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${QUENLARK_SANITIZE_BUILD:-build-sanitize}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DQUENLARK_BUILD_BENCHMARKS=OFF -DQUENLARK_BUILD_TOOLS=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" -j"$(nproc)" --target pure_tests

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
while IFS= read -r program; do
  [ -n "$program" ] || continue
  echo "== $(basename "$program") (sanitized)"
  if ! "$program" --gtest_brief=1; then
    failed=1
  fi
done < "$build/pure_test_programs.txt"
exit "$failed"
