#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# DesktopLaunch.sh BUILD_DIR DESKTOP_ID
# Starts the program as a desktop's menu does: installs the build into a temporary prefix and
# launches its desktop entry with `gio launch` on a virtual X display, with the home folder in
# one temporary folder, XDG_CONFIG_HOME in another and the working directory in a third. The
# window is closed with Alt+F4 and "Да"; Tavrix.ini must then lie in the user's configuration
# folder, whose new folders are 0700, and nowhere else. Once with XDG_CONFIG_HOME absolute,
# once empty and once relative, which both mean ~/.config. Exits 77, which CTest counts as a
# skip, when a tool is missing (scripts/packages.sh installs them with the test packages).
set -eu

build=$1
id=$2

if [ -z "${TAVRIX_ON_VIRTUAL_DISPLAY:-}" ]; then
    for tool in xvfb-run xauth gio xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is missing, so the desktop launch cannot be tried" >&2
            exit 77
        fi
    done
    TAVRIX_ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" --component tavrix >/dev/null
entry="$prefix/share/applications/$id.desktop"

fail() {
    echo "desktop launch, $case: $*" >&2
    exit 1
}

mode_of() { stat -c %a "$1"; }

# One launch: $1 names the case, $2 is XDG_CONFIG_HOME ("" for empty, "ABSOLUTE" for a folder
# of its own), $3 where the file must end up, relative to the home folder or to that folder.
launch() {
    case=$1
    home="$(mktemp -d "$scratch/home.XXXXXX")"
    config="$(mktemp -d "$scratch/config.XXXXXX")"
    here="$(mktemp -d "$scratch/here.XXXXXX")"
    xdg=$2
    settings="$home/$3"
    made_parent=yes
    if [ "$xdg" = ABSOLUTE ]; then
        xdg=$config
        settings="$config/$3"
        # A folder that is there already keeps its mode.
        chmod 0751 "$config"
        made_parent=no
    fi
    (cd "$here" && HOME=$home XDG_CONFIG_HOME=$xdg XDG_RUNTIME_DIR=$scratch \
        PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=xcb gio launch "$entry")
    window="$(timeout 30 xdotool search --sync --class tavrix | head -n 1)" ||
        fail "no window appeared"
    pid="$(xdotool getwindowpid "$window")"
    xdotool windowfocus --sync "$window" sleep 0.3 key alt+F4
    question="$(timeout 10 xdotool search --sync --name '^Запрос$' | head -n 1)" ||
        fail "Alt+F4 asked nothing"
    # The answer goes to the box as a typed key does; "Да" is its default button.
    xdotool windowfocus --sync "$question" sleep 0.3 key Return
    waited=0
    while kill -0 "$pid" 2>/dev/null; do
        [ "$waited" -lt 100 ] || fail "the program did not end after Да"
        sleep 0.1
        waited=$((waited + 1))
    done

    [ "$(od -An -tx1 "$settings" 2>/dev/null | tr -d ' \n')" = 2030200d0a ] ||
        fail "$settings does not hold the five bytes of the option off"
    [ "$(mode_of "$(dirname "$settings")")" = 700 ] || fail "the tavrix folder is not 0700"
    if [ "$made_parent" = yes ]; then
        [ "$(mode_of "$(dirname "$(dirname "$settings")")")" = 700 ] ||
            fail "the configuration folder made for it is not 0700"
    else
        [ "$(mode_of "$config")" = 751 ] || fail "the existing configuration folder changed its mode"
    fi
    left="$(find "$home" "$config" "$here" -name 'Tavrix.ini*' | sort)"
    [ "$left" = "$settings" ] || fail "Tavrix.ini is not in the configuration folder alone: $left"
    [ -z "$(ls -A "$here")" ] || fail "the working directory gained: $(ls -A "$here")"
    echo "desktop launch, $case: $settings, folders 0700, nothing in the home or working folder"
}

launch "XDG_CONFIG_HOME absolute" ABSOLUTE tavrix/Tavrix.ini
launch "XDG_CONFIG_HOME empty" "" .config/tavrix/Tavrix.ini
launch "XDG_CONFIG_HOME relative" relative/cfg .config/tavrix/Tavrix.ini
