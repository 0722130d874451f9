#!/usr/bin/env bash
# Installs the tools a developer may add to the build (not needed by run.sh or test.sh):
# ccache, so that several work trees of the project share their compiled objects, and
# clang-format, which formats changed lines by the .clang-format at the top of the tree.
#   scripts/install-dev-tools.sh
#   export CCACHE_BASEDIR=<folder above the work trees> CCACHE_NOHASHDIR=1
#   cmake ... -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
#   git clang-format          (the lines changed since the last commit)
exec "$(dirname "$0")/install-deps.sh" ccache clang-format
