#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavrix with the release preset (build/release) and starts the calculator window.
# Arguments are passed on to the program. JOBS caps the parallel build jobs (default: the
# number of processors). Installs the Debian packages it needs when they are missing (as root,
# or through sudo).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

jobs="${JOBS:-$(nproc)}"
if [[ ! "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a number of jobs, 1 or more, not '$jobs'." >&2
    exit 2
fi

ensure_packages "${RUN_PACKAGES[@]}"

# The presets are found in the source folder. The program itself starts in the caller's folder,
# which is where it keeps its settings file.
(cd "$root" && cmake --preset release && cmake --build --preset release -j"$jobs")

program="$root/build/release/bin/tavrix"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
    echo "Built $program, but there is no display to show its window on." >&2
    echo "Start it from a desktop session, or try: $root/build/release/bin/tavrix-calc '2+3*4'" >&2
    exit 1
fi
exec "$program" "$@"
