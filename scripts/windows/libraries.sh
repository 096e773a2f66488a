#!/usr/bin/env bash
# Builds Qt and the libraries Tavrin needs for 64-bit Windows from Debian's
# own source packages, each into a folder of its own under the cache:
#   $TAVRIN_WIN_CACHE/<source package>-<version>/
# A folder holding a .done file is complete and reused. Sourced by
# scripts/windows.sh, which sets TAVRIN_WIN_CACHE and calls win_libraries.

triple=x86_64-w64-mingw32
qt_jobs=${TAVRIN_WIN_QT_JOBS:-6}
jobs=${TAVRIN_WIN_JOBS:-4}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$here/cmake/mingw-w64.cmake

log() { printf '[windows] %s\n' "$*" >&2; }

# A deb-src entry for each deb entry of the machine's Debian suites, written
# once, so that apt-get source works.
ensure_deb_src() {
  if apt-cache showsrc zlib 2>/dev/null | grep -q '^Version:'; then
    return
  fi
  local list=/etc/apt/sources.list.d/tavrin-deb-src.sources codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  log "adding deb-src entries for $codename in $list"
  {
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\n' "$codename" "$codename"
    printf 'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: %s-security\n' "$codename"
    printf 'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
  } | "${as_root[@]}" tee "$list" >/dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
}

# The version apt-get source fetches for a source package.
source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# Prints the unpacked source folder of a source package, fetching it once.
fetch_source() {
  local package=$1 version dir
  version=$(source_version "$package")
  dir=$TAVRIN_WIN_CACHE/src/$package-${version#*:}
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    log "apt-get source $package=$version"
    (cd "$dir" && apt-get source -q "$package=$version" >&2)
    touch "$dir/.unpacked"
  fi
  # The unpacked tree is the one folder apt-get source made.
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# The install folder of a source package's current version (without the
# epoch: a colon would split search-path lists).
prefix_of() {
  local version
  version=$(source_version "$1")
  echo "$TAVRIN_WIN_CACHE/$1-${version#*:}"
}

# Runs "build_<name> SOURCE PREFIX" unless the prefix is complete. Called
# outside any || or if, so that set -e stops at the first failing step.
build_once() {
  local package=$1 function=$2 prefix source started
  prefix=$(prefix_of "$package")
  if [ -f "$prefix/.done" ]; then
    return
  fi
  source=$(fetch_source "$package")
  rm -rf "$prefix"
  mkdir -p "$prefix"
  started=$SECONDS
  log "building $package for Windows into $prefix"
  "$function" "$source" "$prefix"
  touch "$prefix/.done"
  log "$package built in $((SECONDS - started)) s"
}

cmake_cross() {
  cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DTAVRIN_WIN_PREFIXES="$(win_prefixes)" "$@"
}

build_qt() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/qt6-base
  rm -rf "$build"
  # Debian's source has no wintab headers (tablet events); no OpenGL, D-Bus,
  # ICU, SQL or network; the image and font libraries bundled with Qt.
  cmake_cross -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF \
    -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF >&2
  cmake --build "$build" -j "$qt_jobs" >&2
  cmake --install "$build" >&2
  rm -rf "$build"
}

build_zlib() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/zlib file
  # A static library: Debian's source has no Windows resource file for the DLL.
  rm -rf "$build"
  mkdir -p "$build" "$prefix/include" "$prefix/lib"
  for file in "$source"/*.c; do
    $triple-gcc-posix -O2 -c "$file" -o "$build/$(basename "$file" .c).o"
  done
  $triple-ar rcs "$prefix/lib/libz.a" "$build"/*.o
  cp "$source/zlib.h" "$source/zconf.h" "$prefix/include/"
  rm -rf "$build"
}

build_openssl() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/openssl
  rm -rf "$build"
  cp -a "$source" "$build"
  (cd "$build" && ./Configure mingw64 --cross-compile-prefix=$triple- shared no-tests \
      --prefix="$prefix" --libdir=lib >&2 &&
    make -j "$jobs" CC=$triple-gcc-posix >&2 && make install_sw >&2)
  rm -rf "$build"
}

build_sqlcipher() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/sqlcipher openssl
  openssl=$(prefix_of openssl)
  rm -rf "$build"
  cp -a "$source" "$build"
  # config_TARGET_EXEEXT makes configure take the Windows layer; the build runs
  # lemon, which it made as lemon.exe for the host, so a link is given.
  (cd "$build" &&
    config_TARGET_EXEEXT=.exe ./configure --build=x86_64-pc-linux-gnu --host=$triple --prefix="$prefix" \
      CC=$triple-gcc-posix --enable-tempstore=yes --disable-tcl \
      --enable-shared --disable-static --disable-readline \
      CFLAGS="-O2 -DSQLITE_HAS_CODEC -DSQLITE_TEMP_STORE=2 -I$openssl/include" \
      LDFLAGS="-L$openssl/lib" LIBS="-lcrypto -lws2_32 -lgdi32 -lcrypt32" >&2 &&
    make lemon.exe >&2 && ln -sf lemon.exe lemon &&
    make -j "$jobs" >&2 && make install >&2)
  # The program includes <sqlcipher/sqlite3.h>, as Debian's own package has it.
  sed -i 's|^Cflags:.*|& -I${includedir}|' "$prefix/lib/pkgconfig/sqlcipher.pc"
  rm -rf "$build"
}

build_libpq() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/libpq openssl
  openssl=$(prefix_of openssl)
  rm -rf "$build"
  cp -a "$source" "$build"
  (cd "$build" &&
    ./configure --host=$triple --prefix="$prefix" --with-ssl=openssl \
      --without-readline --without-icu --without-zlib --without-llvm \
      CC=$triple-gcc-posix CPPFLAGS="-I$openssl/include" LDFLAGS="-L$openssl/lib" >&2 &&
    make -C src/interfaces/libpq -j "$jobs" >&2 &&
    make -C src/interfaces/libpq install >&2 &&
    make -C src/include install >&2 &&
    make -C src/port install >&2 && make -C src/common install >&2)
  rm -rf "$build"
}

build_libzip() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/libzip
  rm -rf "$build"
  cmake_cross -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DZLIB_ROOT="$(prefix_of zlib)" -DZLIB_LIBRARY="$(prefix_of zlib)/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$(prefix_of zlib)/include" \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=ON -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
  rm -rf "$build"
}

build_libcsv() {
  local source=$1 prefix=$2
  # One C file; the tests read exported CSV files back with it.
  mkdir -p "$prefix/include" "$prefix/lib"
  $triple-gcc-posix -O2 -c "$source/libcsv.c" -I"$source" -o "$prefix/lib/libcsv.o"
  $triple-ar rcs "$prefix/lib/libcsv.a" "$prefix/lib/libcsv.o"
  rm "$prefix/lib/libcsv.o"
  cp "$source/csv.h" "$prefix/include/"
}

build_googletest() {
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/googletest
  rm -rf "$build"
  cmake_cross -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -Dgtest_disable_pthreads=OFF >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
  rm -rf "$build"
}

build_benchmark() {
  # Debian's source reads no version from git: GIT_VERSION 0.0.0 takes the project's.
  local source=$1 prefix=$2 build=$TAVRIN_WIN_CACHE/build/benchmark
  rm -rf "$build"
  cmake_cross -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DGIT_VERSION=0.0.0 >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
  rm -rf "$build"
}

# The libraries in build order (a later one may use an earlier one).
win_library_packages=(qt6-base zlib openssl sqlcipher postgresql-15 libzip libcsv googletest benchmark)

win_prefixes() {
  local package list=""
  for package in "${win_library_packages[@]}"; do
    list+="${list:+;}$(prefix_of "$package")"
  done
  echo "$list"
}

win_libraries() {
  ensure_deb_src
  build_once qt6-base build_qt
  build_once zlib build_zlib
  build_once openssl build_openssl
  build_once sqlcipher build_sqlcipher
  build_once postgresql-15 build_libpq
  build_once libzip build_libzip
  build_once libcsv build_libcsv
  build_once googletest build_googletest
  build_once benchmark build_benchmark
}
