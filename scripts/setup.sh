#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds Rodokal into build/.
# Sourced by run.sh and test.sh; usable on its own. RODOKAL_TARGET builds that
# target alone; RODOKAL_QUIET=1 shows cmake's output only when a step fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${RODOKAL_BUILD_DIR:-$root/build}"

packages=(build-essential cmake qt6-base-dev libqt6sql6-sqlite libqt6svg6 qt6-multimedia-dev qt6-translations-l10n
          libgl-dev libbenchmark-dev pkg-config libical-dev python3-icalendar python3-vobject
          libicu-dev desktop-file-utils appstream dbus-daemon ninja-build clang libclang-rt-14-dev ccache
          debhelper dpkg-dev fakeroot lintian poppler-utils radicale openssl qtkeychain-qt6-dev gnome-keyring
          xandikos)
# One dpkg-query for all: a process per package made up most of a start's wait.
status=$'\n'$(dpkg-query -W -f='${Package}=${Status}\n' "${packages[@]}" 2>/dev/null || true)$'\n'
missing=()
for p in "${packages[@]}"; do
  [[ $status == *$'\n'"$p=install ok installed"$'\n'* ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

quietly() {
  if [ -n "${RODOKAL_QUIET:-}" ]; then
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
  else
    "$@"
  fi
}
# A generated tree configures itself again when a CMakeLists.txt changes. Ninja
# finds that nothing changed in a fraction of a second, make takes seconds.
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; }; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
quietly cmake --build "$build" -j"$(nproc)" ${RODOKAL_TARGET:+--target "$RODOKAL_TARGET"}
