#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds Rodokal into build/.
# Sourced by run.sh and test.sh; usable on its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${RODOKAL_BUILD_DIR:-$root/build}"

packages=(build-essential cmake qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
          libgl-dev libbenchmark-dev pkg-config libical-dev python3-icalendar python3-vobject
          desktop-file-utils appstream clang libclang-rt-14-dev ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

# ccache keeps the three builds of test.sh (plain, sanitized, fuzzing) quick from the second run on.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j"$(nproc)"
