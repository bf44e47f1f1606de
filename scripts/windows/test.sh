#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows build under Wine (Debian's wine64) on a virtual display:
#   - the core's GoogleTest suite and the About rules, built as .exe;
#   - barwright.exe from the zip: --print-program and --export-program give
#     the same bytes as the Linux build, on the example sets and on sets
#     made here that hold every calculator byte; --import-program reads what
#     the Linux build printed and exported back into the same .dat files;
#   - the real window (a Qt Test program on the windows platform): a set
#     opened and its program shown, Save As refusing the names Windows
#     reserves and writing sets whole, Help > Online Help / Linkscope
#     opening the start page in the browser;
#   - the About box's System Info over Wine's registry, set with `wine reg`
#     for each case: the value it reads and the program it starts;
#   - barwright.exe from the zip started as a user would, with a screenshot.
# Usage: scripts/windows/test.sh [WINDOWS_BUILD [LINUX_BUILD]]
#   (defaults: build-windows, made here with scripts/windows/build.sh --tests;
#   build, whose barwright is built here when missing)
# Prints one line per check and closes with "N passed, N failed".
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# Absolute: the programs run from folders of their own.
wbuild="$(realpath -m "${1:-$here/build-windows}")"
lbuild="$(realpath -m "${2:-$here/build}")"
host=x86_64-w64-mingw32
say() { echo "windows-test: $*" >&2; }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
need=()
command -v wine64 >/dev/null || command -v wine >/dev/null || need+=(wine64 wine)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v unzip >/dev/null || need+=(unzip)
command -v import >/dev/null || need+=(imagemagick)
command -v xwininfo >/dev/null || need+=(x11-utils)
if [ ${#need[@]} -gt 0 ]; then
  say "installing ${need[*]}"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >&2
fi
wine=wine
command -v wine >/dev/null || wine=wine64

set -e
zip="$("$here/scripts/windows/build.sh" --tests "$wbuild")"
deps="$("$here/scripts/windows/build-deps.sh" --print-dir)"
if [ ! -x "$lbuild/barwright" ]; then
  [ -f "$lbuild/CMakeCache.txt" ] || cmake -S "$here" -B "$lbuild" -G Ninja >&2
  cmake --build "$lbuild" --target barwright >&2
fi
set +e

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

tmp="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  WINEPREFIX="$tmp/prefix" wineserver -k 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# ---- Wine and a display of their own ----
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
display=""
for n in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || { echo "FAIL no virtual display could be started"; exit 1; }
export DISPLAY="$display"
say "a fresh Wine prefix (takes a while)"
$wine wineboot -i >/dev/null 2>&1
wineserver -w

# The zip as a user gets it.
unzip -q "$zip" -d "$tmp/unzipped"
app="$(ls -d "$tmp/unzipped"/barwright-*)"
# The test programs find the same DLLs in the build's folders.
winpath() { $wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }
export WINEPATH="$(winpath "$deps/qt/bin");$(winpath "$deps/prefix/bin");$(winpath "/usr/$host/lib");$(winpath "$(ls -d /usr/lib/gcc/$host/*-posix | head -n1)")"
export QT_PLUGIN_PATH="$(winpath "$deps/qt/plugins")"

run_exe() {  # name, log, command...
  local name="$1" log="$2"
  shift 2
  if (cd "$tmp" && timeout 600 "$@") >"$log" 2>&1; then
    pass "$name"
  else
    fail "$name (exit $?); the end of $log:"
    tail -n 30 "$log"
  fi
}

# ---- the suites built as .exe ----
for suite in core_tests windows_about_core_tests; do
  exe="$(find "$wbuild" -name "$suite.exe" | head -n1)"
  run_exe "$suite.exe under Wine" "$tmp/$suite.log" $wine "$exe"
  grep -E '^\[  (PASSED|FAILED)  \]' "$tmp/$suite.log" | sed "s/^/    $suite: /"
done

# ---- the command line: the same bytes as on Linux ----
sets=("$here"/examples/*.dat)
# A set whose titles and items hold every byte a menu set may hold.
python3 - "$tmp/sets" <<'PY'
import sys, os
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
allbytes = bytes(b for b in range(0x20, 0x100) if b not in (0x22, 0x7f))
lines = []
for m in range(8):
    chunk = allbytes[m * 27:(m + 1) * 27]
    lines.append(b'"' + chunk[:8] + b'"')
    for i in range(8):
        lines.append(b'"' + chunk[i * 3:i * 3 + 6] + b'"')
        lines.append(b'"' + chunk[::-1][:10] + b'"')
open(os.path.join(out, "allbytes.dat"), "wb").write(b"\r\n".join(lines) + b"\r\n")
open(os.path.join(out, "empty.dat"), "wb").write(b"")
PY
sets+=("$tmp/sets/allbytes.dat" "$tmp/sets/empty.dat")
cli_ok=0
cli_bad=0
import_ok=0
import_bad=0
import_refused=0
for set in "${sets[@]}"; do
  for kind in zentab std eqw; do
    "$lbuild/barwright" --print-program "$kind" "$set" >"$tmp/linux.out" 2>/dev/null
    (cd "$tmp" && $wine "$app/barwright.exe" --print-program "$kind" "$(winpath "$set")") >"$tmp/windows.out" 2>"$tmp/windows.err"
    if cmp -s "$tmp/linux.out" "$tmp/windows.out" && [ -s "$tmp/linux.out" ]; then
      cli_ok=$((cli_ok + 1))
    else
      cli_bad=$((cli_bad + 1))
      echo "    differs: --print-program $kind $(basename "$set") ($(wc -c <"$tmp/linux.out") vs $(wc -c <"$tmp/windows.out") bytes) $(head -c 200 "$tmp/windows.err")"
    fi
    for ext in 89p 9xp v2p; do
      rm -f "$tmp/linux.$ext" "$tmp/windows.$ext"
      "$lbuild/barwright" --export-program "$kind" "$set" "$tmp/linux.$ext" --name tb >/dev/null 2>&1
      (cd "$tmp" && $wine "$app/barwright.exe" --export-program "$kind" "$(winpath "$set")" "windows.$ext" --name tb) \
        >"$tmp/windows.err" 2>&1
      if [ -s "$tmp/linux.$ext" ] && cmp -s "$tmp/linux.$ext" "$tmp/windows.$ext"; then
        cli_ok=$((cli_ok + 1))
      else
        cli_bad=$((cli_bad + 1))
        echo "    differs: --export-program $kind $(basename "$set") .$ext: $(head -c 200 "$tmp/windows.err")"
      fi
    done
    # The program read back: each file the Linux build wrote above (the
    # printed text and the three program files), imported by both builds.
    # Each build reads the file under the same name in a folder of its own,
    # so that their messages may be compared.
    cp "$tmp/linux.out" "$tmp/linux.txt"
    for ext in txt 89p 9xp v2p; do
      rm -rf "$tmp/import-linux" "$tmp/import-windows"
      mkdir "$tmp/import-linux" "$tmp/import-windows"
      cp "$tmp/linux.$ext" "$tmp/import-linux/program.$ext"
      cp "$tmp/linux.$ext" "$tmp/import-windows/program.$ext"
      (cd "$tmp/import-linux" && "$lbuild/barwright" --import-program "program.$ext" set.dat) >/dev/null 2>"$tmp/linux.err"
      linux_status=$?
      (cd "$tmp/import-windows" && $wine "$app/barwright.exe" --import-program "program.$ext" set.dat) \
        >/dev/null 2>"$tmp/windows.err"
      windows_status=$?
      # A program both refuse counts when the reason is the same and
      # neither writes a file.
      if [ -e "$tmp/import-linux/set.dat" ]; then
        cmp -s "$tmp/import-linux/set.dat" "$tmp/import-windows/set.dat"
      else
        [ ! -e "$tmp/import-windows/set.dat" ]
      fi
      same=$?
      if [ $same -eq 0 ] && [ $linux_status -eq $windows_status ] && diff -q <(tr -d '\r' <"$tmp/windows.err") "$tmp/linux.err" >/dev/null; then
        import_ok=$((import_ok + 1))
        [ -e "$tmp/import-linux/set.dat" ] || import_refused=$((import_refused + 1))
      else
        import_bad=$((import_bad + 1))
        echo "    differs: --import-program of $(basename "$set")'s $kind program (.$ext): exit $linux_status vs" \
          "$windows_status; $(head -c 200 "$tmp/windows.err")"
      fi
    done
  done
done
if [ $cli_bad -eq 0 ]; then
  pass "barwright.exe --print-program and --export-program: $cli_ok outputs byte-identical to Linux (${#sets[@]} sets)"
else
  fail "barwright.exe command line: $cli_bad of $((cli_ok + cli_bad)) outputs differ from Linux"
fi
if [ $import_bad -eq 0 ]; then
  pass "barwright.exe --import-program: $import_ok programs read back as Linux reads them, $import_refused of them" \
    "refused by both for the same reason, the rest into byte-identical sets (the printed text and the three" \
    "program files of each set and kind)"
else
  fail "barwright.exe --import-program: $import_bad of $((import_ok + import_bad)) sets read back differ from Linux's"
fi

# ---- the real window ----
gui="$(find "$wbuild" -name windows_gui_test.exe | head -n1)"
export QT_QPA_PLATFORM=windows
export BARWRIGHT_TEST_EXAMPLES="$(winpath "$here/examples")"
# Qt Test writes its report to a file: under Wine its standard output may be
# lost.
qt_test() {  # name, log, functions...
  local name="$1" log="$2"
  shift 2
  rm -f "$log"
  if (cd "$tmp" && timeout 900 $wine "$gui" -o "$(winpath "$log"),txt" "$@") >"$log.wine" 2>&1; then
    pass "$name"
  else
    fail "$name:"
    grep -E '^(FAIL|XPASS|QFATAL)|failure location' "$log" | sed 's/^/    /'
    [ -s "$log" ] || tail -n 20 "$log.wine"
  fi
  grep -E '^Totals:' "$log" | sed 's/^/    /'
}
qt_test "the window under Wine: a set opened, Save As names, sets saved whole, Online Help" "$tmp/gui.txt" \
  anOpenedSetShowsItsProgram saveAsRefusesNamesWindowsReserves saveAsWritesTheWholeSetAndReplacesItWhole \
  onlineHelpOpensTheStartPageInTheBrowser

# ---- the About box over Wine's registry ----
msinfo='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/bwtest/folder" "$drive_c/bwtest/empty"
marker="$(find "$wbuild" -name windows_marker.exe | head -n1)"
cp "$marker" "$drive_c/bwtest/msinfo.exe"
cp "$marker" "$drive_c/bwtest/folder/MSINFO32.EXE"
registry_case() {  # name, PATH value or "", MSINFO folder or "", expected start or ""
  local name="$1" path="$2" folder="$3" starts="$4"
  $wine reg delete "$msinfo" /f >/dev/null 2>&1
  $wine reg delete "$location" /f >/dev/null 2>&1
  [ -n "$path" ] && $wine reg add "$msinfo" /v PATH /t REG_SZ /d "$path" /f >/dev/null 2>&1
  [ -n "$folder" ] && $wine reg add "$location" /v MSINFO /t REG_SZ /d "$folder" /f >/dev/null 2>&1
  wineserver -w
  rm -f "$drive_c"/bwtest/*.started "$drive_c"/bwtest/folder/*.started
  BARWRIGHT_TEST_REGISTRY=1 BARWRIGHT_TEST_MSINFO="$path" BARWRIGHT_TEST_STARTS="$starts" \
    qt_test "About > System Info: $name" "$tmp/about.txt" \
    registryValueReadsAsItWasStored systemInfoStartsWhatTheRegistryNames
}
registry_case "no registry values: the message" "" "" ""
registry_case "PATH names a program: it starts" 'C:\bwtest\msinfo.exe' "" 'C:\bwtest\msinfo.exe'
registry_case "PATH names a missing file: the message" 'C:\bwtest\missing.exe' 'C:\bwtest\folder' ""
registry_case "MSINFO folder with MSINFO32.EXE: it starts" "" 'C:\bwtest\folder' 'C:\bwtest\folder\MSINFO32.EXE'
registry_case "MSINFO folder without MSINFO32.EXE: the message" "" 'C:\bwtest\empty' ""

# ---- barwright.exe from the zip, started as a user would ----
mkdir -p "$tmp/user"
cp "$here/examples/calculus.dat" "$tmp/user/"
(cd "$tmp/user" && exec $wine "$app/barwright.exe") >"$tmp/user.log" 2>&1 &
started=$!
found=""
for _ in $(seq 1 60); do
  sleep 1
  if xwininfo -root -tree 2>/dev/null | grep -q '"Barwright"'; then
    found=yes
    break
  fi
done
sleep 2
shot="$wbuild/windows-barwright.png"
import -window root "$shot" 2>/dev/null
if [ -n "$found" ]; then
  pass "barwright.exe from the zip shows its window \"Barwright\" (screenshot: $shot)"
else
  fail "barwright.exe from the zip showed no window within 60 s; $(tail -n 5 "$tmp/user.log")"
fi
kill "$started" 2>/dev/null
wineserver -k 2>/dev/null

echo "Windows (Wine): $passed passed, $failed failed"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
