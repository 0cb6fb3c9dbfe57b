#!/usr/bin/env bash
# Builds Tavrix and starts the calculator window. Arguments are passed on to the program.
# Installs the Debian packages it needs when they are missing (as root, or through sudo).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

ensure_packages "${RUN_PACKAGES[@]}"

build="$root/build"
# The same folder as scripts/test.sh uses; every option is given so that neither run
# inherits the other's choices from the cache.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DTAVRIX_BUILD_GUI=ON -DTAVRIX_BUILD_BENCH=OFF -DTAVRIX_BUILD_FUZZ=OFF \
    -DTAVRIX_SANITIZE=
cmake --build "$build" -j"$(nproc)"

if [[ -x "$build/bin/tavrix" ]]; then
    if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
        echo "Built $build/bin/tavrix, but there is no display to show its window on." >&2
        echo "Start it from a desktop session, or try: $build/bin/tavrix-calc '2+3*4'" >&2
        exit 1
    fi
    exec "$build/bin/tavrix" "$@"
fi

# Until the window is built, the engine is there from the command line.
echo "The window is not built yet; here is the command-line calculator:"
exec "$build/bin/tavrix-calc" --help
