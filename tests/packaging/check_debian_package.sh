#!/usr/bin/env bash
# The Debian package as the README builds it, checked as a Debian developer
# would check it:
#   - the tests of the normal build that need an outside tool run again, and
#     a skip (a tool not installed) fails here;
#   - dpkg-buildpackage builds the source and binary packages twice from a copy
#     of this tree, in different directories, at different times, under another
#     time zone, umask and build profile, and the second time without Debian's
#     own mapping of the build path; every package must come out the same,
#     byte for byte;
#   - so must the files that two plain CMake builds install, with nothing set
#     (no SOURCE_DATE_EPOCH, no flags), in different directories;
#   - the package's layout and hardening, lintian on the .dsc and .changes;
#   - autopkgtest against the package on this machine (the null runner), after
#     which the package is purged and nothing of it may be left.
# Usage: check_debian_package.sh BUILD_DIR [JOBS]
# Builds in a scratch folder, which stays when a check fails, and leaves the
# packages in build-deb/.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
jobs=${2:-$(nproc)}
here=tests/packaging
out=$PWD/build-deb
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX")
# The checks read the tools' words, which a translated locale would change.
export LC_ALL=C.UTF-8

fail() {
    echo "FAIL: $*"
    echo "(the builds and their logs are in $work)"
    exit 1
}
step_start=$SECONDS
step() {
    echo "-- $* (at $((SECONDS - step_start)) s)"
}

step "tests that need an outside tool"
ctest_log=$(mktemp)
trap 'rm -f "$ctest_log"' EXIT
ctest --test-dir "$build" -L outside_tool --no-tests=error --output-on-failure -V \
    >"$ctest_log" 2>&1 || { cat "$ctest_log"; fail "a test of an outside tool failed"; }
grep -E "tests passed|Total Test time" "$ctest_log"
if grep -q -E "\*\*\*Skipped|^[0-9]+: skipped:" "$ctest_log"; then
    grep -E "\*\*\*Skipped|^[0-9]+: skipped:" "$ctest_log"
    fail "a test was skipped: scripts/install-deps.sh must install what it needs"
fi
facts=$build/tests/packaging/package.env
app_id=$(sed -n 's/^app_id=//p' "$facts")
programs=$(sed -n 's/^programs=//p' "$facts")

version=$(dpkg-parsechangelog -S Version)
# The tree as git sees it, uncommitted changes and new files included, without
# what git ignores (build trees, node_modules): what a fresh clone would hold.
copy_tree() {
    local target=$1
    mkdir -p "$target"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [[ -e "$file" ]] && printf '%s\0' "$file"
        done |
        tar --null -T - -cf - | tar -xf - -C "$target"
}
# Builds with the tests left out (the test command has run them), under the
# umask and settings given; the log goes next to the packages.
# Usage: build_package TREE UMASK [NAME=VALUE...]
build_package() {
    local tree=$1 mask=$2
    shift 2
    if ! (cd "$tree" && umask "$mask" &&
        env "$@" DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc) \
        >"$tree.log" 2>&1; then
        tail -n 40 "$tree.log"
        fail "dpkg-buildpackage failed in $tree (log: $tree.log)"
    fi
}

rm -rf "$out"
mkdir -p "$out"
first=$work/first/velmora-$version
second=$work/second/somewhere/else/velmora-$version
step "dpkg-buildpackage in $first"
copy_tree "$first"
build_package "$first" 0022 TZ=UTC
step "dpkg-buildpackage in $second"
copy_tree "$second"
build_package "$second" 0002 TZ=Asia/Tokyo DEB_BUILD_PROFILES=nocheck \
    DEB_CXXFLAGS_STRIP="-ffile-prefix-map=$second=."
step "the two builds compared"
mapfile -t products < <(cd "$work/first" && ls ./*.deb ./*.dsc ./*.tar.*)
((${#products[@]} >= 4)) || fail "expected a source and two binary packages, found: ${products[*]}"
different=0
for product in "${products[@]}"; do
    a=$work/first/$product
    b=$work/second/somewhere/else/$product
    [[ -f "$b" ]] || fail "the second build made no $product"
    if cmp -s "$a" "$b"; then
        echo "same bytes: $(basename "$product")"
        continue
    fi
    different=1
    echo "DIFFERENT: $(basename "$product")"
    if [[ "$product" == *.deb ]]; then
        # File by file, to show where the difference lies.
        for side in a b; do
            mkdir -p "$work/compare/$side"
            dpkg-deb -R "${!side}" "$work/compare/$side/${product##*/}"
            dpkg-deb -c "${!side}" >"$work/compare/$side/${product##*/}.list"
        done
        diff "$work/compare/a/${product##*/}.list" "$work/compare/b/${product##*/}.list" || true
        diff -r -q --no-dereference "$work/compare/a/${product##*/}" "$work/compare/b/${product##*/}" || true
    fi
done
((different == 0)) || fail "the two builds differ"
deb=$work/first/velmora_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb

# The route outside Debian's tools, where nothing sets a date or maps a path.
# Usage: plain_build TREE BUILD_TREE ROOT
plain_build() {
    local tree=$1 binary=$2 root=$3
    copy_tree "$tree"
    if ! (unset SOURCE_DATE_EPOCH &&
        cmake -S "$tree" -B "$binary" -G Ninja -DBUILD_TESTING=OFF -DVELMORA_BUILD_BENCH=OFF &&
        cmake --build "$binary" -j "$jobs" && DESTDIR=$root cmake --install "$binary") \
        >"$root.log" 2>&1; then
        tail -n 40 "$root.log"
        fail "the plain build in $binary failed (log: $root.log)"
    fi
}
step "plain CMake builds in $work/plain-first and $work/plain-second"
# Both build trees beside their sources, as the package's builds have theirs
# inside: where the build tree lies relative to the sources is part of the
# build (Qt's code generators include the sources by relative paths).
plain_build "$work/plain-first/velmora" "$work/plain-first/build" "$work/plain-first/root"
plain_build "$work/plain-second/elsewhere/velmora" "$work/plain-second/elsewhere/build" \
    "$work/plain-second/elsewhere/root"
diff -r -q --no-dereference "$work/plain-first/root" "$work/plain-second/elsewhere/root" ||
    fail "the two plain builds installed different files"
echo "same files: $(find "$work/plain-first/root" -type f | wc -l) installed by each plain build"

step "layout, hardening, lintian"
# shellcheck disable=SC2086 # the list of programs
"$here/check_deb.sh" "$deb" "$app_id" $programs
# shellcheck disable=SC2086
"$here/check_hardening.sh" "$deb" $programs
changes=$(ls "$work"/first/*.changes)
lintian --info --pedantic --display-experimental --fail-on error,warning,info,pedantic \
    "$changes" "${changes%_*.changes}.dsc" || fail "lintian has tags for the packages"
echo "lintian: no tag"

step "autopkgtest on this machine"
bash "$here/run_autopkgtest.sh" "$work/first" "$version" "$out/autopkgtest"

# The packages stay for whoever wants them; the trees that made them go.
find "$work/first" -maxdepth 1 -type f -exec cp -t "$out" {} +
rm -rf "$work"
echo "packages in $out"
step "done"
