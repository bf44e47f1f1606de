#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Barwright for 64-bit Windows with MinGW-w64 against the
# libraries of scripts/windows/build-deps.sh (built first when its cache is
# missing), and packs barwright-VERSION-windows-x86_64.zip: barwright.exe,
# every DLL it loads (found by walking the imports of the program and of
# the Qt plugins it needs), the plugins, the data files and example sets,
# the licences of what it ships and a short README; on request also
# barwright-VERSION-windows-x86_64-setup.exe.
# Usage: scripts/windows/build.sh [--tests] [--installer] [BUILD_DIR]   (default: build-windows)
#   --tests       also builds the tests scripts/windows/test.sh runs under Wine
#   --installer   also makes an installer with Debian's nsis (installed when
#                 missing). Its stub is a 32-bit program: Wine runs it only
#                 with wine32, which the tests here do not install, so the
#                 installer is made but not tried.
# The zip is written into BUILD_DIR.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tests=no
installer=no
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=yes ;;
    --installer) installer=yes ;;
    *) break ;;
  esac
  shift
done
build="$(realpath -m "${1:-$here/build-windows}")"  # absolute: the zip is made from inside it
host=x86_64-w64-mingw32
say() { echo "build-windows: $*" >&2; }

deps="$("$here/scripts/windows/build-deps.sh")"
say "libraries: $deps"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
command -v zip >/dev/null || {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends zip >&2
}

export PKG_CONFIG_LIBDIR="$deps/prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -G Ninja -S "$here" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$deps/qt;$deps/prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_TESTING="$([ $tests = yes ] && echo ON || echo OFF)" >&2
elif [ $tests = yes ]; then
  cmake "$build" -DBUILD_TESTING=ON >&2
fi
targets=(barwright)
[ $tests = yes ] && targets+=(core_tests windows_about_core_tests windows_gui_test windows_marker)
nice cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" >&2

# ---- the zip ----
version="$(sed -n 's/^project(barwright VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
name="barwright-$version-windows-x86_64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/data" "$stage/examples" "$stage/licenses"
cp "$build/barwright.exe" "$stage/"
$host-strip --strip-unneeded "$stage/barwright.exe"
cp "$deps/qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$deps/qt/plugins/styles/"*.dll "$stage/styles/"
cp "$here/data/symbols.txt" "$here/data/commands.txt" "$stage/data/"
cp "$here/examples/"*.dat "$stage/examples/"

# Every DLL the program and its plugins load, found in these folders; one
# found nowhere here is Windows' own.
search=("$deps/qt/bin" "$deps/prefix/bin" "/usr/$host/lib" "/usr/lib/gcc/$host/"*-posix)
find_dll() {
  local dir match
  for dir in "${search[@]}"; do
    match="$(find "$dir" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)"
    [ -n "$match" ] && { echo "$match"; return 0; }
  done
  return 1
}
pending=("$stage/barwright.exe" "$stage/platforms/"*.dll "$stage/styles/"*.dll)
declare -A seen=()
system_dlls=()
while [ ${#pending[@]} -gt 0 ]; do
  file="${pending[0]}"
  pending=("${pending[@]:1}")
  while IFS= read -r dll; do
    key="${dll,,}"
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    if path="$(find_dll "$dll")"; then
      cp "$path" "$stage/$dll"
      $host-strip --strip-unneeded "$stage/$dll"
      pending+=("$stage/$dll")
    else
      system_dlls+=("$dll")
    fi
  done < <($host-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
say "DLLs shipped: $(cd "$stage" && ls *.dll | tr '\n' ' ')"
say "Windows' own DLLs it loads: ${system_dlls[*]}"

# The licences of the libraries the zip ships, from the Debian packages
# whose source they were built from.
for dll in "$stage"/*.dll; do
  case "$(basename "${dll,,}")" in
    qt6*) package=libqt6core6 ;;
    libstdc++*) package=libstdc++6 ;;
    libgcc_s*) package=gcc-mingw-w64-base ;;
    libwinpthread*) package=mingw-w64-common ;;
    zlib1*) package=libz-mingw-w64 ;;
    libticonv*) package=libticonv9 ;;
    libtifiles*) package=libtifiles2-11 ;;
    libglib* | libgio* | libgobject* | libgmodule* | libgthread*) package=libglib2.0-0 ;;
    libpcre2*) package=libpcre2-8-0 ;;
    libffi*) package=libffi8 ;;
    libarchive*) package=libarchive13 ;;
    libintl*) package=gettext-base ;;
    *) package="" ;;
  esac
  if [ -n "$package" ] && [ -f "/usr/share/doc/$package/copyright" ]; then
    cp "/usr/share/doc/$package/copyright" "$stage/licenses/$package.txt"
  else
    say "no licence found for $(basename "$dll")"
  fi
done
[ -f "$here/LICENSE" ] && cp "$here/LICENSE" "$stage/LICENSE.txt"

sed 's/$/\r/' >"$stage/README.txt" <<EOF
Barwright $version for Windows (64-bit)

Start barwright.exe. Keep the folder together: the program needs the DLLs,
the platforms and styles folders beside it, and reads the palette lists in
data\ when its working folder has none of its own. examples\ holds two menu
sets to open.

From a command prompt:
  barwright --print-program SET.dat            prints the set's program
  barwright --export-program SET.dat OUT.89p   writes it as a program file
  barwright --import-program PROGRAM OUT.dat   reads a toolbar program (a .89p,
                                               .9xp, .v2p or text file) back
                                               into a menu set

Help > Online Help / Linkscope opens Linkscope's start page in your web
browser: the Linkscope browser itself is a Linux program.

Built with MinGW-w64 and Qt $(sed -n 's/^QT_VERSION=//p' "$here/scripts/windows/build-deps.sh") from Debian 12's packages.
The licences of the libraries shipped here are in licenses\.
EOF

zipfile="$build/$name.zip"
rm -f "$zipfile"
(cd "$build/package" && zip -q -r -X "$zipfile" "$name")
say "made $zipfile ($(du -h "$zipfile" | cut -f1))"

if [ $installer = yes ]; then
  command -v makensis >/dev/null ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nsis >&2
  filelist="$build/package/files.nsh"
  for file in "$stage"/*; do
    [ -f "$file" ] && printf 'Delete "$INSTDIR\\%s"\n' "$(basename "$file")"
  done >"$filelist"
  setup="$build/$name-setup.exe"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILELIST="$filelist" -DOUTFILE="$setup" \
    "$here/scripts/windows/installer.nsi" >&2
  say "made $setup ($(du -h "$setup" | cut -f1))"
fi
echo "$zipfile"
