#!/usr/bin/env bash
# Installs the tools a developer may add to the build (not needed by run.sh or test.sh):
# ccache, so that several work trees of the project share their compiled objects.
#   scripts/install-dev-tools.sh
#   export CCACHE_BASEDIR=<folder above the work trees> CCACHE_NOHASHDIR=1
#   cmake ... -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
exec "$(dirname "$0")/install-deps.sh" ccache
