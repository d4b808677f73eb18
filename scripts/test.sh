#!/usr/bin/env bash
# Sets everything up, then runs the whole test suite (unit and acceptance tests) twice: in the normal
# build, then in a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any finding
# fails its test. Both builds treat warnings as errors. ZELK_SANITIZERS=0 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh -DZELK_WERROR=ON
build_dir=${ZELK_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 600

if [ "${ZELK_SANITIZERS:-1}" != 0 ]; then
  # The benchmarks are no tests, and the fuzzer has its own sanitizer build: both are left out.
  sanitize_dir=${ZELK_SANITIZE_BUILD_DIR:-build-asan}
  cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_WERROR=ON \
    -DZELK_SANITIZE=ON -DZELK_BUILD_BENCH=OFF
  cmake --build "$sanitize_dir" --parallel "$(nproc)"
  ctest --test-dir "$sanitize_dir" --output-on-failure --parallel "$(nproc)" --timeout 600
fi
