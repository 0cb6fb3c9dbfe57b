# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs tavrix-calc --raw --json and the reference model on the same random expressions and
reports every run on which they differ.
Usage: compare_with_engine.py TAVRIX_CALC [COUNT [SEED]]
  e.g. tests/model/compare_with_engine.py build/dev/bin/tavrix-calc 100000 7"""
import json
import random
import subprocess
import sys

from reference_model import calculate

KEYS = ("ending", "answer_line", "caret", "lists_emptied", "actions", "remainders")


def number(r):
    k = r.random()
    if k < 0.5:
        return str(r.randint(0, 20))
    if k < 0.7:
        return "%d,%d" % (r.randint(0, 99), r.randint(0, 999))
    if k < 0.8:
        return ",%d" % r.randint(0, 99)
    return r.choice(["0", "1", "9999999", "10000000", "100000", "1E-05", "1,5E-07",
                     "1,2,3", "9999999,6", "3"])


def expression(r, depth=0):
    k = r.random()
    if depth > 4 or k < 0.3:
        return number(r)
    if k < 0.6:
        return expression(r, depth + 1) + r.choice("+-*/\\^") + expression(r, depth + 1)
    if k < 0.72:
        return (r.choice(["", "", "-", "2"]) + "(" + expression(r, depth + 1) + ")"
                + r.choice(["", "", "^2", "3", "^(2)"]))
    if k < 0.82:
        return r.choice(["", "-", "2", "+"]) + "K(" + expression(r, depth + 1) + ")" \
            + r.choice(["", "^2"])
    if k < 0.86:
        return "(" + r.choice(["-", ""]) + number(r) + ")" + r.choice("+-*/^") \
            + expression(r, depth + 1)
    if k < 0.93:
        # A second pair of brackets, or a negated pair inside one.
        inner = r.choice([number(r), "-" + number(r), "(" + number(r) + ")",
                          expression(r, depth + 1)])
        return r.choice(["-", "", "", "2*", "K", "1+"]) + r.choice(["((", "(-("]) + inner \
            + "))" + r.choice(["", "", "^2", "+1", "3"])
    return expression(r, depth + 1) + r.choice(["--", "+-", "-", "*-", "^-"]) \
        + expression(r, depth + 1)


def with_blanks(r, text):
    """The same text with blanks put in here and there, at its ends too."""
    out = []
    for c in text:
        if r.random() < 0.12:
            out.append(" " * r.randint(1, 2))
        out.append(c)
    if r.random() < 0.2:
        out.append(" ")
    return "".join(out)


def soup(r):
    """Any characters the field can hold, mostly faulty expressions."""
    alphabet = list("0123456789,+-*/\\^()K") + list("0123456789()-") + ["E-0", "E+0", " "]
    return "".join(r.choice(alphabet) for _ in range(r.randint(1, 25)))


def cases(count, seed):
    r = random.Random(seed)
    made = []
    while len(made) < count:
        text = expression(r) if r.random() < 0.7 else soup(r)
        if r.random() < 0.15 and text:
            i = r.randrange(len(text) + 1)
            text = text[:i] + r.choice("()+-*K,^0") + text[i:]
        if r.random() < 0.25:
            text = with_blanks(r, text)
        if len(text) < 400:
            made.append(text)
    return made


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20261222
    texts = cases(count, seed)
    out = subprocess.run([program, "--raw", "--json"], input="\n".join(texts) + "\n",
                         capture_output=True, text=True, check=True).stdout.splitlines()
    if len(out) != len(texts):
        print("expected %d objects, got %d" % (len(texts), len(out)))
        return 1
    differing = 0
    endings = {}
    blanks = brackets = 0
    for text, line in zip(texts, out):
        engine, model = json.loads(line), calculate(text)
        endings[model["ending"]] = endings.get(model["ending"], 0) + 1
        blanks += " " in text
        brackets += "((" in text.replace(" ", "") or "(-(" in text.replace(" ", "")
        wrong = [k for k in KEYS if engine[k] != model[k]]
        if wrong:
            differing += 1
            if differing <= 10:
                print("differs:", repr(text))
                for k in wrong:
                    print("   %s: engine %r, model %r" % (k, engine[k], model[k]))
    print("%d runs compared (%d with blanks, %d with a second pair of brackets), %d differ"
          % (len(texts), blanks, brackets, differing))
    print("endings: " + ", ".join("%s %d" % kv for kv in sorted(endings.items())))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
