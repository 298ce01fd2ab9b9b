#!/usr/bin/env bash
# Fails when what debian/ says of the package drifts from the project's own
# texts, which the build turns into the same forms: the changelog (from NEWS),
# the copyright file (from LICENSE) and the fields of debian/control that the
# build writes to control-fields (maintainer, dependencies, description).
# Usage: check_debian_files.sh DEBIAN_DIR GENERATED_DIR
set -euo pipefail
debian=$1
generated=$2
status=0

same() {
    if ! diff -u --label "$1" --label "made by the build" "$2" "$3"; then
        echo "FAIL: $1 disagrees with the project's texts"
        status=1
    fi
}

# One field with its continuation lines, from the stanza of the package
# velmora, or else from the first stanza (the source package's).
field() {
    awk -v name="$1" '
        BEGIN { RS = ""; FS = "\n" }
        function take(record,    lines, n, i, on, out) {
            n = split(record, lines, "\n")
            for (i = 1; i <= n; i++) {
                if (lines[i] ~ /^#/) continue
                if (index(lines[i], name ":") == 1) { on = 1; out = out lines[i] "\n" }
                else if (on && lines[i] ~ /^[ \t]/) out = out lines[i] "\n"
                else on = 0
            }
            return out
        }
        NR == 1 { first = take($0) }
        /(^|\n)Package: velmora(\n|$)/ { own = take($0) }
        END { printf "%s", own != "" ? own : first }' "$2"
}

same debian/changelog "$debian/changelog" "$generated/changelog"
same debian/copyright "$debian/copyright" "$generated/copyright"
for name in $(grep -o '^[A-Za-z-]*:' "$generated/control-fields" | tr -d :); do
    same "debian/control $name" <(field "$name" "$debian/control") \
        <(field "$name" "$generated/control-fields")
done
if ((status != 0)); then
    echo "The build's forms are in $generated: changelog, copyright, control-fields."
fi
exit $status
