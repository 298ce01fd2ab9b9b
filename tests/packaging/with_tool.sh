#!/usr/bin/env bash
# Runs a test that needs a program from outside the project, or skips it (exit
# status 77, which the test's SKIP_RETURN_CODE names) with the package that
# brings the program, so that a build without it says what it left out.
# Usage: with_tool.sh TOOL PACKAGE COMMAND...
set -euo pipefail
tool=$1
package=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian package $package)"
    exit 77
fi
exec "$@"
