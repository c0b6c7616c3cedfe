#!/bin/sh
# Start time of the installed app (the Debian package's /usr/bin/market-client) against the build
# tree's, in one hyperfine run each, as ratios: the command line alone (--version), and a launch to the
# first frame offscreen (--screenshot with no delay) against an address where no server answers.
#   bench/install/installed_start.sh [BUILD_DIR]      (needs hyperfine and the package installed)
set -eu
build=${1:-build}
installed=/usr/bin/market-client
[ -x "$installed" ] || { echo "no $installed: install the package first (scripts/package)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (apt install hyperfine)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bench-bus
first_frame="--server http://127.0.0.1:9 --screenshot $work/shot.png --screenshot-delay 0"

hyperfine -N --warmup 3 --runs 30 -n installed "$installed --version" -n build "$build/app/market-client --version"
# Each on a store of its own, so that neither ever finds the other running.
hyperfine --warmup 2 --runs 15 \
    -n installed "XDG_CONFIG_HOME=$work/installed $installed $first_frame" \
    -n build "XDG_CONFIG_HOME=$work/build $build/app/market-client $first_frame"
