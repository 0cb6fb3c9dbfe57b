# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by test.sh and tidy.sh: finding the tools they run.

# Prints the path of the first of the named commands that is installed, and fails, saying
# nothing, when none is. Callers list Debian 12's version 14 first, which the configuration is
# written for, then the unversioned one, then newer ones.
first_command() {
    local name
    for name in "$@"; do
        if command -v "$name" >/dev/null 2>&1; then
            command -v "$name"
            return 0
        fi
    done
    return 1
}
