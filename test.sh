#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour
# sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qmx_install_missing
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQMX_SANITIZE=ON >/dev/null
qmx_refresh_moc build/test
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/test
ctest --output-on-failure -j"$(nproc)"
