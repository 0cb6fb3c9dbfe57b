// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <tavrix/cli/InputCheck.hpp>
#include <tavrix/text/ForeignForms.hpp>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::cli {
namespace {

using text::AppendUtf8;
using text::DecodedChar;
using text::DecodeUtf8At;

// Decides whether a text may go to the engine and words the refusal when it may not. Raw text is
// checked exactly as given; pasted text is first converted from foreign forms, and what the
// conversion dropped can become a refusal. Both ways name a bad byte or character in preference to
// excess length, with positions counted in characters from 1. Lines of which only the start was
// kept go through the same checks in CheckLineStart.
bool IsAccepted(char32_t c) {
    // The range test must come before the cast: U+0135 cut to one byte would be 0x35, the digit 5.
    return c < 0x80 && kAcceptedCharacters.find(static_cast<char>(c)) != std::string_view::npos;
}

/// Characters that must not reach a terminal as themselves: controls, and the invisible
/// format characters (bidirectional overrides, zero-width marks, the BOM) that would hide or
/// reorder the text around them.
bool IsUnprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// `digits` is a minimum width: with 4, 0x41 gives "0041" and 0x1F600 gives "1F600".
std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// A printable character is shown and numbered, as in «é» (U+00E9); an unprintable one is only
// numbered, as in (U+200B).
std::string NameCharacter(char32_t c) {
    std::string name;
    if (!IsUnprintable(c)) {
        name = "«";
        AppendUtf8(name, c);
        name += "» ";
    }
    return name + "(U+" + Hex(static_cast<unsigned>(c), 4) + ")";
}

} // namespace

namespace {

InputRefusal TooLong(std::size_t length) {
    InputRefusal refusal{InputRefusal::Kind::TooLong};
    refusal.length = length;
    return refusal;
}

/// The first byte that is no UTF-8, or with `onlyAccepted` also the first character the
/// field cannot hold; nothing when there is none.
std::optional<InputRefusal> FirstRefused(std::string_view text, bool onlyAccepted) {
    // Counts characters while `offset` counts bytes: after two two-byte letters, a bad byte has
    // offset 4 but position 3.
    std::size_t position = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        ++position;
        const DecodedChar decoded = DecodeUtf8At(text, offset);
        if (!decoded.valid) {
            InputRefusal refusal{InputRefusal::Kind::BadUtf8, position};
            refusal.byte = static_cast<unsigned char>(text[offset]);
            return refusal;
        }
        if (onlyAccepted && !IsAccepted(decoded.codePoint)) {
            return InputRefusal{InputRefusal::Kind::Character, position, decoded.codePoint};
        }
        offset += decoded.byteCount;
    }
    return std::nullopt;
}

} // namespace

std::optional<InputRefusal> CheckInput(std::string_view text) {
    if (auto refusal = FirstRefused(text, true)) {
        return refusal;
    }
    if (const std::size_t length = text::CountCharacters(text); length > kFieldMaxLength) {
        return TooLong(length);
    }
    return std::nullopt;
}

namespace {

CheckedInput ReadAsPasted(std::string_view text) {
    CheckedInput checked;
    text::ForeignFormsResult read = text::ApplyForeignForms(text, text::WhiteSpace::AsBlank);
    // Looks only for invalid UTF-8; characters that the conversion dropped are weighed below.
    checked.refusal = FirstRefused(text, false);
    // A line break is white space here, a blank for the engine, as every other one is.
    for (const text::DroppedCharacter& dropped : read.dropped) {
        if (dropped.lineBreak) {
            continue;
        }
        // The earlier problem wins: a character dropped at 3 replaces a bad byte at 5. The loop
        // stops at the first dropped character that is no line break, so it relies on the list
        // being in order of position.
        if (!checked.refusal || dropped.position < checked.refusal->position) {
            checked.refusal =
                InputRefusal{InputRefusal::Kind::Character, dropped.position, dropped.character};
        }
        break;
    }
    if (!checked.refusal) {
        if (const std::size_t given = text::CountCharacters(text); given > kFieldMaxLength) {
            checked.refusal = TooLong(given);
        } else if (read.expression.size() > kFieldMaxLength) {
            checked.refusal = TooLong(read.expression.size()); // "√1√1..." grows as it is read
        }
    }
    // Filled even when the text is refused, so a caller must look at `refusal` first. The move
    // comes after the last use of the expression's size.
    checked.expression = std::move(read.expression);
    return checked;
}

} // namespace

CheckedInput ReadInput(std::string_view text, Reading reading) {
    if (reading == Reading::AsPasted) {
        return ReadAsPasted(text);
    }
    return {std::string(text), CheckInput(text)};
}

InputRefusal CheckLineStart(std::string_view start, std::size_t length, Reading reading) {
    // A TooLong result is set aside because it would give the length of the kept start, not of the
    // line. A line of 1,000,000 characters is thus reported with `length`, 1000000, unless its
    // start holds a refused byte or character, which is named instead.
    if (const auto refusal = ReadInput(start, reading).refusal;
        refusal && refusal->kind != InputRefusal::Kind::TooLong) {
        return *refusal;
    }
    InputRefusal refusal{InputRefusal::Kind::TooLong};
    refusal.length = length;
    return refusal;
}

std::string DescribeRefusal(const InputRefusal& refusal) {
    const std::string where = " в позиции " + std::to_string(refusal.position);
    switch (refusal.kind) {
    case InputRefusal::Kind::Character:
        return "символ " + NameCharacter(refusal.codePoint) + where +
               " не может стоять в примере: допустимы цифры, «,», «+», «-», «*», «/», «\\», "
               "«^», «(», «)», «K», пробел и «E» в записи числа (1E-05)";
    case InputRefusal::Kind::BadUtf8:
        return "байт 0x" + Hex(refusal.byte, 2) + where + " не образует символ UTF-8";
    case InputRefusal::Kind::TooLong:
        return "длина примера " + std::to_string(refusal.length) +
               " больше, чем вмещает поле примера (" + std::to_string(kFieldMaxLength) + ")";
    }
    // Reached only by a kind that no case above names.
    return {};
}

} // namespace tavrix::cli
