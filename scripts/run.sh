#!/usr/bin/env bash
# Builds Solvira and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target solvira -j"$(nproc)"
exec ./build/ui/solvira
