# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by run.sh and test.sh: installs the Debian packages a step needs when they are
# missing. Nothing is fetched from anywhere but the system's own package sources.

# Prints the names among "$@" that dpkg does not have installed.
missing_packages() {
    local name status
    for name in "$@"; do
        status="$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || true)"
        if [[ "$status" != "installed" ]]; then
            printf '%s\n' "$name"
        fi
    done
}

# Installs the missing ones among "$@", as root or through sudo.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    local -a as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Run this script as root, or install sudo, to have them installed." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "==> Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building and starting the calculator needs. qt6-base-dev brings the platform plugins;
# qt6-translations-l10n gives Qt's own buttons their Russian captions; fonts-dejavu-core makes
# sure a Cyrillic font exists on a machine that has no desktop installed. libx11-dev lets the
# program ask the X server for a held key's repeat without a release between.
readonly RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n libgl-dev libx11-dev fonts-dejavu-core
    nlohmann-json3-dev
)

# What the tests, the benchmark, the fuzzer and the clang-format and clang-tidy steps add.
# libclang-rt-14-dev holds libFuzzer and the sanitizer runtimes for clang; clang only recommends
# it. clang-tidy brings run-clang-tidy-14, and clang-format brings clang-format-14, whose
# layout is the one the tree keeps. python3 runs the reference model that the engine is compared
# with. setpriv, which runs the permission cases as an unprivileged user, is in util-linux,
# which every Debian system has. The package check needs CPack's helpers (dpkg-dev for
# dpkg-shlibdeps and dpkg-buildflags, file), readelf (binutils), man and lexgrog (man-db),
# desktop-file-validate, appstreamcli and lintian.
# The accessibility test runs on a virtual X display (xvfb, with xauth for xvfb-run) in a
# session bus of its own (dbus-daemon's dbus-run-session, dbus-bin's dbus-send), where
# at-spi2-core starts the accessibility bus. The desktop-entry launch uses gio
# (libglib2.0-bin) and types its Alt+F4 and Enter with xdotool, which also holds a real Enter
# down for the held-key test and presses Ctrl+V for the clipboard test, in which xclip is the
# other program that owns the clipboard.
# shellcheck disable=SC2034 # used by test.sh
readonly TEST_PACKAGES=(
    "${RUN_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-tidy clang-format
    python3
    dpkg-dev file binutils man-db desktop-file-utils appstream lintian
    xvfb xauth dbus-daemon dbus-bin at-spi2-core
    libglib2.0-bin xdotool xclip
)
