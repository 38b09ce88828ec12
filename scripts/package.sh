#!/usr/bin/env bash
# package.sh [OUTPUT_FOLDER]
# Builds the Debian package of the work tree as it is (committed or not) into
# OUTPUT_FOLDER, a new temporary folder when none is given, and prints the
# path of the .deb. The build runs in a copy of the tree, so that nothing it
# makes lands in the repository; missing build dependencies are installed
# with apt-get. RODOKAL_JOBS sets the number of compiler jobs (nproc).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=${1:-$(mktemp -d)}
mkdir -p "$output"
output=$(cd "$output" && pwd)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_install() {
  "${sudo_cmd[@]}" apt-get update -q >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "$@" >&2
}
command -v dpkg-checkbuilddeps >/dev/null || apt_install install -y -q --no-install-recommends dpkg-dev
# The Build-Depends field as one line; apt-get satisfy reads it as written.
build_depends=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                     on && /^[ \t]/ { print; next } { on = 0 }' "$root/debian/control" | tr -s ' \n\t' ' ')
if ! dpkg-checkbuilddeps "$root/debian/control" 2>/dev/null; then
  echo "Installing the build dependencies: $build_depends" >&2
  # dpkg-buildpackage also wants build-essential, which Build-Depends leaves out.
  apt_install satisfy -y -q --no-install-recommends "build-essential, $build_depends"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
tree="$work/rodokal-${version%-*}"
mkdir "$tree"
# The files git knows and those it would add: no build folders, nothing
# ignored. An unpacked tree without git is taken whole but for its builds.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
    | tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  tar -C "$root" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$tree"
fi

# The build's talk goes to stderr: stdout is the .deb's path alone.
(cd "$tree" && dpkg-buildpackage -us -uc -b --jobs-try="${RODOKAL_JOBS:-$(nproc)}") >&2
find "$work" -maxdepth 1 -type f -exec mv -t "$output" {} +
ls "$output/rodokal_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
