#!/usr/bin/env bash
# Installs what is missing, builds the tool and starts it: ./run.sh [FILE.QMX]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qmx_install_missing
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQMX_BUILD_TESTS=OFF >/dev/null
qmx_refresh_moc build/run
cmake --build build/run --target qmxtool
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a build/run/src/qmxtool "$@"
fi
exec build/run/src/qmxtool "$@"
