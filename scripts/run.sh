#!/usr/bin/env bash
# Sets everything up and starts Rodokal in the user's working folder.
# The program opens its files in the current directory, so it runs in
# $XDG_DATA_HOME/rodokal (or ~/.local/share/rodokal); the delivered files are
# copied there when missing; database.dat and rodokal.kfg are never touched.
# Only the program is built, and once the tree has been configured the build
# speaks only when it fails, so that a second start is quick and quiet.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${RODOKAL_BUILD_DIR:-$root/build}"
quiet=
[ ! -f "$build/CMakeCache.txt" ] || quiet=1
RODOKAL_TARGET=rodokal RODOKAL_QUIET=$quiet "$root/scripts/setup.sh"

work="${XDG_DATA_HOME:-$HOME/.local/share}/rodokal"
mkdir -p "$work"
for f in svatky.txt rodokal.txt selected.wav; do
  [ -e "$work/$f" ] || cp "$root/data/$f" "$work/$f"
done
cd "$work"
exec "$build/src/rodokal" "$@"
