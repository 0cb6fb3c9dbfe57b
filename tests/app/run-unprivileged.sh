#!/bin/sh
# Runs a test program as uid and gid 65534, which permissions stop as they stop a user (root is
# never refused), with a temporary folder that user owns:
#   run-unprivileged.sh TEMP_FOLDER PROGRAM [ARGUMENT...]
# Exits 77, which CTest counts as skipped, with the reason, when that cannot be done here.
set -eu

skip=77
temp="$1"
program="$2"
shift 2

as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
}

if [ "$(id -u)" != 0 ]; then
    echo "skipped: only root can run the test as uid 65534"
    exit "$skip"
fi
if ! command -v setpriv >/dev/null 2>&1; then
    echo "skipped: setpriv (util-linux) is not installed"
    exit "$skip"
fi
if ! as_nobody test -x "$program"; then
    echo "skipped: uid 65534 cannot run $program (a folder on its path is closed to others)"
    exit "$skip"
fi
rm -rf "$temp"
install -d -o 65534 -g 65534 -m 0700 "$temp"
if ! as_nobody test -w "$temp"; then
    echo "skipped: uid 65534 cannot reach its temporary folder $temp"
    exit "$skip"
fi
status=0
as_nobody env TMPDIR="$temp" "$program" "$@" || status=$?
rm -rf "$temp"
exit "$status"
