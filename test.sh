#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test.
#   ./test.sh [build-dir] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${1:-build}
shift || true

scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
