#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every code name a page writes in backticks exists in the code, so that a
walk-through cannot keep naming a class or a function that was renamed or removed.
Usage: check_names.py SOURCE_ROOT PAGE

A backtick span counts as a name when it has an identifier's shape: parts joined by "::",
at most one "()" at the end. Qt's classes (Q and a capital) and std:: are left out, and a
leading tavrix:: is dropped. Each part must appear as a whole word in a .cpp or .hpp file of
the source tree outside tests/ and the build folders. The object names of the glossary pass
because the code spells them out as strings."""
import os
import re
import sys

NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_~][A-Za-z0-9_]*)*(\(\))?$")
SPAN = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^```.*?^```", re.M | re.S)
WORD = re.compile(r"~?[A-Za-z_][A-Za-z0-9_]*")


def names_on_page(page):
    """The names of the page's backtick spans, in order, each once; fenced blocks are code
    examples, not names."""
    with open(page, encoding="utf-8") as file:
        text = FENCE.sub("", file.read())
    names = []
    for span in SPAN.findall(text):
        if not NAME.match(span) or re.match(r"Q[A-Z]|std::", span):
            continue
        name = span.removeprefix("tavrix::")
        if name not in names:
            names.append(name)
    return names


def is_left_out(folder):
    return folder in ("tests", "build", ".git") or folder.startswith("build-")


def words_in_code(root):
    words = set()
    for folder, subfolders, files in os.walk(root):
        if folder == root:
            subfolders[:] = [name for name in subfolders if not is_left_out(name)]
        for name in files:
            if name.endswith((".cpp", ".hpp")):
                with open(os.path.join(folder, name), encoding="utf-8") as file:
                    words.update(WORD.findall(file.read()))
    return words


def main():
    if len(sys.argv) != 3:
        print(__doc__.split("\n")[2], file=sys.stderr)
        return 2
    root, page = sys.argv[1], sys.argv[2]
    words = words_in_code(root)
    # A destructor's "~" is written against its name in the code too.
    words.update(word[1:] for word in list(words) if word.startswith("~"))
    names = names_on_page(page)
    missing = []
    for name in names:
        parts = name.removesuffix("()").split("::")
        absent = [part for part in parts if part not in words]
        if absent:
            missing.append((name, absent))
    for name, absent in missing:
        print("%s: `%s` names %s, which no .cpp or .hpp outside tests/ holds"
              % (page, name, ", ".join(absent)))
    if missing:
        return 1
    print("%s: all %d names exist in the code" % (os.path.basename(page), len(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
