#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds everything.
# Arguments are passed to cmake's configure step (scripts/test.sh turns on warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev
  nlohmann-json3-dev libcurl4-openssl-dev libnotify-dev libstb-dev fonts-noto-cjk fonts-noto-core imagemagick
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 python3-aiosmtpd dbus-daemon python3-dbus python3-gi clang libclang-rt-14-dev dpkg-dev strace desktop-file-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

build_dir=${ZELK_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
