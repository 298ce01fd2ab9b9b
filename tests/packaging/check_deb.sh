#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch root
# and checks that a desktop would find the program, its entry, icons and metadata.
set -euo pipefail
build_dir=$1
app_id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb --info "$deb" > "$scratch/info"
dpkg -x "$deb" "$scratch/root"

fail() { echo "FAIL: $*"; exit 1; }
grep -q "Depends:.*libqt6widgets6" "$scratch/info" || fail "Qt dependency not computed"
grep -q "Depends:.*fonts-ipafont-gothic" "$scratch/info" || fail "font package not named"
[[ -x "$scratch/root/usr/bin/velmora" ]] || fail "no /usr/bin/velmora"
desktop="$scratch/root/usr/share/applications/$app_id.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
grep -q "^Icon=$app_id$" "$desktop" || fail "desktop entry names another icon"
grep -q "^Exec=velmora$" "$desktop" || fail "desktop entry starts another program"
[[ -f "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" ]] || fail "no metainfo"
[[ -f "$scratch/root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "no SVG icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$png" ]] || fail "no ${size}px icon"
    file "$png" | grep -q "$size x $size" || fail "${size}px icon has another size"
done
echo "package layout ok: $(basename "$deb")"
