# Shared settings and stages of the Windows build, sourced by
# scripts/build-windows.sh, scripts/windows/package.sh and scripts/test-windows.sh.
# Everything built for Windows outside Solvira itself goes to $cache, keyed by
# the Debian version of its source, so that it is built once.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/solvira-windows"
out="$root/build-windows"
jobs=$(nproc)
triplet=x86_64-w64-mingw32

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

current_stage="Start"
# Qt for Windows must be the very version of the host's Qt, whose tools (moc,
# uic, rcc) it builds with. Before the packages are installed it is empty, and
# install_windows_packages asks again.
host_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }
qt_version=$(host_version qt6-base-dev)
jpeg_version=$(host_version libjpeg62-turbo-dev)
gtest_version=$(host_version libgtest-dev)
qt_prefix="$cache/qtbase-$qt_version"
jpeg_prefix="$cache/libjpeg-turbo-$jpeg_version"
gtest_prefix="$cache/googletest-$gtest_version"
solvira_build="$out/build"

# True when Qt, libjpeg-turbo and GoogleTest for Windows are in the cache.
windows_libraries_built() {
    [[ -f "$qt_prefix/.complete" && -f "$jpeg_prefix/.complete" && -f "$gtest_prefix/.complete" ]]
}

stage_times=()
timed() {
    local name=$1 start=$SECONDS
    shift
    current_stage=$name
    echo "== $name"
    "$@"
    stage_times+=("$(printf '%-40s %4d s' "$name" $((SECONDS - start)))")
}
print_times() {
    echo "== Time per stage"
    printf '%s\n' "${stage_times[@]}"
}

install_windows_packages() {
    bash "$root/scripts/install-deps.sh"
    local packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
        wine wine64 nsis ninja-build zip dpkg-dev xvfb xdotool xclip imagemagick fonts-dejavu-core) missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]} > 0)); then
        echo "Installing: ${missing[*]}"
        "${sudo_cmd[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    qt_version=$(host_version qt6-base-dev)
    jpeg_version=$(host_version libjpeg62-turbo-dev)
    gtest_version=$(host_version libgtest-dev)
    [[ -n "$qt_version" ]] || { echo "qt6-base-dev is not installed after the package stage" >&2; return 1; }
    qt_prefix="$cache/qtbase-$qt_version"
    jpeg_prefix="$cache/libjpeg-turbo-$jpeg_version"
    gtest_prefix="$cache/googletest-$gtest_version"
}

# Downloads the Debian source package $1 at version $2 into $3 and unpacks its
# upstream tarball there. A private apt configuration adds a deb-src entry for
# the archive and release this machine installs from; the machine's own
# sources list is left alone.
fetch_source() {
    local package=$1 version=$2 dir=$3 apt_dir="$cache/apt"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$dir"
    if [[ ! -f "$apt_dir/sources.list.d/solvira-src.sources" ]]; then
        local codename uri
        codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
        uri=$(apt-get indextargets --format '$(REPO_URI)' "Created-By: Packages" "Release: $codename" | head -n 1)
        [[ -n "$uri" ]] || { echo "no apt archive for $codename found to take sources from" >&2; return 1; }
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$codename" \
            >"$apt_dir/sources.list.d/solvira-src.sources"
    fi
    local opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o APT::Sandbox::User=root)
    [[ -n "$(ls "$apt_dir/lists" | grep Sources)" ]] || apt-get "${opts[@]}" update -qq
    (cd "$dir" && apt-get "${opts[@]}" source --download-only -qq "$package=$version")
    local tarball
    tarball=$(ls "$dir"/*.orig.tar.* | head -n 1)
    tar -xf "$tarball" -C "$dir"
}

# Qt's own CMake switches for the parts Solvira uses: Core, Gui, Widgets,
# PrintSupport and Test, with the windows and offscreen platform plugins and
# the Windows print support.
qt_features=(
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    -DFEATURE_pkg_config=OFF -DFEATURE_direct2d=OFF
    # Debian's repacked tarball has no 3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON
)

build_qt() {
    if [[ -f "$qt_prefix/.complete" ]]; then
        echo "Qt for Windows is in $qt_prefix"
        return 0
    fi
    local work="$cache/work/qtbase-$qt_version"
    rm -rf "$work" "$qt_prefix"
    fetch_source qt6-base "$qt_version" "$work"
    local src
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-*' | head -n 1)
    # With Direct2D and OpenGL off, three files of Qt 6.4 test the wrong
    # features and do not build; the patch says which.
    patch --batch -d "$src" -p1 <"$root/scripts/windows/qtbase-6.4.2-mingw-no-direct2d-no-opengl.patch"
    cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "${qt_features[@]}"
    cmake --build "$work/build" -j"$jobs"
    cmake --install "$work/build"
    cp -r "$src/LICENSES" "$qt_prefix/LICENSES"
    touch "$qt_prefix/.complete"
    rm -rf "$work"
}

build_jpeg() {
    if [[ -f "$jpeg_prefix/.complete" ]]; then
        echo "libjpeg-turbo for Windows is in $jpeg_prefix"
        return 0
    fi
    local work="$cache/work/libjpeg-turbo-$jpeg_version"
    rm -rf "$work" "$jpeg_prefix"
    fetch_source libjpeg-turbo "$jpeg_version" "$work"
    local src
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
    # Static, and without the SIMD code, which needs nasm: the splash picture
    # is decoded once.
    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    cmake --build "$work/build" -j"$jobs"
    cmake --install "$work/build"
    mkdir -p "$jpeg_prefix/licenses"
    cp "$src/LICENSE.md" "$src/README.ijg" "$jpeg_prefix/licenses/"
    touch "$jpeg_prefix/.complete"
    rm -rf "$work"
}

# GoogleTest from the sources Debian's libgtest-dev ships in /usr/src.
build_gtest() {
    if [[ -f "$gtest_prefix/.complete" ]]; then
        echo "GoogleTest for Windows is in $gtest_prefix"
        return 0
    fi
    local work="$cache/work/googletest-$gtest_version"
    rm -rf "$work" "$gtest_prefix"
    cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
        -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
    cmake --build "$work" -j"$jobs"
    cmake --install "$work"
    touch "$gtest_prefix/.complete"
    rm -rf "$work"
}

build_solvira() {
    cmake -S "$root" -B "$solvira_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt_prefix;$jpeg_prefix;$gtest_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DBUILD_TESTING=ON -DSOLVIRA_BENCH=OFF -DSOLVIRA_WERROR=ON
    cmake --build "$solvira_build" -j"$jobs"
}
