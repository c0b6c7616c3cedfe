#!/bin/sh
# Runs a command as on a desktop with a dark GTK theme: Qt's GTK platform theme, which needs an X
# display for GTK (the app itself may still draw offscreen), with Adwaita's dark variant.
set -eu
exec xvfb-run -a env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$@"
