#!/bin/sh
# Runs a command on a private session bus beside its own gnome-keyring-daemon, whose login keyring is
# created and unlocked in a throwaway home: keyring tests never see the member's own keyring, and need
# no desktop session. Exits with the command's status.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/market-keyring.XXXXXX")
trap 'rm -rf "$home"' EXIT INT TERM
mkdir -m 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
       XDG_RUNTIME_DIR="$home/run" MARKET_TEST_KEYRING=1
# A desktop named here would steer QtKeychain away from the secret service (to KWallet on KDE).
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION KDE_SESSION_VERSION
# --unlock reads the password from standard input and creates the login keyring with it when there is
# none. The daemon stays in the foreground so that it can be stopped: it may outlive its bus otherwise.
dbus-run-session -- sh -c '
    printf %s market | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
    daemon=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ]; then
            echo "with_test_keyring: gnome-keyring-daemon did not start" >&2
            kill "$daemon"
            exit 1
        fi
        sleep 0.05
    done
    status=0
    "$@" || status=$?
    # A test that died while holding the daemon stopped would leave the termination pending for ever.
    kill "$daemon"
    kill -CONT "$daemon"
    wait "$daemon" || true
    exit "$status"' keyring "$@"
