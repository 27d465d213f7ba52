#!/usr/bin/env bash
# Installs Solvira into a temporary prefix and checks the program, its menu entry,
# its AppStream description and its icons there.
# Usage: install_test.sh <cmake> <build dir>
set -euo pipefail
cmake=$1
build=$2
id=dk.solvira.Solvira

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
echo "Installed:"
(cd "$prefix" && find . -type f | sort)

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor
[ -x "$prefix/bin/solvira" ] || fail "no executable bin/solvira"
for file in "$desktop" "$metainfo" "$icons/scalable/apps/$id.svg"; do
  [ -f "$file" ] || fail "missing $file"
done
for size in 16 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "missing $png"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
done

# The entry must start the installed program and name the installed icon, and the
# metainfo must point at the entry: a mismatch leaves the menu without a picture.
grep -qx "Exec=solvira" "$desktop" || fail "the entry does not run solvira"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

echo "desktop-file-validate:"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
echo "appstreamcli validate:"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
echo "PASS"
