#!/usr/bin/env bash
# Builds the station and starts the map program Kelvane on the simulated phone.
#   ./run.sh                 with a display: the program's window
#                            without one (or with --headless): one initialisation of the
#                            example maps without windows, ending green
#   ./run.sh ARGS...         Kelvane ARGS... (see README.md)
# Installs what is missing (scripts/install-deps.sh), builds the libraries and Kelvane in
# build-run/ (without the tests) and installs them into run/ as a station holds them: the
# program with its panel files and readme.txt in run/, its libraries in run/lib/. Kelvane
# runs from run/, its own folder, so the settings it stores there are the ones it reads at
# the next start. run/default.ini is made from the example settings only when it is missing;
# the example maps go to run/maps/std and run/maps/delta, where the file dialogs open.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
# A compiler warning does not stop the run.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTATION_BUILD_TESTS=OFF \
  -DSTATION_WERROR=OFF -DCMAKE_INSTALL_BINDIR=. -DCMAKE_INSTALL_LIBDIR=lib
cmake --build build-run
for component in Runtime Kelvane; do
  cmake --install build-run --prefix run --component "$component" >/dev/null
done

mkdir -p run/maps/std run/maps/delta
cp -f examples/maps/oxulan_1_std_all.map run/maps/std/
cp -f examples/maps/oxulan_2_delta.map run/maps/delta/
if [ ! -e run/default.ini ]; then
  sed -e 's|^Stdi = .*|Stdi = maps/std|' -e 's|^Delta = .*|Delta = maps/delta|' examples/default.ini >run/default.ini
fi

cd run
has_display() { [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; }
if [ $# -eq 0 ] && has_display; then
  exec ./Kelvane
fi
if [ $# -eq 0 ] || [ "$*" = "--headless" ]; then
  [ $# -eq 0 ] && echo "no display found: one initialisation of the example maps without windows"
  exec ./Kelvane --headless --std maps/std/oxulan_1_std_all.map --delta maps/delta/oxulan_2_delta.map \
    --initialise
fi
exec ./Kelvane "$@"
