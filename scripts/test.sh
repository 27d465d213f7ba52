#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: the engine,
# the windows (headless), the output, the real program under Xvfb, and the
# engine once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"

echo "== Engine build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSOLVIRA_ENGINE_ONLY=ON -DSOLVIRA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"

echo "== Tests"
ctest --test-dir build --output-on-failure --timeout 600
echo "== Engine tests under the sanitizers"
ctest --test-dir build-sanitize --output-on-failure --timeout 600
bash scripts/fuzz.sh 30  # libFuzzer targets, 30 seconds each
