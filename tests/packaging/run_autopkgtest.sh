#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) with Debian's autopkgtest on this
# machine: its null runner installs the binary packages here (the program and
# the Python module). Then purges them and checks that the machine is as it was: the same packages in the same
# versions and states, none of the package's files, no apt source or pin of
# autopkgtest's.
# Usage: run_autopkgtest.sh PACKAGE_DIR VERSION OUTPUT_DIR
set -euo pipefail
dir=$1
version=$2
output=$3
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
packages=(velmora python3-velmora)
debs=()
for package in "${packages[@]}"; do
    debs+=("$dir/${package}_${version}_$arch.deb")
done
dsc=$dir/velmora_$version.dsc

fail() {
    echo "FAIL: $*"
    exit 1
}
as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
# Every package dpkg holds as installed or half-installed, with its version and state.
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package} ${Version}\n' |
        awk 'substr($1, 2, 1) != "n"' | sort
}
is_installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)" == ?[^n]* ]]
}
for package in "${packages[@]}"; do
    ! is_installed "$package" ||
        fail "$package is installed on this machine; this check would replace and purge it"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
installed_packages >"$scratch/before"
# Other installs may be running on a shared machine: wait for dpkg's lock.
echo 'DPkg::Lock::Timeout "600";' >"$scratch/apt.conf"
chmod a+rx "$scratch"
chmod a+r "$scratch/apt.conf"

rm -rf "$output"
status=0
as_root env APT_CONFIG="$scratch/apt.conf" \
    autopkgtest --output-dir "$output" "$dsc" "${debs[@]}" -- null >"$scratch/log" 2>&1 || status=$?
if ((status != 0)); then
    tail -n 40 "$scratch/log"
fi
cat "$output/summary" 2>/dev/null || true

installed=()
for package in "${packages[@]}"; do
    if is_installed "$package"; then
        dpkg-query -L "$package" >>"$scratch/files"
        installed+=("$package")
    fi
done
if ((${#installed[@]} > 0)); then
    as_root env APT_CONFIG="$scratch/apt.conf" DEBIAN_FRONTEND=noninteractive \
        apt-get purge -y -qq "${installed[@]}" >/dev/null
fi
installed_packages >"$scratch/after"
left=0
if ! diff "$scratch/before" "$scratch/after"; then
    echo "the packages above changed between before and after"
    left=1
fi
if [[ -f "$scratch/files" ]]; then
    while IFS= read -r file; do
        if [[ -e "$file" && ! -d "$file" ]]; then
            echo "left behind: $file"
            left=1
        fi
    done <"$scratch/files"
fi
for file in /etc/apt/sources.list.d/autopkgtest.list /etc/apt/preferences.d/90autopkgtest; do
    if [[ -e "$file" ]]; then
        echo "left behind: $file"
        left=1
    fi
done
((status == 0)) || fail "autopkgtest failed (status $status; log in $output/log)"
((left == 0)) || fail "the machine is not as it was before autopkgtest"
echo "autopkgtest passed; ${packages[*]} purged, nothing of them left"
