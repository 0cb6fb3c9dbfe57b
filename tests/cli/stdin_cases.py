# SPDX-License-Identifier: GPL-3.0-or-later
"""tavrix-calc on standard inputs that a case file cannot hold: a terminal, and a line far
longer than the field fed through a pipe.

    stdin_cases.py PROGRAM terminal|long_line
"""

import os
import pty
import subprocess
import sys
import threading

LONG_LINE_BYTES = 64 * 1024 * 1024
# What reading may add to the memory of a run on a short line: the program keeps one
# field's length of a line, so a stored long line would show up as some 64 MB.
MEMORY_ALLOWANCE_KB = 8 * 1024


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def run_on_terminal(program):
    """No expression and a terminal on stdin: the usage error, without waiting for input."""
    controller, terminal = pty.openpty()
    try:
        done = subprocess.run([program], stdin=terminal, capture_output=True, timeout=30)
    except subprocess.TimeoutExpired:
        fail("tavrix-calc waited for the terminal instead of refusing to read it")
    finally:
        os.close(terminal)
        os.close(controller)
    err = done.stderr.decode()
    if done.returncode != 2 or done.stdout or "не задан пример" not in err:
        fail(f"exit {done.returncode}, stdout {done.stdout!r}, stderr {err!r}")


def run_piped(program, write_input):
    """Runs PROGRAM with stdin fed by write_input(pipe); returns status, out, err, peak KB."""
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    streams = {}

    def drain(name, stream):
        streams[name] = stream.read().decode()

    readers = [threading.Thread(target=drain, args=(name, stream))
               for name, stream in (("out", child.stdout), ("err", child.stderr))]
    for reader in readers:
        reader.start()
    write_input(child.stdin)
    child.stdin.close()
    for reader in readers:
        reader.join()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, streams["out"], streams["err"], usage.ru_maxrss


def run_long_line(program):
    def short(pipe):
        pipe.write(b"1\n2+2\n")

    def long(pipe):
        chunk = b"1" * (1024 * 1024)
        for _ in range(LONG_LINE_BYTES // len(chunk)):
            pipe.write(chunk)
        pipe.write(b"\n2+2\n")

    _, _, _, short_kb = run_piped(program, short)
    status, out, err, long_kb = run_piped(program, long)
    if status != 2:
        fail(f"exit {status}, expected 2 for the refused line\n{err}")
    if f"строка 1: длина примера {LONG_LINE_BYTES} больше" not in err:
        fail(f"the long line is not named as too long: {err[:500]!r}")
    if "Ответ: 4" not in out:
        fail(f"the line after the long one was not evaluated: {out[:500]!r}")
    if long_kb > short_kb + MEMORY_ALLOWANCE_KB:
        fail(f"peak memory {long_kb} KB on the long line against {short_kb} KB on a short one")
    print(f"peak memory: {long_kb} KB on a {LONG_LINE_BYTES}-byte line, {short_kb} KB on a short one")


def main():
    program, case = sys.argv[1], sys.argv[2]
    {"terminal": run_on_terminal, "long_line": run_long_line}[case](program)


if __name__ == "__main__":
    main()
