// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <tavrix/cli/InputCheck.hpp>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::cli {
namespace {

using text::AppendUtf8;
using text::DecodedChar;
using text::DecodeUtf8At;

bool IsAccepted(char32_t c) {
    return c < 0x80 && kAcceptedCharacters.find(static_cast<char>(c)) != std::string_view::npos;
}

/// Characters that must not reach a terminal as themselves: controls, and the invisible
/// format characters (bidirectional overrides, zero-width marks, the BOM) that would hide or
/// reorder the text around them.
bool IsUnprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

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

std::optional<InputRefusal> CheckInput(std::string_view text) {
    std::size_t position = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        ++position;
        const DecodedChar decoded = DecodeUtf8At(text, offset);
        if (!decoded.valid) {
            InputRefusal refusal{InputRefusal::Kind::BadUtf8, position};
            refusal.byte = static_cast<unsigned char>(text[offset]);
            return refusal;
        }
        if (!IsAccepted(decoded.codePoint)) {
            return InputRefusal{InputRefusal::Kind::Character, position, decoded.codePoint};
        }
        offset += decoded.byteCount;
    }
    if (position > kFieldMaxLength) {
        InputRefusal refusal{InputRefusal::Kind::TooLong};
        refusal.length = position;
        return refusal;
    }
    return std::nullopt;
}

InputRefusal CheckLineStart(std::string_view start, std::size_t length) {
    if (const auto refusal = CheckInput(start);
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
               "«^», «(», «)», «K», «E» и пробел";
    case InputRefusal::Kind::BadUtf8:
        return "байт 0x" + Hex(refusal.byte, 2) + where + " не образует символ UTF-8";
    case InputRefusal::Kind::TooLong:
        return "длина примера " + std::to_string(refusal.length) +
               " больше, чем вмещает поле примера (" + std::to_string(kFieldMaxLength) + ")";
    }
    return {};
}

} // namespace tavrix::cli
