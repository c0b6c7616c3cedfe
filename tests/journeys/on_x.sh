#!/bin/sh
# Runs a command on an X server of its own (Xvfb) with Qt drawing there: only a real window system hands
# an address on to a desktop program (xdg-open), which offscreen Qt never does.
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
