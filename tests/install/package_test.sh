#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack, checks it with
# lintian, and checks that it holds exactly what `cmake --install --strip` puts
# into a prefix, under /usr, plus the copyright file and the Debian changelog.
# Under CI=true it also installs the package with apt-get (as root), starts the
# installed program under Xvfb until its window shows, and removes the package
# again, leaving the installed packages as they were.
# Usage: package_test.sh <cmake> <cpack> <build dir> <package version>
set -euo pipefail
cmake=$1
cpack=$2
build=$3
expected_name=solvira_${4}_$(dpkg --print-architecture).deb
system_dir=$(cd "$(dirname "$0")/../system" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$work/out/$expected_name
[[ -f "$deb" ]] || fail "cpack made $(cd "$work/out" && echo *.deb), not $expected_name"

echo "== $expected_name, $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb"
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

# Depends names the package of every library the program links (found here with
# readelf, ldd and dpkg -S, whatever the distribution calls them), and the fonts.
"$cmake" --install "$build" --prefix "$work/prefix" --strip >/dev/null
program=$work/prefix/bin/solvira
owner() { { dpkg -S "$1" || dpkg -S "/usr$1" || dpkg -S "${1#/usr}"; } 2>/dev/null | head -n 1 | cut -d: -f1; }
depends=$(dpkg-deb --field "$deb" Depends)
has_dependency() { [[ ", $depends," == *", $1"[\ ,]* ]]; }
for library in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    package=$(owner "$(ldd "$program" | awk -v l="$library" '$1 == l { print $3 }')")
    [[ -n "$package" ]] || fail "no package holds $library"
    has_dependency "$package" || fail "Depends lacks $package (for $library): $depends"
done
has_dependency "fonts-liberation | fonts-liberation2" || fail "Depends lacks the fonts: $depends"
[[ "$(dpkg-deb --field "$deb" Recommends)" == qt6-translations-l10n ]] ||
    fail "Recommends is not qt6-translations-l10n"

# The package's files are those of a stripped install, byte for byte, with the
# same permissions, owned by root; and the files only the package has: the
# copyright, the Debian changelog and lintian's overrides.
dpkg-deb --extract "$deb" "$work/deb"
owners=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[[ -z "$owners" ]] || fail "entries not owned by root: $owners"
[[ "$(ls "$work/deb")" == usr ]] || fail "the package installs outside /usr: $(ls "$work/deb")"
share=$work/deb/usr/share
[[ "$(ls "$share/doc/solvira")" == "changelog.Debian.gz"$'\n'"copyright" ]] ||
    fail "usr/share/doc/solvira holds: $(ls "$share/doc/solvira")"
head -n 1 "$share/doc/solvira/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
zcat "$share/doc/solvira/changelog.Debian.gz" | head -n 1 | grep -q "^solvira ($(dpkg-deb --field "$deb" Version)) " ||
    fail "the changelog's newest entry is not this version"
[[ "$(ls "$share/lintian/overrides")" == solvira ]] || fail "no lintian overrides for solvira"
rm -r "$share/doc" "$share/lintian"
listing() { (cd "$1" && find . -mindepth 1 -printf '%M %p\n' | sort -k 2); }
diff <(listing "$work/prefix") <(listing "$work/deb/usr") ||
    fail "the package's files under /usr (>) differ from cmake --install's (<)"
diff -r "$work/prefix" "$work/deb/usr" || fail "a file's content differs"
echo "The package holds the $(listing "$work/prefix" | grep -vc '^d') installed files, and its copyright, changelog and lintian overrides."

if [[ "${CI:-}" != true ]]; then
    echo "SKIP: the package was not installed with apt-get (that runs only under CI=true)."
    echo "PASS"
    exit 0
fi

as_root=()
[[ "$(id -u)" -eq 0 ]] || as_root=(sudo -n)
installed_packages() { dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
dpkg-query -W -f '${db:Status-Abbrev}' solvira 2>/dev/null | grep -q '^.i' &&
    fail "solvira is already installed here; the test would replace it"
installed_packages >"$work/before"

# Removes the package and whatever its installation brought along, and checks
# that the installed packages are those from before.
remove_package() {
    installed_packages | comm -13 "$work/before" - >"$work/added"
    local added
    mapfile -t added <"$work/added"
    if ((${#added[@]} > 0)); then
        echo "Removing: ${added[*]}"
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq "${added[@]}" >/dev/null
    fi
    installed_packages | diff "$work/before" - || { echo "FAIL: the installed packages changed" >&2; return 1; }
}
on_exit() {
    local status=$?
    remove_package || status=1
    rm -rf "$work"
    exit "$status"
}
trap on_exit EXIT

# apt-get reads the file as the user _apt.
chmod 755 "$work" "$work/out"
echo "== apt-get install $deb"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get install"; }
installed_packages | comm -13 "$work/before" - | paste -sd ' ' | sed 's/^/Installed: /'
[[ "$(dpkg-query -W -f '${Version}' solvira)" == "$(dpkg-deb --field "$deb" Version)" ]] ||
    fail "dpkg does not list solvira $(dpkg-deb --field "$deb" Version) as installed"

# The installed program on its own display, with only the installed files: its
# window must show, drawn in Liberation Mono (the system's "Courier New"), with
# Qt's Danish texts read.
(
    set +e  # the session's helpers end the test through fail
    # shellcheck source=SCRIPTDIR/../system/xvfb_session.sh
    source "$system_dir/xvfb_session.sh"
    need_tools Xvfb xdotool
    start_xvfb
    start_program /usr/bin/solvira
    maps=/proc/$program_pid/maps
    poll 50 grep -q '/LiberationMono-Regular\.ttf$' "$maps" || fail "the installed program does not use Liberation Mono"
    poll 50 grep -q '/qtbase_da\.qm$' "$maps" || fail "the installed program did not load Qt's Danish translations"
    echo "The installed /usr/bin/solvira showed its window '$(xdotool getwindowname "$wid")'."
)
trap 'rm -rf "$work"' EXIT
remove_package || exit 1
echo "PASS"
