#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that our own names follow the convention of CONTRIBUTING.md
# (.clang-tidy holds it), over every source of src/, tests/ and bench/ in
# the build's compilation database.
# Usage: scripts/check-names.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
    echo "check-names: $db is missing; configure $build first" >&2
    exit 2
fi
command -v clang-tidy >/dev/null || { echo "check-names: clang-tidy is not installed" >&2; exit 2; }
root=$(pwd)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# clang-tidy's parser may not know the newest -std value the compiler takes.
grep -o '"file": *"[^"]*"' "$db" | sed 's/^"file": *"//; s/"$//' | sort -u |
    grep -E "^$root/(src|tests|bench)/" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-std=c++2b 2>/dev/null >"$report" || true
# Qt's generated sources (moc files a test includes) are not ours.
grep -v "_autogen/" "$report" >"$report.ours" || true
mv "$report.ours" "$report"
found=$(grep -c "warning: invalid case style" "$report" || true)
errors=$(grep -c "error:" "$report" || true)
if [ "$errors" -gt 0 ]; then
    grep "error:" "$report" | sort -u | head -20 >&2
    echo "check-names: clang-tidy could not read every source" >&2
    exit 1
fi
if [ "$found" -gt 0 ]; then
    grep "warning: invalid case style" "$report" | sed "s#^$root/##" | sort -u
    echo "check-names: names outside the convention (see CONTRIBUTING.md)" >&2
    exit 1
fi
echo "check-names: every name follows the convention"
