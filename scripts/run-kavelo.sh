#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Kavelo on the sample
# configuration (build/bin/config.xml, copied from resources/config).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j2
if [ -x build/bin/Kavelo ]; then
    cd build/bin && exec ./Kavelo "$@"
fi
echo "run-kavelo: the suite is built; Kavelo itself is not part of this build yet."
