#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as .clang-format says,
# and names the files that are not (clang-format -i FILE formats one). The
# version is Debian 12's, 14: others place some constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
    echo "clang-format is not installed (package clang-format)" >&2
    exit 1
fi
if ! "$format" --version | grep -q 'version 14\.'; then
    echo "$format is not clang-format 14: $("$format" --version)" >&2
    exit 1
fi

# The tracked files and the new ones not ignored (build trees and Node's modules are).
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
    while read -r file; do [[ -f "$file" ]] && echo "$file"; done)
if ! "$format" --dry-run -Werror "${files[@]}" 2>/dev/null; then
    echo "Not formatted as .clang-format says:" >&2
    for file in "${files[@]}"; do
        "$format" --dry-run -Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
    done
    exit 1
fi
echo "${#files[@]} C++ files formatted"
