#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it
# under .clang-format, and names the lines. Format a file with
# `clang-format -i <file>`.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || { echo "clang-format is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
[[ ${#files[@]} -gt 0 ]] || { echo "no C++ files found: run this in a git checkout" >&2; exit 1; }

if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "The files above differ from .clang-format ($(clang-format --version))." >&2
    exit 1
fi
echo "All ${#files[@]} C++ files follow .clang-format."
