#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time as the user sees it: from the start of the process to its
# first painted frame (the first QBackingStore::flush, reported by a
# preloaded shim; no change to the program), each program beside a bare one
# built the same way, run in turn pair by pair so that both meet the same
# machine load. Prints min / median / max of each and of the ratio, and the
# resident memory once shown.
#   bench/startup.sh [PAIRS]        (default 15)
# Three screens: the offscreen platform (no window system; its 800x800
# screen is 12000 twips high, a large screen, so the three palette windows
# open at start-up), a 1280x1024 virtual X display of its own (xvfb-run),
# large too, and a 1024x720 one, a small screen (10800 twips: the panels,
# no palette windows). Linkscope is timed beside a bare QWebEngineView.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pairs="${1:-15}"
"$here/scripts/setup.sh"
build="$here/build"
cmake --build "$build" -j2 --target barwright linkscope bare_mainwindow bare_webview firstframe firstframe_shim >&2

if [ "$(id -u)" -eq 0 ]; then
  # The web engine does not run as root inside its sandbox.
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
fi

# Run from an empty folder: the program reads its lists from there, and
# finds the shipped ones beside itself.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
ff="$build/bench/firstframe --shim $build/bench/libfirstframe_shim.so -n $pairs --settle 200"

echo "== barwright, offscreen (800x800: the palette windows open at start-up)"
QT_QPA_PLATFORM=offscreen $ff "$build/barwright" --vs "$build/bench/bare_mainwindow" --text
echo "== barwright, 1280x1024 X display (the palette windows open at start-up)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  $ff "$build/barwright" --vs "$build/bench/bare_mainwindow" --text
echo "== barwright, 1024x720 X display (small screen: the panels, no palette windows)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x720x24" \
  $ff "$build/barwright" --vs "$build/bench/bare_mainwindow" --text
echo "== linkscope, 1280x1024 X display"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  $ff "$build/linkscope" --vs "$build/bench/bare_webview"
