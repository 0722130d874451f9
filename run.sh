#!/usr/bin/env bash
# Builds the station and starts the map program Kelvane on the simulated phone.
#   ./run.sh [--headless]
# Installs what is missing (scripts/install-deps.sh), builds Kelvane and the libraries it
# loads in build-run/ (without the tests), prepares the working directory run/ with the
# settings file and the example maps and starts Kelvane there: with its windows when a
# display is there, else (or with --headless) without them. Choose the maps with the "Standard file..." and "Delta file..." buttons (their
# dialogs open in run/maps/std and run/maps/delta) and press "Initialise".
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
# A compiler warning does not stop the run.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTATION_BUILD_TESTS=OFF -DSTATION_WERROR=OFF
cmake --build build-run --target Kelvane

# The working directory: the example maps of the edition All (the program's edition in the
# example settings), one kind of map per folder, and the example settings pointing at them.
mkdir -p run/maps/std run/maps/delta
cp -f examples/maps/oxulan_1_std_all.map run/maps/std/
cp -f examples/maps/oxulan_2_delta.map run/maps/delta/
rm -f run/default.ini  # the program leaves its working copy read-only when the operator quits
sed -e 's|^Stdi = .*|Stdi = maps/std|' -e 's|^Delta = .*|Delta = maps/delta|' examples/default.ini >run/default.ini

cd run
exec ../build-run/bin/Kelvane "$@"
