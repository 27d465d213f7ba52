#!/usr/bin/env bash
# Packs the Windows build of Solvira: build-windows/Solvira/ (the program, the
# DLLs its imports need, Qt's plugins, Qt's Danish texts and the licences of
# what is shipped), a zip of that folder, and the NSIS installer
# Solvira-<version>-setup.exe. Run by scripts/build-windows.sh after the build.
set -euo pipefail
source "$(dirname "$0")/common.sh"

exe="$solvira_build/solvira.exe"
[[ -f "$exe" ]] || { echo "$exe is missing: build Solvira for Windows first" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$solvira_build/CMakeCache.txt")
folder="$out/Solvira"
rm -rf "$folder"
mkdir -p "$folder/plugins/platforms" "$folder/plugins/styles" "$folder/translations" "$folder/licenses"

cp "$exe" "$folder/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/plugins/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/plugins/styles/"
# Printing on Windows is part of Qt6PrintSupport.dll itself, with no plugin.
# Qt's own texts (print dialog, context menus, buttons) in Danish; the file is
# the same on every platform.
cp /usr/share/qt6/translations/qtbase_da.qm "$folder/translations/"
printf '[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n' >"$folder/qt.conf"

# The DLLs every shipped binary imports, found in Qt's and MinGW's folders,
# followed to their own imports. A DLL found in none of them must be part of
# Windows itself: an API set (api-ms-win-*), or one of Wine's own DLLs, which
# stand in for Windows'.
search_dirs=("$qt_prefix/bin" "/usr/lib/gcc/$triplet/$(basename "$(dirname "$($triplet-gcc-posix -print-libgcc-file-name)")")"
    "/usr/$triplet/lib")
declare -A windows_dll=()
for dll in /usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/wine/x86_64-windows/*; do
    dll=$(basename "$dll")
    windows_dll[${dll,,}]=1
done
imports_of() { "$triplet-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$folder"/*.exe "$folder"/plugins/*/*.dll)
declare -A seen=()
while ((${#pending[@]} > 0)); do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [[ -n "${seen[$key]:-}" ]] && continue
        seen[$key]=1
        found=""
        for dir in "${search_dirs[@]}"; do
            [[ -f "$dir/$dll" ]] && found="$dir/$dll" && break
        done
        if [[ -n "$found" ]]; then
            cp "$found" "$folder/"
            pending+=("$folder/$dll")
        elif [[ "$key" != api-ms-win-* && -z "${windows_dll[$key]:-}" ]]; then
            echo "$binary imports $dll, which is neither built here nor part of Windows" >&2
            exit 1
        fi
    done < <(imports_of "$binary")
done

# Debian's MinGW runtime carries its debugging symbols; nothing shipped needs them.
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec "$triplet-strip" --strip-unneeded {} +

cp -r "$qt_prefix/LICENSES" "$folder/licenses/Qt"
cp -r "$jpeg_prefix/licenses" "$folder/licenses/libjpeg-turbo"
mkdir -p "$folder/licenses/MinGW-w64"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/MinGW-w64/libgcc-libstdc++.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$folder/licenses/MinGW-w64/mingw-w64-winpthreads.txt"
cp "$root/scripts/windows/LICENSES.txt" "$folder/licenses/README.txt"

zip_file="$out/Solvira-$version-windows-x64.zip"
rm -f "$zip_file"
(cd "$out" && zip -qr9 "$zip_file" Solvira)

installer="$out/Solvira-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" -DICON="$root/assets/solvira.ico" \
    -DOUTFILE="$installer" "$root/scripts/windows/installer.nsi"
du -sh "$folder" "$zip_file" "$installer"
