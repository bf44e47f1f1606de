#!/usr/bin/env bash
# Start-up time of Barwright and Linkscope, each beside a bare program built
# the same way: from the start of the process to its first window on the
# screen, the median of RUNS runs (default 9). Runs on a virtual X display of
# its own (xvfb-run), so it needs no desktop.
#   bench/startup.sh [RUNS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-9}"
"$here/scripts/setup.sh"
build="$here/build"
cmake --build "$build" -j2 --target barwright linkscope bare_mainwindow bare_webview firstwindow >&2

if [ "$(id -u)" -eq 0 ]; then
  # The web engine does not run as root inside its sandbox.
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
fi
unset QT_QPA_PLATFORM

# Barwright starts in a working folder with its data files, as run.sh does.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for f in "$here"/data/* "$here"/examples/*.dat; do
  [ -e "$f" ] && cp "$f" "$work/"
done
cd "$work"

median() { "$build/bench/firstwindow" "$runs" "$@" | tee /dev/stderr | sed -n 's/^median: //p' | cut -d' ' -f1; }

xvfb-run -a -s "-screen 0 1920x1200x24" bash -c "$(declare -f median); build='$build'; runs='$runs'; set -e
  bare_window=\$(median '$build/bench/bare_mainwindow')
  barwright=\$(median '$build/barwright')
  bare_view=\$(median '$build/bench/bare_webview')
  linkscope=\$(median '$build/linkscope')
  echo
  echo '| program | first window (median of $runs) | yardstick | ratio |'
  echo '|---|---|---|---|'
  awk -v a=\"\$barwright\" -v b=\"\$bare_window\" 'BEGIN { printf \"| barwright | %.0f ms | bare QMainWindow %.0f ms | %.2f× |\\n\", a, b, a / b }'
  awk -v a=\"\$linkscope\" -v b=\"\$bare_view\" 'BEGIN { printf \"| linkscope | %.0f ms | bare QWebEngineView %.0f ms | %.2f× |\\n\", a, b, a / b }'
"
