#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# run-unprivileged.sh SCRATCH PROGRAM ARGUMENT...
# Runs a GoogleTest program as uid and gid 65534 with no supplementary groups, its TMPDIR in
# SCRATCH, a fresh folder that user owns. Exits 77, which CTest counts as a skip, with the
# reason when the run cannot be made here; fails when a chosen case still skips or when the
# filter chose none.
set -eu

skip() {
    echo "Skipped: $*"
    exit 77
}

scratch=$1
program=$2
shift 2

if [ "$(id -u)" -ne 0 ]; then
    skip "not started as root; the ordinary entries run these cases as uid $(id -u) already"
fi
if ! command -v setpriv >/dev/null 2>&1; then
    skip "setpriv (util-linux) is not installed"
fi

as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
}

if ! as_nobody test -x "$program"; then
    skip "uid 65534 cannot run $program: a folder on its path is closed to other users"
fi
rm -rf "$scratch"
mkdir -p "$scratch"
chown 65534:65534 "$scratch"
if ! as_nobody test -w "$scratch"; then
    rm -rf "$scratch"
    skip "uid 65534 cannot write to $scratch: a folder on its path is closed to other users"
fi

status=0
output=$(TMPDIR=$scratch as_nobody "$program" "$@" 2>&1) || status=$?
printf '%s\n' "$output"
rm -rf "$scratch"

if [ "$status" -ne 0 ]; then
    # Never let a failing program pass for a skip.
    [ "$status" -ne 77 ] || status=1
    exit "$status"
fi
case $output in
*"[  SKIPPED ]"*)
    echo "A case skipped although it ran as uid 65534."
    exit 1
    ;;
*"[==========] 0 tests"*)
    echo "The filter chose no case: $*"
    exit 1
    ;;
esac
