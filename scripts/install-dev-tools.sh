#!/usr/bin/env bash
# Installs the tools a developer may add to the build (not needed by run.sh or test.sh):
# ccache, so that several work trees of the project share their compiled objects.
#   scripts/install-dev-tools.sh
#   export CCACHE_BASEDIR=<folder above the work trees> CCACHE_NOHASHDIR=1
#   cmake ... -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
set -euo pipefail

packages=(ccache)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
