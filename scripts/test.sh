#!/usr/bin/env bash
# Sets everything up, builds and runs every test headless.
# scripts/test-sanitizers.sh runs the suite again under ASan+UBSan and the fuzz targets.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${RODOKAL_BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)"
