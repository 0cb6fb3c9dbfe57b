#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a release build ships, as a Debian system gets it:
#   packaging/check-package.sh BUILD_DIR
# BUILD_DIR is a built tree configured with -DCMAKE_INSTALL_PREFIX=/usr. The script
#   1. checks that every unit in compile_commands.json was built with -D_FORTIFY_SOURCE=2;
#   2. installs it with `cmake --install --strip` into a temporary DESTDIR and checks that
#      exactly the expected files are there, the programs stripped, without a .comment
#      section and without RUNPATH, the manual pages compressed with gzip -9n and free of
#      warnings, the desktop entry and the metainfo valid, and tavrix-calc still working;
#   3. builds the package with `cpack -G DEB`, lists it, checks its control fields, that it
#      holds the same files and that its programs have no .comment either, checks the form of
#      lintian's overrides, and runs lintian, which fails on any tag down to the pedantic
#      ones that no override covers.
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"

fail() {
    echo "check-package: $*" >&2
    exit 1
}
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

version="$(cache_value CMAKE_PROJECT_VERSION)"
id="$(cache_value TAVRIX_DESKTOP_ID)"
prefix="$(cache_value CMAKE_INSTALL_PREFIX)"
# The icon's sizes, those that ui/art/make-art.sh draws, as the build found them.
IFS=';' read -ra icon_sizes <<<"$(cache_value TAVRIX_ICON_SIZES)"
[[ -n "$version" && -n "$id" ]] || fail "$build is not a configured Tavrix build with the window"
[[ "$prefix" == /usr ]] || fail "configure $build with -DCMAKE_INSTALL_PREFIX=/usr, not $prefix"

# Every file the package installs, relative to /, sorted as `sort` does in the C locale.
expected_files() {
    local size
    {
        printf '%s\n' usr/bin/tavrix usr/bin/tavrix-calc \
            "usr/share/applications/$id.desktop" \
            usr/share/doc/tavrix/changelog.gz usr/share/doc/tavrix/copyright \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            usr/share/lintian/overrides/tavrix \
            usr/share/man/man1/tavrix.1.gz usr/share/man/man1/tavrix-calc.1.gz \
            usr/share/man/ru/man1/tavrix.1.gz usr/share/man/ru/man1/tavrix-calc.1.gz \
            "usr/share/metainfo/$id.metainfo.xml" \
            usr/share/tavrix/Help.htm
        for size in "${icon_sizes[@]}"; do
            echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        done
    } | LC_ALL=C sort
}

# The same without what only the package holds.
expected_installed() { expected_files | grep -v '^usr/share/lintian/'; }

same_files() { # $1: what is checked, $2: its list; standard input: the files it holds
    local listed
    listed="$(LC_ALL=C sort)"
    if ! diff -u <("$2") <(printf '%s\n' "$listed") >&2; then
        fail "$1 does not hold exactly the expected files (- missing, + unexpected)"
    fi
}

echo "--> -D_FORTIFY_SOURCE=2 in every compile command"
[[ -f "$build/compile_commands.json" ]] || fail "$build has no compile_commands.json"
unfortified="$(jq -r '.[] | select((.command // (.arguments | join(" "))) |
                                   test("(^| )-D_FORTIFY_SOURCE=2( |$)") | not) | .file' \
    "$build/compile_commands.json")"
[[ -z "$unfortified" ]] || fail "built without -D_FORTIFY_SOURCE=2:"$'\n'"$unfortified"
(($(jq length "$build/compile_commands.json") > 0)) || fail "compile_commands.json lists no unit"

destdir="$(mktemp -d)"
unpacked="$(mktemp -d)"
trap 'rm -rf "$destdir" "$unpacked"' EXIT

# Fails when a program under the folder $1 still has the compilers' .comment section.
no_comment_sections() {
    local program
    for program in "$1"/usr/bin/*; do
        if readelf -S --wide "$program" | grep -q ' \.comment '; then
            fail "${program#"$1"/} still has a .comment section"
        fi
    done
}

echo "--> cmake --install --strip into a temporary DESTDIR"
DESTDIR="$destdir" cmake --install "$build" --strip >/dev/null
(cd "$destdir" && find . ! -type d | sed 's|^\./||') | same_files "the installed tree" expected_installed

for program in "$destdir"/usr/bin/*; do
    if readelf -d "$program" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "${program#"$destdir"/} has a RUNPATH: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
    fi
    if readelf -S --wide "$program" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
        fail "${program#"$destdir"/} is not stripped"
    fi
done
no_comment_sections "$destdir"
[[ "$("$destdir/usr/bin/tavrix-calc" '2+3*4' | tail -n 1)" == "Ответ: 14" ]] ||
    fail "the installed tavrix-calc does not answer 2+3*4 with 14"

for page in "$destdir"/usr/share/man/man1/*.gz "$destdir"/usr/share/man/ru/man1/*.gz; do
    name="${page#"$destdir"/}"
    # gzip -9n: no name, no time stamp (bytes 3 to 7 zero), maximum compression (byte 8 is 2).
    [[ "$(head -c 9 "$page" | od -An -tx1 | tr -d ' \n')" == 1f8b08000000000002 ]] ||
        fail "$name is not compressed with gzip -9n"
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -l "$page" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || fail "$name renders with warnings:"$'\n'"$warnings"
    lexgrog "$page" >/dev/null || fail "lexgrog finds no NAME line in $name"
done

problems="$(desktop-file-validate "$destdir/usr/share/applications/$id.desktop" 2>&1)" ||
    fail "desktop-file-validate: $problems"
[[ -z "$problems" ]] || fail "desktop-file-validate: $problems"
appstreamcli validate --strict --pedantic --no-net "$destdir/usr/share/metainfo/$id.metainfo.xml" >&2 ||
    fail "appstreamcli does not accept the metainfo"

echo "--> cpack -G DEB"
deb="$build/tavrix_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
[[ -f "$deb" ]] || fail "cpack made no ${deb##*/}"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == tavrix && "$(field Version)" == "$version" ]] ||
    fail "the package is $(field Package) $(field Version), not tavrix $version"
[[ "$(field Section)" == math ]] || fail "Section is $(field Section), not math"
[[ "$(field Recommends)" == "qt6-translations-l10n, xdg-utils" ]] ||
    fail "Recommends is \"$(field Recommends)\""
[[ "$(field Depends)" == *libqt6widgets6* ]] ||
    fail "Depends, from dpkg-shlibdeps, lacks Qt: \"$(field Depends)\""
(($(field Description | wc -l) > 3)) || fail "the package has no extended description"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' |
    same_files "${deb##*/}" expected_files
dpkg-deb -x "$deb" "$unpacked"
no_comment_sections "$unpacked"

echo "--> lintian overrides: each with its reason"
overrides="$unpacked/usr/share/lintian/overrides/tavrix"
# After the SPDX line a blank one, so that the licence is no override's reason; every
# override directly after a comment line that gives its reason.
[[ "$(sed -n 2p "$overrides")" == "" ]] || fail "the line after the SPDX line of the overrides is not blank"
awk 'NR > 2 && !/^#/ && !/^$/ && previous !~ /^# ./ { print FILENAME ":" NR ": " $0; bad = 1 }
     { previous = $0 } END { exit bad }' "$overrides" >&2 ||
    fail "an override without a comment line directly before it"

echo "--> lintian"
# --show-overrides is left out: it would count an overridden info tag as a failure.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
echo "--> ${deb##*/}: the expected files, no lintian tag left"
