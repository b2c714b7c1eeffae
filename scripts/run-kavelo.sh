#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Kavelo on the sample
# configuration (build/bin/config.xml, copied from resources/config).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j2 --target programs

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kavelo needs a graphical display, and this session has none."
    echo "To run it in a virtual one:  cd build/bin && xvfb-run -a ./Kavelo"
    exit 1
fi
cd build/bin && exec ./Kavelo "$@"
