#!/usr/bin/env bash
# Runs Debian's hardening-check on the programs in the Debian package: PIE,
# stack protector, read-only relocations and immediate binding.
# Usage: check_hardening.sh DEB PROGRAM...
#
# Two checks are left out as unreliable here. Fortify is seen only when a call
# copies into a buffer whose size the compiler knows; the programs' few copies
# go to heap memory, so it reports "unprotected" with the flag in force (the
# probe beside this script checks the flag instead). Control-flow protection
# needs the C library's start files to carry it, and Debian 12's do not: no
# program linked there passes, /usr/bin/ls included.
set -euo pipefail
# hardening-check reads readelf's output, which a translated locale would change.
export LC_ALL=C
deb=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch"
for program in "$@"; do
    hardening-check --nofortify --nocfprotection "$scratch/usr/bin/$program"
done
