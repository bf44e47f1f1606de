#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, every library the Windows build of Barwright needs, with
# Debian 12's MinGW-w64 compiler and from Debian 12's source packages:
#   Qt 6.4.2 (Core, Gui, Widgets, Network, Test, the Windows platform plugin
#   and styles), GLib with pcre2, libffi and libintl (from gettext),
#   libarchive (with zlib from libz-mingw-w64-dev), libticonv, libtifiles and
#   GoogleTest (from /usr/src/googletest).
# Everything goes into a cache outside the work tree, one folder per set of
# versions:  ${BARWRIGHT_WINDOWS_CACHE:-~/.cache/barwright-windows}/KEY/
#   qt/       Qt for Windows (qt/bin/qt-cmake, DLLs, plugins)
#   prefix/   the other libraries (bin/*.dll, lib/, include/, lib/pkgconfig/)
# A library that is built is stamped; a run that stops resumes at the first
# library without a stamp. Until every library is built the cache is
# KEY.partial/; the last step renames it to KEY/, so KEY/ is whole or absent.
#
# Qt: a ready copy made from the same source with the same switches (see
# ../shared/windows/README.md beside the repository) is unpacked when it is
# there; otherwise Qt is compiled from Debian's qt6-base source (about an
# hour on two cores).
#
# Nothing is downloaded but Debian's source packages (apt-get source, with a
# deb-src line added beside the Debian sources when there is none): GLib's
# own fallbacks (meson wraps) are switched off.
#
# Usage: scripts/windows/build-deps.sh [--print-dir]
#   --print-dir   print the cache folder and nothing else (exit 1 when the
#                 cache is not built yet)
# Environment: BARWRIGHT_WINDOWS_CACHE (cache root), JOBS (parallel jobs;
# default: the number of cores), BARWRIGHT_WINDOWS_QT_TARBALL (a ready Qt).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
host=x86_64-w64-mingw32

# ---- versions: the cache key ----
QT_VERSION=6.4.2
GLIB_VERSION=2.74.6
PCRE2_VERSION=10.42
LIBFFI_VERSION=3.4.4
GETTEXT_VERSION=0.21
LIBARCHIVE_VERSION=3.6.2
TICONV_VERSION=1.1.6
TIFILES_VERSION=1.1.8
RECIPE=1   # raised whenever a recipe below changes what it builds
gtest_version="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo none)"
zlib_version="$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev 2>/dev/null || echo none)"
gcc_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || echo none)"
key="r$RECIPE-qt$QT_VERSION-glib$GLIB_VERSION-pcre2$PCRE2_VERSION-ffi$LIBFFI_VERSION-intl$GETTEXT_VERSION"
key+="-archive$LIBARCHIVE_VERSION-ticonv$TICONV_VERSION-tifiles$TIFILES_VERSION-gtest${gtest_version%%-*}"
key+="-zlib${zlib_version%%-*}-gcc${gcc_version%%+*}"
key="${key//[^A-Za-z0-9._-]/_}"

root="${BARWRIGHT_WINDOWS_CACHE:-$HOME/.cache/barwright-windows}"
final="$root/$key"
work="$root/$key.partial"

if [ "${1:-}" = "--print-dir" ]; then
  [ -f "$final/.complete" ] || exit 1
  echo "$final"
  exit 0
fi

say() { echo "build-deps: $*" >&2; }
# The libtifiles stand-in (see "libticonv and libtifiles" below) is one C
# file: its DLL is made again whenever that file changes, without building
# the rest of the cache again. Written beside and renamed, so a program
# loading the DLL meanwhile gets the old one or the new one.
tifiles_fallback_sum() { sha256sum "$here/scripts/windows/tilibs-fallback/tifiles-fallback.c" | cut -d' ' -f1; }
tifiles_fallback_dll() {  # prefix
  local prefix="$1" new
  new="$(mktemp -d "$prefix/.tifiles-XXXXXX")"  # the DLL's own name goes into its import library
  $host-gcc-posix -O2 -Wall -Werror -I"$prefix/include/tilp2" -I"$prefix/include" -shared \
    "$here/scripts/windows/tilibs-fallback/tifiles-fallback.c" -o "$new/libtifiles2-11.dll" \
    -Wl,--out-implib,"$new/libtifiles2.dll.a" >&2
  mv "$new/libtifiles2-11.dll" "$prefix/bin/libtifiles2-11.dll"
  mv "$new/libtifiles2.dll.a" "$prefix/lib/libtifiles2.dll.a"
  rmdir "$new"
}
if [ -f "$final/.complete" ]; then
  if grep -qx 'tilibs=fallback' "$final/.complete" &&
     [ "$(cat "$final/stamps/tifiles-fallback.sum" 2>/dev/null)" != "$(tifiles_fallback_sum)" ]; then
    say "the libtifiles stand-in changed: making its DLL again"
    tifiles_fallback_dll "$final/prefix"
    tifiles_fallback_sum >"$final/stamps/tifiles-fallback.sum"
  fi
  say "up to date: $final"
  echo "$final"
  exit 0
fi

jobs="${JOBS:-$(nproc)}"
prefix="$work/prefix"
builds="$work/build"
sources="$root/sources"   # Debian's source packages, shared by every key
mkdir -p "$work/stamps" "$prefix/lib/pkgconfig" "$builds" "$sources"
# The compilers' output goes to a log; the progress lines to the terminal.
log="$work/build.log"
exec 4>&2 2>>"$log"
say() { echo "build-deps: $*" >&4; }
trap 'status=$?; if [ $status -ne 0 ]; then say "FAILED (exit $status); the end of $log:"; tail -n 40 "$log" >&4; fi' EXIT
say "building into $work (log: $log)"
start=$SECONDS
step_start=$SECONDS

# ---- tools ----
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
need=()
command -v $host-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix)
[ -f /usr/$host/lib/libz.dll.a ] || need+=(libz-mingw-w64-dev)
command -v meson >/dev/null || need+=(meson)
command -v ninja >/dev/null || need+=(ninja-build)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v pkg-config >/dev/null || need+=(pkg-config)
command -v make >/dev/null || need+=(make)
command -v autoreconf >/dev/null || need+=(autoconf automake libtool)
command -v gcc >/dev/null || need+=(gcc)
[ -d /usr/src/googletest ] || need+=(googletest)
if [ ${#need[@]} -gt 0 ]; then
  say "installing ${need[*]}"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >&2
fi

# The Debian source package $1 in $sources, unpacked with Debian's patches
# (or with dpkg-source's options that follow) into $builds/$1; prints the
# folder.
deb_src_ready=""
unpack_source() {
  local package="$1" dsc dir
  shift
  local options=("$@")
  dsc="$(ls "$sources"/"${package}"_*.dsc 2>/dev/null | head -n1 || true)"
  if [ -z "$dsc" ] || ! (cd "$sources" && dpkg-source --no-check -x "$(basename "$dsc")" "$builds/check-$package" >/dev/null 2>&1); then
    rm -rf "$builds/check-$package"
    fetch_source "$package"
    dsc="$(ls "$sources"/"${package}"_*.dsc | head -n1)"
  else
    rm -rf "$builds/check-$package"
  fi
  dir="$builds/$package"
  rm -rf "$dir"
  (cd "$sources" && dpkg-source --no-check "${options[@]}" -x "$(basename "$dsc")" "$dir" >&2)
  echo "$dir"
}

fetch_source() {
  local package="$1"
  if [ -z "$deb_src_ready" ]; then
    if ! grep -rqs 'deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      say "adding a deb-src line beside the Debian sources"
      if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
          $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
      else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
      fi
      $sudo apt-get update -qq >&2
    fi
    deb_src_ready=yes
  fi
  say "fetching Debian's source package $package"
  rm -f "$sources/${package}"_*
  if (cd "$sources" && apt-get source --download-only -qq "$package" >&2); then
    return 0
  fi
  # A security update's files may be missing from a mirror: try the other
  # versions Debian lists, newest first.
  local version
  for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV | uniq); do
    rm -f "$sources/${package}"_*
    say "  trying $package=$version"
    if (cd "$sources" && apt-get source --download-only -qq "$package=$version" >&2); then
      return 0
    fi
  done
  rm -f "$sources/${package}"_*
  say "Debian's source package $package could not be fetched (apt-get source $package);"
  say "  its files (.dsc, .orig.tar.*, .debian.tar.*) put into $sources are used instead."
  exit 1
}

# step NAME: true when NAME is still to build (and says so).
step() {
  if [ -f "$work/stamps/$1" ]; then
    say "[$1] built before"
    return 1
  fi
  step_start=$SECONDS
  say "[$1] building"
  return 0
}
done_step() {
  touch "$work/stamps/$1"
  say "[$1] done in $((SECONDS - step_start)) s (total $((SECONDS - start)) s)"
}

cross_env() {
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
  export PKG_CONFIG_PATH=""
  export CPPFLAGS="-I$prefix/include"
  export LDFLAGS="-L$prefix/lib"
}
cross_env
configure_flags=(--host=$host --build=x86_64-linux-gnu --prefix="$prefix" --enable-shared --disable-static
                 CC=$host-gcc-posix CXX=$host-g++-posix)
nice_make() { nice make -j"$jobs" "$@" >&2; }

# ---- Qt ----
if step qt; then
  tarball="${BARWRIGHT_WINDOWS_QT_TARBALL:-$here/../shared/windows/qt-$QT_VERSION-mingw-w64-x86_64.tar.xz}"
  rm -rf "$work/qt"
  if [ -f "$tarball" ]; then
    say "  unpacking the ready Qt $tarball"
    tar -xJf "$tarball" -C "$work"
  else
    say "  no ready Qt ($tarball): compiling Debian's qt6-base (about an hour on two cores)"
    command -v qmake6 >/dev/null || [ -x /usr/lib/qt6/bin/qmake ] ||
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends qt6-base-dev qt6-base-dev-tools >&2
    fetch_source qt6-base
    rm -rf "$builds/qtbase"
    mkdir -p "$builds/qtbase"
    tar -xf "$(ls "$sources"/qt6-base_*.orig.tar.* | head -n1)" -C "$builds/qtbase"
    src="$(ls -d "$builds"/qtbase/qtbase-everywhere-src-*)"
    cp "$toolchain" "$builds/qtbase/mingw-w64-x86_64.cmake"
    nice cmake -G Ninja -S "$src" -B "$builds/qtbase/build" \
      -DCMAKE_TOOLCHAIN_FILE="$builds/qtbase/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$work/qt" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
      -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
      -DFEATURE_opengl=ON -DFEATURE_opengl_dynamic=ON \
      -DFEATURE_tabletevent=OFF \
      -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
      -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF >&2
    nice cmake --build "$builds/qtbase/build" -j "$jobs" >&2
    cmake --install "$builds/qtbase/build" >&2
    cp "$builds/qtbase/mingw-w64-x86_64.cmake" "$work/qt/"
    sed -i 's|set(__qt_initially_configured_toolchain_file ".*")|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake")|' \
      "$work/qt/lib/cmake/Qt6/qt.toolchain.cmake"
    $host-strip --strip-unneeded "$work/qt"/bin/*.dll "$work/qt"/plugins/*/*.dll
    rm -rf "$builds/qtbase"
  fi
  [ -f "$work/qt/bin/Qt6Widgets.dll" ] && [ -f "$work/qt/plugins/platforms/qwindows.dll" ]
  done_step qt
fi

# ---- zlib: Debian's MinGW-w64 build ----
if step zlib; then
  sed "s|^prefix=.*|prefix=/usr/$host|" /usr/$host/lib/pkgconfig/zlib.pc >"$prefix/lib/pkgconfig/zlib.pc"
  mkdir -p "$prefix/bin"
  cp /usr/$host/lib/zlib1.dll "$prefix/bin/"
  done_step zlib
fi

# ---- libffi ----
if step libffi; then
  src="$(unpack_source libffi)"
  (cd "$src" && nice ./configure "${configure_flags[@]}" --disable-docs >&2 && nice_make && make install >&2)
  done_step libffi
fi

# ---- pcre2 (8-bit, which GLib uses) ----
if step pcre2; then
  src="$(unpack_source pcre2)"
  (cd "$src" && nice ./configure "${configure_flags[@]}" --enable-pcre2-8 --disable-pcre2-16 --disable-pcre2-32 \
     --disable-jit --disable-pcre2grep-libz --disable-pcre2grep-libbz2 --disable-pcre2test-libreadline >&2 &&
   nice_make libpcre2-8.la && make install-libLTLIBRARIES install-includeHEADERS install-nodist_includeHEADERS \
     install-pkgconfigDATA >&2)
  done_step pcre2
fi

# ---- libintl, from gettext's runtime ----
if step intl; then
  # Its release tarball as it is: Debian's patches touch configure.ac,
  # which would need the autotools of that release to rebuild.
  src="$(unpack_source gettext --skip-patches)"
  (cd "$src/gettext-runtime" && nice ./configure "${configure_flags[@]}" --disable-java --disable-csharp \
     --disable-libasprintf --disable-openmp --disable-curses --disable-c++ --without-libiconv-prefix \
     --enable-threads=windows am_cv_func_iconv=no >&2 &&
   cd intl && nice_make && make install >&2)
  done_step intl
fi

# ---- GLib, with nothing fetched from the network ----
if step glib; then
  src="$(unpack_source glib2.0)"
  cross="$builds/meson-cross.txt"
  cat >"$cross" <<CROSS
[binaries]
c = '$host-gcc-posix'
cpp = '$host-g++-posix'
ar = '$host-ar'
strip = '$host-strip'
windres = '$host-windres'
pkgconfig = 'pkg-config'

[properties]
pkg_config_libdir = '$prefix/lib/pkgconfig'
c_args = ['-I$prefix/include']
c_link_args = ['-L$prefix/lib']

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
  # No wrap may stand in for a library that is missing here (gvdb, whose
  # source comes with GLib's, stays).
  rm -f "$src"/subprojects/*.wrap
  (cd "$src" && nice meson setup "$builds/glib-build" --cross-file "$cross" --prefix "$prefix" \
     --buildtype release --default-library shared --wrap-mode nodownload \
     -Dtests=false -Dinstalled_tests=false -Dman=false -Dgtk_doc=false -Dnls=disabled \
     -Dlibmount=disabled -Dselinux=disabled -Dxattr=false -Dlibelf=disabled -Dsysprof=disabled \
     -Dglib_debug=disabled >&2)
  nice ninja -C "$builds/glib-build" -j "$jobs" >&2
  ninja -C "$builds/glib-build" install >&2
  rm -rf "$builds/glib-build"
  done_step glib
fi

# ---- libarchive, with zlib only ----
# With autotools: CMake 3.25 crashes configuring it for MinGW-w64 here.
# Debian's patches change configure.ac, so the scripts are made anew.
if step libarchive; then
  src="$(unpack_source libarchive)"
  (cd "$src" && nice autoreconf -fi >&2 &&
   nice ./configure "${configure_flags[@]}" --disable-bsdtar --disable-bsdcpio --disable-bsdcat --disable-bsdunzip \
     --disable-acl --disable-xattr --without-openssl --without-xml2 --without-expat --without-lzma --without-lzo2 \
     --without-bz2lib --without-zstd --without-lz4 --without-libb2 --without-iconv --without-nettle --without-mbedtls \
     --without-cng --with-zlib >&2 &&
   nice_make && make install >&2)
  done_step libarchive
fi

# ---- GoogleTest ----
if step googletest; then
  nice cmake -G Ninja -S /usr/src/googletest -B "$builds/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF >&2
  nice cmake --build "$builds/googletest-build" -j "$jobs" >&2
  cmake --install "$builds/googletest-build" >&2
  rm -rf "$builds/googletest-build"
  done_step googletest
fi

# ---- libticonv and libtifiles ----
# From Debian's source packages. Where the archive does not serve them (some
# mirrors hold only their .dsc), a stand-in is built instead and the cache
# says so (tilibs=fallback in .complete): libticonv's character table dumped
# from the build machine's own libticonv, and the few libtifiles calls
# Barwright makes (scripts/windows/tilibs-fallback/), on the libraries' own
# headers from libticonv-dev and libtifiles-dev.
tilib() {
  local package="$1"
  local src
  src="$(unpack_source "$package")"
  (cd "$src" && { [ -x configure ] || nice autoreconf -fi >&2; } &&
   nice ./configure "${configure_flags[@]}" --disable-nls >&2 && nice_make && make install >&2)
}
tilib_fallback() {
  local package="$1" fb="$here/scripts/windows/tilibs-fallback" out="$builds/tilibs-fallback"
  say "  WARNING: Debian's $package source could not be fetched: building the stand-in instead"
  mkdir -p "$out" "$prefix/include/tilp2" "$prefix/bin" "$prefix/lib"
  for dev in libticonv-dev libtifiles-dev; do
    dpkg-query -W -f='${Status}' "$dev" 2>/dev/null | grep -q 'ok installed' ||
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$dev" >&2
  done
  cp /usr/include/tilp2/*.h "$prefix/include/tilp2/"
  # libticonv's header includes iconv.h, which MinGW-w64 lacks; a Windows
  # libticonv brings win-iconv's. Only declarations are needed here.
  [ -f "$prefix/include/iconv.h" ] || cp "$here/scripts/windows/iconv.h" "$prefix/include/iconv.h"
  local cflags=(-O2 -Wall -I"$prefix/include/tilp2" -I"$prefix/include")
  case "$package" in
    libticonv)
      gcc "$fb/dump-ti9x-charset.c" -o "$out/dump-ti9x-charset" $(env -u PKG_CONFIG_LIBDIR pkg-config --cflags --libs ticonv) >&2
      "$out/dump-ti9x-charset" >"$out/ti9x-charset.c"
      $host-gcc-posix "${cflags[@]}" -shared "$out/ti9x-charset.c" -o "$prefix/bin/libticonv-9.dll" \
        -Wl,--out-implib,"$prefix/lib/libticonv.dll.a" >&2
      cat >"$prefix/lib/pkgconfig/ticonv.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: ticonv
Description: TI charset table (stand-in; Debian's libticonv source could not be fetched)
Version: $TICONV_VERSION
Libs: -L\${libdir} -lticonv
Cflags: -I\${includedir}/tilp2 -I\${includedir}
PC
      ;;
    libtifiles)
      tifiles_fallback_dll "$prefix"
      tifiles_fallback_sum >"$work/stamps/tifiles-fallback.sum"
      cat >"$prefix/lib/pkgconfig/tifiles2.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: tifiles2
Description: TI file writing (stand-in; Debian's libtifiles source could not be fetched)
Version: $TIFILES_VERSION
Requires: ticonv
Libs: -L\${libdir} -ltifiles2
Cflags: -I\${includedir}/tilp2
PC
      ;;
  esac
  echo fallback >"$work/stamps/tilibs-kind"
}
for package in libticonv libtifiles; do
  if step "$package"; then
    if (fetch_source "$package") >/dev/null 2>&1 || [ -n "$(ls "$sources/${package}"_*.orig.* 2>/dev/null)" ]; then
      tilib "$package"
    else
      tilib_fallback "$package"
    fi
    done_step "$package"
  fi
done

# ---- the cache, whole ----
say "finishing: $final"
# Paths written into the libraries' package files name the folder the cache
# is about to have.
grep -rlF "$work" "$prefix/lib" "$prefix/share" "$work/qt/lib/cmake" 2>/dev/null | while IFS= read -r f; do
  case "$f" in *.pc | *.cmake | *.la | *-config) sed -i "s|$work|$final|g" "$f" ;; esac
done
find "$prefix/lib" -name '*.la' -delete
rm -rf "$builds"
{
  echo "key=$key"
  echo "built=$(date -u +%Y-%m-%dT%H:%M:%SZ)"
  echo "seconds=$((SECONDS - start))"
  echo "tilibs=$(cat "$work/stamps/tilibs-kind" 2>/dev/null || echo debian)"
} >"$work/.complete"
rm -rf "$final"
exec 2>&4
mv "$work" "$final"
say "done in $((SECONDS - start)) s: $final"
echo "$final"
