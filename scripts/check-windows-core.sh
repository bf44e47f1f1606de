#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the core (every rule of the program, plain C++ without Qt) for
# Windows with the MinGW-w64 compiler: its Windows-only branches are
# compiled nowhere else here. Every warning fails the check. Nothing is
# linked or run.
# Usage: scripts/check-windows-core.sh [BUILD_DIR]   (default: build, which
# holds the core's source list after a configure)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
list="$build/core-sources.txt"
[ -f "$list" ] || { echo "check-windows-core: no $list; configure $build first" >&2; exit 2; }

cxx=x86_64-w64-mingw32-g++-posix
if ! command -v "$cxx" >/dev/null; then
  echo "Installing: g++-mingw-w64-x86-64-posix" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends g++-mingw-w64-x86-64-posix >&2
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# libticonv's headers are the same on every system; its iconv header is
# the one piece a Windows build brings along.
read -r -a ticonv <<<"$(pkg-config --cflags ticonv)"
flags=(-std=c++23 -O2 -Wall -Wextra -Werror -Wno-restrict -I"$here/src" -I"$here/scripts/windows"
       "${ticonv[@]}" -DBARWRIGHT_VERSION='"windows-check"')

status=0
count=0
while IFS= read -r source; do
  case "$source" in *.cpp) ;; *) continue ;; esac
  case "$source" in /*) ;; *) source="$here/src/core/$source" ;; esac  # listed as the core's CMakeLists names it
  count=$((count + 1))
  if ! "$cxx" "${flags[@]}" -c "$source" -o "$out/$count.o" 2>"$out/$count.log"; then
    echo "check-windows-core: ${source#"$here"/} does not compile for Windows:" >&2
    cat "$out/$count.log" >&2
    status=1
  fi
done <"$list"
[ "$count" -gt 0 ] || { echo "check-windows-core: $list lists no sources" >&2; exit 2; }
[ "$status" -eq 0 ] && echo "check-windows-core: the core's $count sources compile for Windows" >&2
exit "$status"
