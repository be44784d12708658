#!/usr/bin/env bash
# Installs the build into a scratch prefix: the binary runs from there and the
# manual page is where man looks for it (and, where groff is, reads cleanly).
#   tests/install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/bin/tavik"
test -f "$prefix/share/man/man1/tavik.1"
"$prefix/bin/tavik" --version | grep -q "^Version: 2.1"
if command -v groff > /dev/null; then
  warnings=$(groff -man -ww -z "$source/doc/tavik.1" 2>&1)
  test -z "$warnings" || { echo "$warnings"; exit 1; }
fi
echo "installed and run from $prefix"
