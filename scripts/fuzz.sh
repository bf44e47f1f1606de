#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target (or the ones named) for SECONDS each.
#
#   scripts/fuzz.sh [-b BUILD] SECONDS [TARGET...]
#
# BUILD is a build tree configured with clang (default: build-asan, made by
# .ci/run). Each target grows its own corpus under BUILD/fuzz-corpus/TARGET,
# starting from its seeds. A finding stops that target, is copied into
# tests/fuzz/regressions/TARGET/ (which the tests replay) and makes the
# script exit 1 once every target has run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-asan"
if [ "${1:-}" = "-b" ]; then
  build="$(cd "$2" && pwd)"
  shift 2
fi
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh [-b BUILD] SECONDS [TARGET...]" >&2
  exit 2
fi
seconds="$1"
shift
list="$build/tests/fuzz/targets.txt"
if [ ! -f "$list" ]; then
  echo "fuzz.sh: $build is no configured build tree (no $list)" >&2
  exit 2
fi

failed=()
while read -r target seeds; do
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$target"; then
    continue
  fi
  program="$build/tests/fuzz/fuzz_$target"
  cmake --build "$build" --target "fuzz_$target" >/dev/null
  help="$("$program" -help=1 2>&1 || true)"
  if [[ "$help" != *max_total_time* ]]; then
    echo "fuzz.sh: $program is no libFuzzer program: configure $build with clang" >&2
    exit 2
  fi
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds}s" >&2
  # shellcheck disable=SC2086
  if ! "$program" -max_total_time="$seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" $seeds \
        >"$build/fuzz-findings/$target.log" 2>&1; then
    tail -n 40 "$build/fuzz-findings/$target.log" >&2
    mkdir -p "$here/tests/fuzz/regressions/$target"
    for f in "$findings"/*; do
      [ -f "$f" ] && cp "$f" "$here/tests/fuzz/regressions/$target/"
    done
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units' "$build/fuzz-findings/$target.log" >&2 || true
  fi
done <"$list"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in: ${failed[*]} (inputs copied to tests/fuzz/regressions/)" >&2
  exit 1
fi
echo "fuzz.sh: no findings" >&2
