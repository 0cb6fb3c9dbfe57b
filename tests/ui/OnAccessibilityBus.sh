#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a screen reader meets the window: on a virtual X display
# (xvfb-run), in a session bus of its own (dbus-run-session), with the screen-reader flag set
# on that bus, which starts the accessibility bus through at-spi-bus-launcher. The offscreen
# platform has no accessibility at all. Exits 77, which CTest counts as skipped, when one of
# the tools is missing (scripts/packages.sh installs them with the test packages).
set -eu

if [ -z "${TAVRIX_ON_ACCESSIBILITY_BUS:-}" ]; then
    for tool in xvfb-run xauth dbus-run-session dbus-send; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is missing, so the accessibility test cannot run" >&2
            exit 77
        fi
    done
    runtime="$(mktemp -d)"
    trap 'rm -rf "$runtime"' EXIT
    XDG_RUNTIME_DIR="$runtime" TAVRIX_ON_ACCESSIBILITY_BUS=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
    exit 0
fi

# Inside the session bus.
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null; then
    echo "no accessibility bus (at-spi2-core), so the accessibility test cannot run" >&2
    exit 77
fi
QT_QPA_PLATFORM=xcb exec "$@"
