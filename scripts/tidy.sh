#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the root .clang-tidy over every translation unit of a build's
# compile_commands.json, in parallel, and fails on any finding. What Qt generates into the
# build (moc's *_autogen folders, rcc's .rcc) is left out; everything else is checked,
# tests included.
#   scripts/tidy.sh [BUILD_DIR]    default: build/, the dev preset's folder, built already
# TIDY_JOBS sets the number of parallel runs (default: the number of processors).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
jobs="${TIDY_JOBS:-$(nproc)}"
database="$build/compile_commands.json"

if [[ ! -f "$database" ]]; then
    echo "No $database: configure and build first (cmake --preset dev, then" >&2
    echo "cmake --build --preset dev)." >&2
    exit 1
fi

tidy=clang-tidy-14
command -v "$tidy" >/dev/null 2>&1 || tidy=clang-tidy

# The translation units to check, one a line, each once.
mapfile -t units < <(python3 - "$database" <<'PY'
import json, os, sys
generated = ("_autogen" + os.sep, os.sep + ".rcc" + os.sep)
seen = set()
for entry in json.load(open(sys.argv[1], encoding="utf-8")):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path not in seen and not any(part in path for part in generated):
        seen.add(path)
        print(path)
PY
)
if ((${#units[@]} == 0)); then
    echo "$database names no translation unit to check." >&2
    exit 1
fi
echo "clang-tidy over ${#units[@]} translation units, $jobs at a time"

if command -v run-clang-tidy-14 >/dev/null 2>&1; then
    # Its file arguments are patterns; these match exactly the units chosen above.
    mapfile -t patterns < <(printf '%s\n' "${units[@]}" |
        python3 -c 'import re, sys; [print("^" + re.escape(l.rstrip("\n")) + "$") for l in sys.stdin]')
    run-clang-tidy-14 -clang-tidy-binary "$(command -v "$tidy")" -p "$build" -j "$jobs" -quiet \
        "${patterns[@]}"
else
    printf '%s\0' "${units[@]}" | xargs -0 -n 1 -P "$jobs" "$tidy" -p "$build" --quiet
fi
