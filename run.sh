#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Barwright in ./workdir, a
# working folder that holds its data files.
#   ./run.sh                                  open the editor
#   ./run.sh FILE.dat                         open the editor with that set
#   ./run.sh --print-program KIND FILE.dat    print a program, no display needed
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Only the two programs and their data: the tests are ./test.sh's.
"$here/scripts/setup.sh" barwright_programs

exe="$here/build/barwright"

# Linkscope's web engine (Chromium) will not run as root inside its sandbox.
# Only then is the sandbox turned off, for Barwright and the Linkscope it
# starts; as any other user it stays on.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
fi
case "${1:-}" in
  --*) exec "$exe" "$@" ;;   # command-line mode runs where it was called
esac

# A set named here (./run.sh sets/trig.dat) is found from where run.sh was
# called, before the working folder changes.
args=()
for a in "$@"; do
  case "$a" in
    -*) args+=("$a") ;;
    *.dat) args+=("$(realpath -m -- "$a")") ;;
    *) args+=("$a") ;;
  esac
done

work="$here/workdir"
mkdir -p "$work"
# Seed the working folder; files the user already has there are kept.
for f in "$here"/data/* "$here"/examples/*.dat; do
  [ -e "$f" ] || continue
  [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
done
cd "$work"
exec "$exe" "${args[@]}"
