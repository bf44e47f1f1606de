#!/usr/bin/env bash
# Start-up time of Barwright and Linkscope, each beside a bare program built
# the same way: from the start of the process to its first window on the
# screen, the median of RUNS runs (default 9). The four programs take turns,
# run by run, so that a change in the machine's load touches all alike. Runs
# on a virtual X display of its own (xvfb-run), so it needs no desktop.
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

export BENCH_BUILD="$build" BENCH_RUNS="$runs"
xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
  set -euo pipefail
  programs="bare_window=$BENCH_BUILD/bench/bare_mainwindow barwright=$BENCH_BUILD/barwright
            bare_view=$BENCH_BUILD/bench/bare_webview linkscope=$BENCH_BUILD/linkscope"
  for ((i = 1; i <= BENCH_RUNS; i++)); do
    for entry in $programs; do
      ms=$("$BENCH_BUILD/bench/firstwindow" 1 "${entry#*=}" 2>/dev/null | sed -n "s/^median: //p" | cut -d" " -f1)
      echo "${entry%%=*} $ms"
    done
  done
' | tee /dev/stderr | awk -v runs="$runs" '
  { t[$1, ++n[$1]] = $2 }
  function median(name,   i, j, k, v, a) {
    for (i = 1; i <= n[name]; i++) a[i] = t[name, i]
    for (i = 2; i <= n[name]; i++) { v = a[i]; for (j = i - 1; j >= 1 && a[j] > v; j--) a[j + 1] = a[j]; a[j + 1] = v }
    k = int((n[name] + 1) / 2)
    return a[k]
  }
  END {
    bw = median("bare_window"); b = median("barwright"); bv = median("bare_view"); l = median("linkscope")
    printf "\n| program | first window (median of %d) | yardstick | ratio |\n|---|---|---|---|\n", runs
    printf "| barwright | %.0f ms | bare QMainWindow %.0f ms | %.2f× |\n", b, bw, b / bw
    printf "| linkscope | %.0f ms | bare QWebEngineView %.0f ms | %.2f× |\n", l, bv, l / bv
  }'
