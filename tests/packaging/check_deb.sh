#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root and checks that a desktop would
# find the programs, their manual pages, entry, icons and metadata, that the
# copyright file and changelog are where Debian keeps them, and that the
# installed programs are built as Debian builds them.
# Usage: check_deb.sh DEB APP_ID PROGRAM...
set -euo pipefail
# The checks read readelf's output, which a translated locale would change.
export LC_ALL=C
deb=$1
app_id=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

dpkg-deb --info "$deb" > "$scratch/info"
dpkg -x "$deb" "$scratch/root"
root=$scratch/root

fail() { echo "FAIL: $*"; exit 1; }
grep -q "Depends:.*libqt6widgets6" "$scratch/info" || fail "Qt dependency not computed"
grep -q "Depends:.*fonts-vlgothic | fonts-ipafont-gothic | fonts-noto-cjk" "$scratch/info" ||
    fail "font packages not named in the window's order"
grep -q "Depends:.*qt6-translations-l10n" "$scratch/info" || fail "Qt's translation not named"
for program in "$@"; do
    binary=$root/usr/bin/$program
    [[ -x "$binary" ]] || fail "no /usr/bin/$program"
    [[ -f "$root/usr/share/man/man1/$program.1.gz" ]] || fail "no manual page for $program"
    # A runpath would let a library planted beside the program load in its place.
    ! grep -q -E "RPATH|RUNPATH" <<<"$(readelf -d "$binary")" || fail "$program has a runpath"
    ! grep -q -F " .comment " <<<"$(readelf -S -W "$binary")" || fail "$program keeps its .comment section"
done
desktop="$root/usr/share/applications/$app_id.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
grep -q "^Icon=$app_id$" "$desktop" || fail "desktop entry names another icon"
grep -q "^Exec=velmora$" "$desktop" || fail "desktop entry starts another program"
[[ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ]] || fail "no metainfo"
[[ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "no SVG icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$png" ]] || fail "no ${size}px icon"
    file "$png" | grep -q "$size x $size" || fail "${size}px icon has another size"
done
for doc in copyright changelog.gz; do
    [[ -f "$root/usr/share/doc/velmora/$doc" ]] || fail "no /usr/share/doc/velmora/$doc"
done
echo "package layout ok: $(basename "$deb")"
