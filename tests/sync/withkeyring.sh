#!/bin/sh
# Runs a test with a keyring of its own: a private session bus, an unlocked
# gnome-keyring serving the Secret Service, and a temporary HOME and XDG
# folders, so that no test reads or changes the user's keyring. The daemon
# is unlocked before the test's first request, else QtKeychain waits ~25 s.
set -e
home=$(mktemp -d)
cleanup() { rm -rf "$home"; }
trap cleanup EXIT
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/run"
status=0
dbus-run-session -- sh -c 'printf rodokal | gnome-keyring-daemon --unlock --components=secrets >/dev/null; "$@"' \
    sh "$@" || status=$?
exit $status
