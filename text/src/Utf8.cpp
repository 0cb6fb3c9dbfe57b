// SPDX-License-Identifier: GPL-3.0-or-later
#include <tavrix/text/Utf8.hpp>

namespace tavrix::text {
namespace {

/// True for a byte that continues a character rather than starting one.
bool IsContinuationByte(char byte) {
    // Two groups of functions work on UTF-8 here. Counting and finding offsets rest on this test
    // alone, bits 10 at the top of a byte, and so accept damaged text. Decoding classifies the
    // lead byte and checks each byte after it, and IsValidUtf8 repeats that over the whole text.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

struct LeadByte {
    std::size_t length = 0;    ///< 0: cannot start a character
    char32_t bits = 0;         ///< the code point bits the lead byte carries
    unsigned char low = 0x80;  ///< allowed range of the second byte, which rules out
    unsigned char high = 0xBF; ///< overlong forms, surrogates and values past U+10FFFF
};

LeadByte ClassifyLead(unsigned char b) {
    if (b < 0x80) {
        return {1, b};
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return {2, char32_t(b & 0x1F)};
    }
    if (b >= 0xE0 && b <= 0xEF) {
        // After E0, a second byte below A0 would spell a value under U+0800, which fits in two
        // bytes. After ED, one above 9F would spell a surrogate.
        const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = b == 0xED ? 0x9F : 0xBF;
        return {3, char32_t(b & 0x0F), low, high};
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // In the same way, F0 needs at least 90 to reach U+10000, and F4 may go no higher than 8F
        // to stay within U+10FFFF.
        const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
        return {4, char32_t(b & 0x07), low, high};
    }
    return {};
}

} // namespace

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += IsContinuationByte(c) ? 0U : 1U;
    }
    return count;
}

DecodedChar DecodeUtf8At(std::string_view text, std::size_t offset) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const LeadByte lead = ClassifyLead(byteAt(offset));
    // A character cut off by the end of the text is invalid too, and this test keeps the loop
    // below from reading past the end.
    if (lead.length == 0 || offset + lead.length > text.size()) {
        return {};
    }
    char32_t codePoint = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const unsigned char b = byteAt(offset + i);
        // Only the second byte can have a narrowed range; later ones may be any continuation byte.
        const unsigned char low = i == 1 ? lead.low : 0x80;
        const unsigned char high = i == 1 ? lead.high : 0xBF;
        if (b < low || b > high) {
            return {};
        }
        // Each further byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 = 0xE9.
        codePoint = (codePoint << 6) | char32_t(b & 0x3F);
    }
    return {true, codePoint, lead.length};
}

std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        if (!IsContinuationByte(text[offset])) {
            // Compared before counting, so index 0 finds the first byte that starts a character.
            if (seen == index) {
                return offset;
            }
            ++seen;
        }
    }
    return text.size();
}

std::size_t StartOfLastCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    // The comparison uses the offset before it is decreased, so byte 0 is still visited. In "aéb"
    // with count 2, the search passes "b" and returns 1, where "é" begins.
    for (std::size_t offset = text.size(); offset-- > 0 && seen < count;) {
        if (!IsContinuationByte(text[offset]) && ++seen == count) {
            return offset;
        }
    }
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const DecodedChar decoded = DecodeUtf8At(text, offset);
        if (!decoded.valid) {
            return false;
        }
        // A valid character moves the offset by its full length, so the next decoding starts on a
        // fresh character; an empty text is valid.
        offset += decoded.byteCount;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        out += byte(codePoint);
    } else if (codePoint < 0x800) {
        out += byte(0xC0 | (codePoint >> 6));
        out += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // For U+221A the three bytes are E2 88 9A: the top four bits, then two groups of six.
        out += byte(0xE0 | (codePoint >> 12));
        out += byte(0x80 | ((codePoint >> 6) & 0x3F));
        out += byte(0x80 | (codePoint & 0x3F));
    } else {
        out += byte(0xF0 | (codePoint >> 18));
        out += byte(0x80 | ((codePoint >> 12) & 0x3F));
        out += byte(0x80 | ((codePoint >> 6) & 0x3F));
        out += byte(0x80 | (codePoint & 0x3F));
    }
}

} // namespace tavrix::text
