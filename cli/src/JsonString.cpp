// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <ostream>
#include <tavrix/cli/JsonString.hpp>

namespace tavrix::cli {
namespace {

// Sixteen bytes at a time, in the compiler's portable vector types: the test runs at about
// the speed of copying the text.
using Block = unsigned char __attribute__((vector_size(16)));

// 0x7F passes as plain. Bytes from 0x80 up do not, even in valid UTF-8, so such text goes through
// the serializer.
bool IsPlainByte(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// dump() puts the quotes around the text itself and, with its default error handler, throws on
// invalid UTF-8.
std::string Escaped(std::string_view text) {
    return nlohmann::json(text).dump();
}

} // namespace

bool IsPlainJsonText(std::string_view text) {
    std::size_t i = 0;
    if (text.size() >= sizeof(Block)) {
        auto special = Block{} < Block{}; // all lanes false
        for (; i + sizeof(Block) <= text.size(); i += sizeof(Block)) {
            Block block;
            std::memcpy(&block, text.data() + i, sizeof block);
            // Flags gather over all the blocks with no early exit. For 40 bytes this loop covers
            // 32 and the byte loop below tests the last 8.
            special |= (block < 0x20) | (block >= 0x80) | (block == '"') | (block == '\\');
        }
        std::uint64_t lanes[2];
        // A true lane has all its bits set, so one special byte makes at least one of the two
        // halves non-zero.
        std::memcpy(lanes, &special, sizeof lanes);
        if ((lanes[0] | lanes[1]) != 0) {
            return false;
        }
    }
    for (; i < text.size(); ++i) {
        if (!IsPlainByte(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

void WriteJsonString(std::ostream& out, std::string_view text) {
    if (IsPlainJsonText(text)) {
        out.put('"');
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.put('"');
    } else {
        out << Escaped(text);
    }
}

void AppendJsonString(std::string& out, std::string_view text) {
    if (IsPlainJsonText(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += Escaped(text);
    }
}

} // namespace tavrix::cli
