#!/usr/bin/env bash
# Installs what is missing, builds, runs every test through CTest, then fuzzes each parser for a
# few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/fuzz.sh
