#!/usr/bin/env bash
# Sets everything up, builds and runs every test headless, builds and checks the
# Debian package (scripts/check-package.sh), then the same suite under
# ASan+UBSan and each fuzz target for a minute (scripts/test-sanitizers.sh).
# RODOKAL_PLAIN_ONLY=1 stops after the plain suite, for a quick check while working.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${RODOKAL_BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)"
if [ -z "${RODOKAL_PLAIN_ONLY:-}" ]; then
  "$root/scripts/check-package.sh"
  "$root/scripts/test-sanitizers.sh"
fi
