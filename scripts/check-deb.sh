#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and installs it into a clean Debian 12 made for
# the purpose (debootstrap, minbase), without recommended packages, then runs
# it there: both programs' --version, --print-program on a set written by
# hand, and each program's window on a virtual display.
#
#   scripts/check-deb.sh [BUILD]      (root; BUILD defaults to ./build)
#
# Needs network access to deb.debian.org. The root is made under a temporary
# folder and removed at the end.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "check-deb.sh: run as root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >&2

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/barwright_*_*.deb | head -1)"
echo "== package: $(basename "$deb")" >&2

work="$(mktemp -d /tmp/barwright-deb.XXXXXX)"
root="$work/root"
cleanup() {
  for m in proc sys dev; do umount -l "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

echo "== debootstrap bookworm" >&2
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 \
  || { tail -20 "$work/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
cp "$deb" "$root/tmp/"
cp "$here/examples/worked.dat" "$root/tmp/"

echo "== install" >&2
chroot "$root" /bin/bash -euo pipefail -c "
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") xvfb xauth x11-utils >/tmp/install.log 2>&1 \
    || { tail -30 /tmp/install.log; exit 1; }
" >&2

echo "== run" >&2
chroot "$root" /bin/bash -euo pipefail -c '
  mkdir -p /tmp/work && cd /tmp/work
  test "$(barwright --version)" = "barwright '"$(dpkg-deb -f "$deb" Version)"'"
  linkscope --version | grep -q "^linkscope "
  out="$(barwright --print-program std /tmp/worked.dat)"
  test "$out" = ":():Prgm:Custom:Title\"Alg\":Item\"x+y\":Item\"sq\":Title\"Trig\":Item\"sin\":Item\"cos\":EndCustm:CustmOn:EndPrgm"
  # A program file: libtifiles, opened only then, came with the package.
  barwright --export-program zentab /tmp/worked.dat /tmp/work/tb.89p
  barwright --import-program /tmp/work/tb.89p /tmp/work/back.dat >/dev/null
  cmp /tmp/worked.dat /tmp/work/back.dat
  export QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
  xvfb-run -a -s "-screen 0 1280x1024x24" /bin/bash -c "
    barwright & b=\$!
    linkscope & l=\$!
    for i in \$(seq 30); do
      sleep 1
      tree=\$(xwininfo -root -tree)
      if grep -q \"(\\\"barwright\\\" \\\"Barwright\\\")\" <<<\"\$tree\" && grep -q \"(\\\"linkscope\\\" \\\"Linkscope\\\")\" <<<\"\$tree\"; then
        kill \$b \$l; wait \$b \$l || true
        echo \"both windows shown\"
        exit 0
      fi
      kill -0 \$b && kill -0 \$l || { echo \"a program ended before its window showed\" >&2; exit 1; }
    done
    echo \"no window after 30 s\" >&2
    exit 1
  "
' >&2
echo "== the package installs and runs on a clean Debian 12" >&2
