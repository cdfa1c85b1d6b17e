#!/usr/bin/env bash
# The Debian package builds from the build tree, lists the binary, the desktop
# entry and the icon where the desktop looks for them, depends on Qt, and the
# binary in it runs.
#     deb_test.sh BUILD-DIRECTORY
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack did not build the package: $(cat "$scratch/cpack.log")"
debs=("$scratch"/*.deb)
[[ ${#debs[@]} == 1 && -f "${debs[0]}" ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/covermenu ./usr/share/applications/covermenu.desktop \
  ./usr/share/icons/hicolor/128x128/apps/covermenu.png; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file; it holds:"$'\n'"$contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "libqt6widgets6" <<<"$depends" || fail "the package does not depend on Qt's widgets: '$depends'"

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/covermenu.desktop" ||
  fail "the desktop entry is not valid"
grep -qx 'Exec=covermenu --edit %f' "$scratch/root/usr/share/applications/covermenu.desktop" ||
  fail "the desktop entry has no action that opens a folder in the editor"
[[ "$(identify -format '%w %h' "$scratch/root/usr/share/icons/hicolor/128x128/apps/covermenu.png")" == "128 128" ]] ||
  fail "the icon is not 128 x 128"
version=$("$scratch/root/usr/bin/covermenu" --version)
[[ "$version" == "covermenu $(dpkg-deb -f "$deb" Version)" ]] || fail "the packaged binary says '$version'"
echo "PASS"
