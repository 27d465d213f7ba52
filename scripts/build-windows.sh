#!/usr/bin/env bash
# Builds Solvira for 64-bit Windows on Debian 12 with MinGW-w64, packs it as a
# portable folder, a zip and an NSIS installer in build-windows/, and tests it
# under Wine:
#
#   bash scripts/build-windows.sh            # every stage
#   bash scripts/build-windows.sh --no-test  # build and pack only
#
# Qt, libjpeg-turbo and GoogleTest for Windows are built from Debian's own
# sources once and kept in ${XDG_CACHE_HOME:-$HOME/.cache}/solvira-windows/,
# keyed by version: the first run takes about an hour and a half on 2 cores,
# later runs about half an hour with the tests. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh
# Any stage that fails says so in the last line, with its exit status.
trap 'status=$?; ((status == 0)) || echo "== Failed: $current_stage (exit $status)" >&2' EXIT

run_tests=1
for arg in "$@"; do
    case "$arg" in
    --no-test) run_tests=0 ;;
    *) echo "usage: $0 [--no-test]" >&2; exit 2 ;;
    esac
done

timed "Packages" install_windows_packages
timed "Qt $qt_version for Windows" build_qt
timed "libjpeg-turbo $jpeg_version for Windows" build_jpeg
timed "GoogleTest for Windows" build_gtest
timed "Solvira for Windows" build_solvira
timed "Portable folder, zip and installer" bash scripts/windows/package.sh
if ((run_tests)); then
    timed "Tests under Wine" bash scripts/test-windows.sh
fi
print_times
