#!/usr/bin/env bash
# Builds the Debian package from the build tree into OUT_DIR, for the tests that
# examine it.
set -euo pipefail
build_dir=$1
out_dir=$2
rm -rf "$out_dir"
(cd "$build_dir" && cpack -G DEB -B "$out_dir" >/dev/null)
ls "$out_dir"/*.deb
