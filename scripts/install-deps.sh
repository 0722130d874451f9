#!/usr/bin/env bash
# Installs the Debian packages that building and testing the station need, when missing,
# and any further packages named as arguments.
#   scripts/install-deps.sh [package...]
set -euo pipefail

packages=(
  cmake ninja-build g++ lld pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev libspdlog-dev
  qt6-base-dev qt6-base-private-dev fonts-dejavu-core
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
