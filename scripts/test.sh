#!/usr/bin/env bash
# Checks the format, builds everything with warnings as errors and runs every
# test: the engine, the windows (headless), the output, the real program under
# Xvfb and the installation; then the engine, output and window tests once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets;
# last the Windows build under Wine, when Qt for Windows is already built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Format"
bash scripts/check-format.sh

echo "== Build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DSOLVIRA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DSOLVIRA_WERROR=ON \
    -DSOLVIRA_SANITIZE=ON -DSOLVIRA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"

echo "== Tests"
ctest --test-dir build --output-on-failure --timeout 600
# The real program under Xvfb and the installation are left to the plain build.
echo "== Engine, output and window tests under the sanitizers"
ctest --test-dir build-sanitize --output-on-failure --timeout 600 -L 'engine|output|ui'
bash scripts/fuzz.sh 30  # libFuzzer targets, 30 seconds each

# The Windows build and its tests under Wine, when Qt for Windows is built
# already: building it takes about 45 minutes, longer than CI allows.
if (source scripts/windows/common.sh && windows_libraries_built); then
    bash scripts/build-windows.sh
else
    echo "== Windows build skipped: Qt for Windows is not in the cache (bash scripts/build-windows.sh builds it)"
fi
