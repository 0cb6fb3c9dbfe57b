// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cstdio>
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/text/ForeignForms.hpp>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::text {
namespace {

// Decodes the given text into tokens, one for each character that is neither white space nor a
// format character, and rewrites them by looking at their neighbours. Classify sorts a character
// by itself, Rules then fills in what each token is written as, and ApplyForeignForms joins those
// pieces and collects the dropped characters. A token left with empty output counts as dropped, so
// a rule that accepts a character must write something for it. Blanks and positions travel inside
// the tokens, which lets the rules see "1 e 5" and "1e5" alike. PasteNote turns the collected list
// into a sentence for the user.
struct Range {
    char32_t first;
    char32_t last;
};

// Unicode 15.0, PropList.txt: White_Space.
constexpr std::array kWhiteSpace = {
    Range{0x0009, 0x000D}, Range{0x0020, 0x0020}, Range{0x0085, 0x0085}, Range{0x00A0, 0x00A0},
    Range{0x1680, 0x1680}, Range{0x2000, 0x200A}, Range{0x2028, 0x2029}, Range{0x202F, 0x202F},
    Range{0x205F, 0x205F}, Range{0x3000, 0x3000},
};

// Unicode 15.0, UnicodeData.txt: general category Cf.
constexpr std::array kFormat = {
    Range{0x00AD, 0x00AD},   Range{0x0600, 0x0605},   Range{0x061C, 0x061C},
    Range{0x06DD, 0x06DD},   Range{0x070F, 0x070F},   Range{0x0890, 0x0891},
    Range{0x08E2, 0x08E2},   Range{0x180E, 0x180E},   Range{0x200B, 0x200F},
    Range{0x202A, 0x202E},   Range{0x2060, 0x2064},   Range{0x2066, 0x206F},
    Range{0xFEFF, 0xFEFF},   Range{0xFFF9, 0xFFFB},   Range{0x110BD, 0x110BD},
    Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3},
    Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001}, Range{0xE0020, 0xE007F},
};

// Both ends of a range belong to it, and since the search is linear the tables would work in any
// order.
template <std::size_t N> bool InRanges(char32_t c, const std::array<Range, N>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool IsLineBreak(char32_t c) {
    // All of these are also in kWhiteSpace. That matters because ApplyForeignForms asks about line
    // breaks only after a character has passed as white space.
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kRootSign = U'√';
constexpr char32_t kSuperscriptMinus = U'⁻';
constexpr char32_t kSuperscriptPlus = U'⁺';

/// The digit a superscript digit stands for, or 0 for another character.
char SuperscriptDigit(char32_t c) {
    switch (c) {
    case U'⁰':
        return '0';
    case U'¹':
        return '1';
    case U'²':
        return '2';
    case U'³':
        return '3';
    default:
        // The superscripts from four to nine have consecutive code points, unlike zero to three,
        // so the distance from '⁴' is enough: '⁷' lies 3 further on and gives '4' + 3 = '7'.
        return c >= U'⁴' && c <= U'⁹' ? static_cast<char>('4' + (c - U'⁴')) : '\0';
    }
}

/// The expression's own character that `c` is written as elsewhere, or 0.
char OwnCharacter(char32_t c) {
    // The range test must come before the cast. Cut down to a char, U+012B would become 0x2B and
    // pass for a plus sign.
    if (c < 0x80 && engine::kTypedCharacters.find(static_cast<char>(c)) != std::string_view::npos) {
        return static_cast<char>(c);
    }
    switch (c) {
    case U'.':
        return ',';
    case U'\u2212': // minus sign
    case U'\u2013': // en dash
        return '-';
    case U'\u00D7': // multiplication sign
    case U'\u00B7': // middle dot
        return '*';
    case U'\u00F7': // division sign
    case U':':
        return '/';
    case U'K':
    case U'k':
    case U'К':
    case U'к':
        return 'K';
    default:
        return '\0';
    }
}

// The kind decides which pass of Rules looks at a token. Own, Root and Superscript always end up
// with output; ExponentE, SuperMinus and SuperPlus do so only where their neighbours fit;
// EqualsSign and Foreign never do.
enum class Kind {
    Own,         ///< one of the expression's characters, `own`
    ExponentE,   ///< an "E" or "e" that may turn out to be an exponent
    Root,        ///< "√"
    Superscript, ///< a superscript digit, `own`
    SuperMinus,  ///< "⁻"
    SuperPlus,   ///< "⁺"
    EqualsSign,  ///< "=", dropped silently at the end only
    Foreign,     ///< dropped
};

/// A character that is not a blank, with what it becomes.
struct Token {
    char32_t character = 0;
    std::size_t position = 0;
    Kind kind = Kind::Foreign;
    char own = '\0';
    std::size_t blanksBefore = 0;    ///< white-space characters between it and the one before
    std::size_t lineBreakBefore = 0; ///< position of a line break among them, or 0
    std::string out;                 ///< what it is written as
    bool dropped = false;
};

Token Classify(char32_t c, std::size_t position, bool valid) {
    Token token;
    token.character = valid ? c : kReplacement;
    token.position = position;
    // An invalid byte has no code point to classify. It stays Foreign, so it is dropped and
    // reported as U+FFFD at its own position.
    if (!valid) {
        return token;
    }
    if (const char own = OwnCharacter(c); own != '\0') {
        token.kind = Kind::Own;
        token.own = own;
    } else if (c == U'E' || c == U'e') {
        token.kind = Kind::ExponentE;
    } else if (c == kRootSign) {
        token.kind = Kind::Root;
    } else if (const char digit = SuperscriptDigit(c); digit != '\0') {
        token.kind = Kind::Superscript;
        token.own = digit;
    } else if (c == kSuperscriptMinus) {
        token.kind = Kind::SuperMinus;
    } else if (c == kSuperscriptPlus) {
        token.kind = Kind::SuperPlus;
    } else if (c == U'=') {
        token.kind = Kind::EqualsSign;
    }
    return token;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Edits the caller's tokens in place, so the vector must outlive this object. Tokens are never
// added or removed: brackets and signs are attached to the output of existing ones, which keeps
// positions and blank counts right.
class Rules {
public:
    explicit Rules(std::vector<Token>& tokens) : t_(tokens) {}

    void apply() {
        for (Token& token : t_) {
            if (token.kind == Kind::Own) {
                token.out = std::string(1, token.own);
            }
        }
        // Exponents must be settled before the roots, because root() asks isExponent() how far the
        // number under the root reaches.
        for (std::size_t i = 0; i < t_.size(); ++i) {
            if (t_[i].kind == Kind::ExponentE) {
                exponent(i);
            }
        }
        for (std::size_t i = 0; i < t_.size(); ++i) {
            if (t_[i].kind == Kind::Root) {
                root(i);
            }
        }
        for (std::size_t i = 0; i < t_.size();) {
            i = superscripts(i);
        }
        for (std::size_t i = 0; i < t_.size(); ++i) {
            const Kind kind = t_[i].kind;
            // The equals sign a sum was copied with goes without a word.
            const bool finalEquals = kind == Kind::EqualsSign && i + 1 == t_.size();
            // This has to run after every other pass, since it takes empty output as the sign that
            // no rule used the token.
            t_[i].dropped = !finalEquals && t_[i].out.empty();
        }
    }

private:
    // Gives 0 for an index past the end and for any other kind of token. Zero is neither a digit
    // nor a comma, so callers can look ahead without checking bounds.
    char ownAt(std::size_t i) const {
        return i < t_.size() && t_[i].kind == Kind::Own ? t_[i].own : '\0';
    }

    void exponent(std::size_t i) {
        const char before = i > 0 ? ownAt(i - 1) : '\0';
        // Without a number in front, the letter is no exponent; its output stays empty and it is
        // reported as dropped.
        if (!IsDigit(before) && before != ',') {
            return;
        }
        const char next = ownAt(i + 1);
        if (IsDigit(next)) {
            // In "1e5" the missing plus is written together with the letter. In "1e-5" the sign is
            // a token that writes itself, so the letter alone is enough.
            t_[i].out = "E+";
        } else if ((next == '+' || next == '-') && IsDigit(ownAt(i + 2))) {
            t_[i].out = "E";
        }
    }

    bool isExponent(std::size_t i) const {
        // Non-empty output means that exponent() accepted the letter, so the answer is valid only
        // after that pass.
        return i < t_.size() && t_[i].kind == Kind::ExponentE && !t_[i].out.empty();
    }

    void root(std::size_t i) {
        t_[i].out = "K";
        const char next = ownAt(i + 1);
        if (!IsDigit(next) && next != ',') {
            return; // "(" is the root's own bracket; anything else the checks will name
        }
        // Finds the last token of the number. For "√1e-5" it starts at the 1, steps onto the
        // letter, over the sign and then to the 5, giving "K(1E-5)".
        std::size_t last = i + 1;
        while (IsDigit(ownAt(last + 1)) || ownAt(last + 1) == ',') {
            ++last;
        }
        if (isExponent(last + 1)) {
            ++last;
            // Output "E" means the sign is the next token and must be stepped over; "E+" already
            // contains its sign.
            if (t_[last].out == "E") {
                ++last; // the exponent's own sign
            }
            while (IsDigit(ownAt(last + 1))) {
                ++last;
            }
        }
        t_[i].out = "K(";
        // Appending keeps the digit already written there. For "√5" the first and last tokens of
        // the number are the same, and the result is "K(" followed by "5)".
        t_[last].out += ')';
    }

    /// Writes the run of superscripts that starts at i, if one does; the index after it.
    std::size_t superscripts(std::size_t i) {
        const Kind kind = t_[i].kind;
        const bool hasSign = kind == Kind::SuperMinus || kind == Kind::SuperPlus;
        const std::size_t first = hasSign ? i + 1 : i;
        if (first >= t_.size() || t_[first].kind != Kind::Superscript) {
            // A sign with no superscript digit after it keeps its empty output and is reported
            // later. Moving on by one also guarantees that the loop in apply() ends.
            return i + 1;
        }
        std::size_t end = first;
        while (end < t_.size() && t_[end].kind == Kind::Superscript) {
            t_[end].out = std::string(1, t_[end].own);
            ++end;
        }
        if (kind == Kind::SuperMinus) {
            // For "10⁻³" the sign token writes "^(-" and the last digit "3)". With a superscript
            // plus only "^" is written, so "10⁺³" becomes "10^3".
            t_[i].out = "^(-";
            t_[end - 1].out += ')';
        } else if (kind == Kind::SuperPlus) {
            t_[i].out = "^";
        } else {
            // The first digit of the run carries the power sign: "2¹⁰" is written as "2", "^1" and
            // "0".
            t_[first].out.insert(0, 1, '^');
        }
        return end;
    }

    std::vector<Token>& t_;
};

} // namespace

bool IsWhiteSpace(char32_t c) {
    return InRanges(c, kWhiteSpace);
}

bool IsFormatCharacter(char32_t c) {
    return InRanges(c, kFormat);
}

ForeignFormsResult ApplyForeignForms(std::string_view given, WhiteSpace whiteSpace) {
    std::vector<Token> tokens;
    std::size_t blanks = 0;
    std::size_t lineBreak = 0;
    std::size_t position = 0;
    for (std::size_t offset = 0; offset < given.size();) {
        // Counted before anything is skipped, so blanks, format characters and invalid bytes all
        // take up a position and the reported places fit the text as given.
        ++position;
        const DecodedChar decoded = DecodeUtf8At(given, offset);
        offset += decoded.byteCount;
        if (decoded.valid && IsWhiteSpace(decoded.codePoint)) {
            ++blanks;
            // Only the first break of a gap is kept. A carriage return with its line feed, or
            // several empty lines, therefore give one entry.
            if (lineBreak == 0 && IsLineBreak(decoded.codePoint)) {
                lineBreak = position;
            }
            continue;
        }
        // Format characters leave the blank count alone, so a soft hyphen inside a number does not
        // split it even with AsBlank.
        if (decoded.valid && IsFormatCharacter(decoded.codePoint)) {
            continue;
        }
        Token token = Classify(decoded.codePoint, position, decoded.valid);
        token.blanksBefore = blanks;
        // A break before the first token is ignored here, and one after the last never reaches a
        // token, which leaves just the breaks between two characters.
        token.lineBreakBefore = tokens.empty() ? 0 : lineBreak;
        tokens.push_back(std::move(token));
        blanks = 0;
        lineBreak = 0;
    }
    Rules(tokens).apply();

    ForeignFormsResult result;
    result.expression.reserve(given.size() + 4);
    for (const Token& token : tokens) {
        // The break lies before its token, so it is added first to keep the list in order of
        // position.
        if (token.lineBreakBefore != 0) {
            result.dropped.push_back({kLineBreakMark, token.lineBreakBefore, true});
        }
        if (token.dropped) {
            result.dropped.push_back({token.character, token.position, false});
        }
        if (whiteSpace == WhiteSpace::AsBlank) {
            // Blanks are written even when the token after them was dropped.
            result.expression.append(token.blanksBefore, ' ');
        }
        result.expression += token.out;
    }
    if (whiteSpace == WhiteSpace::AsBlank) {
        // Blanks at the end have no token after them to carry their count, so they are added here.
        result.expression.append(blanks, ' ');
    }
    return result;
}

namespace {

constexpr std::size_t kNamedAtMost = 10;

/// A character as the note shows it: itself, or its code for a control character, which
/// would show as nothing or break the line.
std::string NoteName(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    std::string name;
    AppendUtf8(name, c);
    return name;
}

} // namespace

std::string PasteNote(std::span<const DroppedCharacter> dropped) {
    std::vector<char32_t> distinct;
    bool more = false;
    for (const DroppedCharacter& d : dropped) {
        // Repeats are skipped before the limit is checked, so a repeated character after the tenth
        // name does not bring up the ellipsis; only an eleventh different one does.
        if (std::find(distinct.begin(), distinct.end(), d.character) != distinct.end()) {
            continue;
        }
        if (distinct.size() == kNamedAtMost) {
            more = true;
            break;
        }
        distinct.push_back(d.character);
    }
    if (distinct.empty()) {
        return {};
    }
    std::string note = "Пропущено при вставке: ";
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        note += i == 0 ? "«" : ", «";
        note += NoteName(distinct[i]);
        note += "»";
    }
    if (more) {
        note += ", …";
    }
    note += '.';
    return note;
}

} // namespace tavrix::text
