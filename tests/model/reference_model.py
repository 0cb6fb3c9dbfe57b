# SPDX-License-Identifier: GPL-3.0-or-later
"""A second, independent implementation of the calculation rules, written plainly.

It trades speed for directness: every rule reads the expression by 1-based position the way
the rules are stated, with no shortcuts. compare_with_engine.py runs it against tavrix-calc on
random expressions, so that a change to the engine that alters any run shows up at once.
"""
import math
import struct
from fractions import Fraction

OPERATORS = "+-*/\\^"
NUMBER_CHARS = "0123456789,-"
DIGITS = "0123456789"
LIMIT = 9999999.0
ANSWER = "Ответ: "

NO_OPENING_BRACKET = "Не хватает скобки: ''(''"
NO_CLOSING_BRACKET = "Не хватает скобки: '')''"
EMPTY_BRACKETS = "Между скобок пусто."
NUMBER_MISSING = "Не хватает числа."
TWO_OPERATIONS = "Два действия подряд."
ROOT_NEEDS_BRACKET = "После корня нужна скобка."
OPERAND_TOO_SMALL = "Число меньше чем  -9'999'999."
OPERAND_TOO_BIG = "Число больше чем 9'999'999."
DIVISION_BY_ZERO = "На ноль делить нельзя."
RESULT_TOO_SMALL = "При вычислении получено число меньше чем  -9'999'999."
RESULT_TOO_BIG = "При вычислении получено число больше чем 9'999'999."
NOT_A_NUMBER = "Неверная запись числа."
NO_POWER = "Степень не вычисляется."


class Stop(Exception):
    """Ends a run early: kind is "message" (with its text) or "internal"."""

    def __init__(self, kind, text=None):
        super().__init__(kind)
        self.kind = kind
        self.text = text


def at(w, i):
    """The character at 1-based position i, or "" outside the text."""
    return w[i - 1] if 1 <= i <= len(w) else ""


def is_in(c, chars):
    return c != "" and c in chars


# --- single precision -------------------------------------------------------------------

def to_float32(x):
    """Rounds a double to single precision (exact for +, -, *, / and sqrt of floats)."""
    if math.isnan(x) or math.isinf(x):
        return x
    if abs(x) >= 3.4028235677973366e38:
        return math.copysign(math.inf, x)
    return struct.unpack("f", struct.pack("f", x))[0]


def fraction_to_float32(value, negative):
    """Correctly rounds an exact non-negative decimal value to single precision."""
    if value == 0:
        return -0.0 if negative else 0.0
    e = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** e > value:
        e -= 1
    while Fraction(2) ** (e + 1) <= value:
        e += 1
    quantum = Fraction(2) ** (max(e, -126) - 23)
    rounded = round(value / quantum) * quantum  # Fraction rounds half to even
    result = math.inf if rounded >= Fraction(2) ** 128 else float(rounded)
    return -result if negative else result


def read_number(text):
    """Operand text to single precision; None when the text is not a number.
    A "," with no digit before it reads as "0,": "," is 0 and "-," is -0."""
    if text.startswith(","):
        text = "0" + text
    elif text.startswith("-,"):
        text = "-0" + text[1:]
    i, negative = 0, text.startswith("-")
    if negative:
        i = 1
    mantissa = ""
    while i < len(text) and is_in(text[i], DIGITS + ","):
        mantissa += text[i]
        i += 1
    if mantissa.count(",") > 1 or not any(c in DIGITS for c in mantissa):
        return None
    exponent = 0
    if i < len(text):
        rest = text[i:]
        if len(rest) < 3 or rest[0] != "E" or rest[1] not in "+-":
            return None
        if not all(c in DIGITS for c in rest[2:]):
            return None
        exponent = int(rest[2:]) * (-1 if rest[1] == "-" else 1)
    whole, _, fraction = mantissa.partition(",")
    value = Fraction(int(whole + fraction or "0"), 10 ** len(fraction))
    if value == 0 or exponent < -400:
        return fraction_to_float32(Fraction(0), negative)
    if exponent > 400:
        return -math.inf if negative else math.inf
    return fraction_to_float32(value * Fraction(10) ** exponent, negative)


def general7(v):
    return "%.7G" % v


def locale_text(v):
    return "0" if v == 0 else general7(v).replace(".", ",")


def blank_signed_text(v):
    if v == 0:
        return " 0"
    s = general7(v)
    if s.startswith("0."):
        s = s[1:]
    elif s.startswith("-0."):
        s = "-" + s[2:]
    return s if s.startswith("-") else " " + s


# --- rewrites ---------------------------------------------------------------------------

def fold_signs(t, drop_plus_after_bracket=False):
    out, i = [], 0
    while i < len(t):
        if t[i] in "+-":
            j = i
            while j < len(t) and t[j] in "+-":
                j += 1
            out.append("-" if t[i:j].count("-") % 2 else "+")
            i = j
        else:
            out.append(t[i])
            i += 1
    s = "".join(out)
    if drop_plus_after_bracket:
        s = s.replace("(+", "(")
    return s[1:] if s.startswith("+") else s


def implicit_multiplication(w):
    j, last = 2, len(w) - 1
    while j <= last:
        c = at(w, j)
        if c == "(" and not is_in(at(w, j - 1), "K-+/\\^*("):
            w = w[:j - 1] + "*" + w[j - 1:]
            last += 1
        elif c == ")" and j >= 3 and not is_in(at(w, j + 1), "-+/\\^*)"):
            w = w[:j] + "*" + w[j:]
            last += 1
        j += 1
    return w


# --- checks -----------------------------------------------------------------------------

def bracket_checks(w):
    opened = closed = 0
    for c in w:
        opened += c == "("
        closed += c == ")"
        if closed > opened:
            return NO_OPENING_BRACKET, 0
    if opened > closed:
        return NO_CLOSING_BRACKET, len(w)
    if "()" in w:
        return EMPTY_BRACKETS, w.index("()") + 1
    return None


def operation_checks(w):
    if w == "" or w[0] in "+*/\\^":
        return NUMBER_MISSING, 0
    n = len(w)
    for p in range(1, n + 1):
        c, after = at(w, p), at(w, p + 1)
        if p <= n - 1 and is_in(c, OPERATORS) and is_in(after, OPERATORS):
            return TWO_OPERATIONS, p
        if 2 <= p <= n - 1 and is_in(c, "+*/\\^") and is_in(at(w, p - 1), "=("):
            return NUMBER_MISSING, p - 1
        if p <= n - 1 and is_in(c, OPERATORS) and is_in(after, "=)"):
            return NUMBER_MISSING, p
        if c == "K" and after != "(":
            return ROOT_NEEDS_BRACKET, p
    if w[-1] in OPERATORS:
        return NUMBER_MISSING, n
    return exponent_check(w)


def exponent_check(w):
    """An "E" stands only as digit or ",", "E", sign, digit; its digits end the number."""
    p = 1
    while p <= len(w):
        if at(w, p) == "E":
            if not (is_in(at(w, p - 1), DIGITS + ",") and is_in(at(w, p + 1), "+-")
                    and is_in(at(w, p + 2), DIGITS)):
                return NOT_A_NUMBER, p - 1
            p += 2
            while is_in(at(w, p + 1), DIGITS):
                p += 1
            if at(w, p + 1) in (",", "E"):
                return NOT_A_NUMBER, p
        p += 1
    return None


# --- the reduction ----------------------------------------------------------------------

def is_exponent_sign(w, i):
    return is_in(at(w, i), "+-") and at(w, i - 1) == "E" and is_in(at(w, i + 1), DIGITS)


def acts_as_operator(w, i):
    c = at(w, i)
    if not is_in(c, OPERATORS) or is_exponent_sign(w, i):
        return False
    return not (c == "-" and at(w, i - 1) == "(")


def closing_bracket(w, g):
    depth = 0
    for i in range(g, len(w) + 1):
        depth += {"(": 1, ")": -1}.get(w[i - 1], 0)
        if depth == 0:
            return i
    return None


def find_search(w):
    """The next place to work: ("root", g, h), ("unwrap", a, b) to drop the brackets at
    positions a and b, or ("search", s, search_text)."""
    i = len(w) - 1
    while i >= 1:
        if at(w, i) != "(":
            i -= 1
            continue
        g = i
        h = closing_bracket(w, g)
        if h is None:
            raise Stop("internal")
        group = w[g:h - 1]
        if any(acts_as_operator(w, g + k) for k in range(2, len(group) + 1)):
            return "search", g, group
        # A number in a second pair of brackets: ((x)) loses the outer pair, (-(x)) its own.
        if at(w, h + 1) == ")" and at(w, g - 1) == "(":
            return "unwrap", g - 1, h + 1
        if at(w, h + 1) == ")" and at(w, g - 1) == "-" and at(w, g - 2) == "(":
            return "unwrap", g, h
        if g > 1 and at(w, g - 1) == "K":
            return "root", g, h
        if g > 1 and at(w, h + 1) == "^" and at(w, g - 1) != "^":
            return "search", g, w[g:]
        i = g - 1
    return "search", 0, w


def choose_operator(w, s, text):
    first_power = text.find("^")
    if first_power >= 1:
        return first_power + 1
    remembered = None
    for q in range(2, len(text)):
        if not acts_as_operator(w, s + q):
            continue
        if at(w, s + q) in "*/\\":
            return q
        if remembered is None:
            remembered = q
    return remembered


def scan_left(w, p, power):
    bracket = 1 if at(w, p - 1) == ")" else 0
    i = p - bracket - 1
    while i >= 1:
        if is_exponent_sign(w, i):
            i -= 2
            continue
        c = at(w, i)
        if not is_in(c, NUMBER_CHARS):
            break
        if power and c == "-" and is_in(at(w, i - 1), DIGITS + ",)"):
            break
        i -= 1
        if c == "-":
            break
    return i + 1, bracket, w[i:p - bracket - 1]


def scan_right(w, p):
    bracket = 1 if at(w, p + 1) == "(" else 0
    first = i = p + bracket + 1
    while True:
        c = at(w, i)
        if c == "E" and is_exponent_sign(w, i + 1):
            i += 2
        elif is_in(c, DIGITS + ",") or (c == "-" and i == first):
            i += 1
        else:
            break
    return i, bracket, w[first - 1:i - 1]


def range_check(values):
    if any(v < -LIMIT for v in values):
        raise Stop("message", OPERAND_TOO_SMALL)
    if any(v > LIMIT for v in values):
        raise Stop("message", OPERAND_TOO_BIG)


def power(x, y):
    try:
        return to_float32(math.pow(x, y))
    except ValueError:
        if x != 0:
            return math.nan
        odd = float(y).is_integer() and int(y) % 2 == 1
        return math.copysign(math.inf, x) if odd else math.inf
    except OverflowError:
        odd = float(y).is_integer() and int(y) % 2 == 1
        return -math.inf if x < 0 and odd else math.inf


def operate(o, left, right):
    if o in "/\\" and right == 0:
        raise Stop("message", DIVISION_BY_ZERO)
    if o == "\\":
        a, b = round(left), round(right)
        if b == 0:
            raise Stop("message", DIVISION_BY_ZERO)
        quotient = abs(a) // abs(b)
        return float(-quotient if (a < 0) != (b < 0) else quotient)
    if o == "^":
        return power(left, right)
    return to_float32({"+": left + right, "-": left - right, "*": left * right,
                       "/": left / right if o == "/" else 0}[o])


class Run:
    def __init__(self):
        self.actions, self.remainders = [], []

    def label(self, root=False):
        return blank_signed_text(float(len(self.actions) + 1)) + (") " if root else ")")


def arithmetic_step(run, w, s, q):
    p = s + q
    o = at(w, p)
    a, left_bracket, left_text = scan_left(w, p, o == "^")
    e, right_bracket, right_text = scan_right(w, p)
    if left_text == "" or right_text == "":
        raise Stop("internal")
    left_part = w[:max(0, a - 1 - left_bracket)]
    right_part = w[e - 1 + right_bracket:]
    sign_before_bracket = (o in "+-" and left_bracket and at(w, a - 2) == "-"
                           and (at(w, a - 3) == "" or is_in(at(w, a - 3), "(" + OPERATORS)))
    if sign_before_bracket:
        left_part = w[:a - 3]
    left, right = read_number(left_text), read_number(right_text)
    if left is None or right is None:
        raise Stop("message", NOT_A_NUMBER)
    if sign_before_bracket:
        left = -left
    range_check([left, right])
    result = operate(o, left, right)
    if math.isnan(result):
        raise Stop("message", NO_POWER)
    if result < -LIMIT:
        raise Stop("message", RESULT_TOO_SMALL)
    if result > LIMIT:
        raise Stop("message", RESULT_TOO_BIG)
    t = locale_text(result)
    label = run.label()
    run.actions.append(label + blank_signed_text(left) + o + locale_text(right) + "= " + t)
    w = fold_signs(splice(left_part, t, result, right_part), True)
    run.remainders.append(label + " " + w)
    return w


def splice(left_part, t, result, right_part):
    c = left_part[-1:]
    negative = result < 0
    if c == "(":
        before = left_part[-2:-1]
        if right_part.startswith(")") and before != "K":
            keep = right_part[1:2] == "^" and (negative or before in ("+", "-"))
            if not keep:
                return left_part[:-1] + t + right_part[1:]
        elif right_part.startswith("^") and negative:
            t = "(" + t + ")"
        return left_part + t + right_part
    if right_part.startswith("^") and (negative or c in ("+", "-")):
        t = "(" + t + ")"
    if not negative and left_part != "" and c not in "+/\\*^":
        t = "+" + t
    return left_part + t + right_part


def root_step(run, w, g, h):
    value = read_number(w[g:h - 1])
    if value is None:
        raise Stop("message", NOT_A_NUMBER)
    range_check([value])
    if value < 0:
        raise Stop("message", "Квадратный корень из " + blank_signed_text(value)
                   + " не вычисляется.")
    t = locale_text(to_float32(math.sqrt(value)))
    label = run.label(root=True)
    run.actions.append(label + w[g - 2:h] + "=" + t)
    before, after = w[:g - 2], w[h:]
    if after.startswith("^") and before[-1:] in ("+", "-") and before:
        t = "(" + t + ")"
    if before and before[-1] in DIGITS + ",":
        t = "*" + t
    w = fold_signs(before + t + after, True)
    run.remainders.append(label + " " + w)
    return w


def final_cleanup(w):
    if "(" in w:
        g = w.index("(") + 1
        w = w[g:len(w) - 1]
        if g == 2:
            w = "-" + w
        w = fold_signs(w)
    return "0" if w == "-0" else w


def caret_in_field(field, caret):
    """A caret counted in the text without blanks, put before the same character of the
    field's text, or at its end."""
    kept = [i for i, c in enumerate(field) if c != " "]
    return kept[caret] if caret < len(kept) else len(field)


def calculate(field):
    """One run, described the way tavrix-calc --json describes it."""
    w = field.replace(" ", "")
    failed = bracket_checks(w)
    if failed:
        return outcome("check", failed[0], caret_in_field(field, failed[1]), False, Run())
    w = fold_signs(w)
    failed = operation_checks(w)
    if failed:
        return outcome("check", failed[0], caret_in_field(field, failed[1]), True, Run())
    w = implicit_multiplication(w)
    run = Run()
    try:
        while True:
            kind, s, x = find_search(w)
            if kind == "root":
                w = root_step(run, w, s, x)
                continue
            if kind == "unwrap":
                w = fold_signs(w[:s - 1] + w[s:x - 1] + w[x:], True)
                continue
            q = choose_operator(w, s, x)
            if q is None:
                break
            w = arithmetic_step(run, w, s, q)
    except Stop as stop:
        line = stop.text if stop.kind == "message" else ANSWER
        return outcome(stop.kind, line, None, True, run)
    answer = final_cleanup(w)
    if read_number(answer) is None:
        return outcome("message", NOT_A_NUMBER, None, True, run)
    return outcome("answer", ANSWER + answer, None, True, run)


def outcome(ending, line, caret, emptied, run):
    return {"ending": ending, "answer_line": line, "caret": caret, "lists_emptied": emptied,
            "actions": run.actions, "remainders": run.remainders}
