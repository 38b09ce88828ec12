#!/usr/bin/env bash
# Builds the Debian package in a temporary folder (scripts/package.sh) and
# checks that the program, its menu entry, metainfo, icons and man pages are
# in it where the desktops look for them, and that lintian finds no error.
# scripts/test.sh runs it after the plain suite.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT

deb=$("$root/scripts/package.sh" "$output" | tail -n 1)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
status=0
for path in ./usr/bin/rodokal ./usr/share/rodokal/svatky.txt \
    ./usr/share/applications/cz.rodokal.Rodokal.desktop ./usr/share/metainfo/cz.rodokal.Rodokal.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/cz.rodokal.Rodokal.svg \
    ./usr/share/icons/hicolor/48x48/apps/cz.rodokal.Rodokal.png \
    ./usr/share/man/man1/rodokal.1.gz ./usr/share/man/cs/man1/rodokal.1.gz; do
  grep -qxF "$path" <<<"$contents" || { echo "$deb lacks $path"; status=1; }
done
lintian --fail-on error "$deb" || status=1
exit $status
