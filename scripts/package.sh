#!/usr/bin/env bash
# Builds the Debian package of the game (build-deb/zelk_VERSION_ARCH.deb): a release build without the
# tests, whose faces are links to the font packages it depends on. Install it with
#   sudo apt-get install ./build-deb/zelk_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# The build needs the packages scripts/setup.sh installs (dpkg-dev among them, for the dependencies).
build_dir=${ZELK_PACKAGE_BUILD_DIR:-build-deb}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELK_BUILD_TESTS=OFF \
  -DZELK_BUILD_BENCH=OFF -DZELK_BUILD_FUZZER=OFF -DZELK_INSTALL_FONT_LINKS=ON
cmake --build "$build_dir" --parallel "${ZELK_JOBS:-$(nproc)}"
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/zelk_*.deb
