#!/usr/bin/env bash
# Start-up time of Barwright beside a bare main window with a menu bar and a
# line of text: whole runs from the start of the process to the end of its
# first paint (the probe quits right after it), the median of RUNS runs
# (default 15) each. Offscreen unless QT_QPA_PLATFORM says otherwise.
#   bench/startup.sh [RUNS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-15}"
build="$here/build"
cmake --build "$build" -j2 --target startup_probe >&2
probe="$build/bench/startup_probe"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# Barwright starts in a working folder with its data files, as run.sh does.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for f in "$here"/data/* "$here"/examples/*.dat; do
  [ -e "$f" ] && cp "$f" "$work/"
done
cd "$work"

# Median wall time in milliseconds of RUNS runs of `probe MODE`; the two
# modes take turns so that a busy moment of the machine hits both alike.
declare -A times
"$probe" bare >/dev/null 2>&1 || true  # the libraries into the page cache
"$probe" barwright >/dev/null 2>&1 || true
for ((i = 0; i < runs; i++)); do
  for mode in bare barwright; do
    start=$(date +%s%N)
    "$probe" "$mode" >/dev/null 2>&1
    end=$(date +%s%N)
    times[$mode]+="$(( (end - start) / 1000 )) "
  done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1000 }'; }
bare=$(echo "${times[bare]}" | median)
barwright=$(echo "${times[barwright]}" | median)
echo "| program | first paint (median of $runs, $QT_QPA_PLATFORM) | yardstick | ratio |"
echo "|---|---|---|---|"
awk -v a="$barwright" -v b="$bare" \
  'BEGIN { printf "| barwright | %.1f ms | bare window, menu bar and a line of text: %.1f ms | %.2f× |\n", a, b, a / b }'
