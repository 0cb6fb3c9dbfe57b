#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the entries that a CTest run skipped, each with the reason the test printed.
Usage: skipped-tests.py JUNIT_XML    (the file of ctest --output-junit)"""
import re
import sys
import xml.etree.ElementTree as ElementTree

# GoogleTest's GTEST_SKIP prints "file:line: Skipped", then the message, then "[  SKIPPED ]".
GTEST_SKIP = re.compile(r"^\S+:\d+: Skipped\n(.*?)\n\[  SKIPPED \]", re.M | re.S)
# Lines of a test's output that are GoogleTest's own frame, not a reason.
FRAME = re.compile(r"^(Running main\(\)|Note: Google Test filter|\[[ =A-Z-]+\]|$)")


def reason(output):
    found = GTEST_SKIP.search(output)
    if found:
        return " ".join(found.group(1).split())
    # Any other test says why on its last lines before it exits with the skip status.
    lines = [line.strip() for line in output.splitlines() if not FRAME.match(line.strip())]
    return " ".join(lines[-2:]) if lines else "(the test printed no reason)"


def main():
    suites = ElementTree.parse(sys.argv[1]).getroot()
    skipped = [case for case in suites.iter("testcase") if case.find("skipped") is not None]
    if not skipped:
        print("No test was skipped.")
        return
    print("Skipped %d:" % len(skipped))
    for case in skipped:
        output = case.findtext("system-out") or ""
        print("  %s: %s" % (case.get("name"), reason(output)))


if __name__ == "__main__":
    main()
