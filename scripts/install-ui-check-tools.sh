#!/usr/bin/env bash
# Installs the tools for looking at Kelvane's windows as an operator meets them, under a
# window manager on a virtual X display (not needed by run.sh or test.sh, whose window tests
# run on Qt's offscreen platform):
#   Xvfb (virtual display), openbox (window manager), xdotool (clicks and keys),
#   imagemagick (`import -window root` takes a screenshot), x11-utils (xwininfo, xprop).
#   scripts/install-ui-check-tools.sh
#   Xvfb :5 -screen 0 1024x768x24 & DISPLAY=:5 openbox & DISPLAY=:5 ./run.sh
exec "$(dirname "$0")/install-deps.sh" xvfb openbox xdotool imagemagick x11-utils
