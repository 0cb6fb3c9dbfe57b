// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One string as a JSON string, quotes included, by the JSON library's own escaping.
//
// Nearly every text tavrix-calc writes is printable ASCII without a quote or a backslash,
// which that escaping leaves as it is. Such a text is written straight away, without the
// library's copy and its byte-by-byte pass: a 32,767-character sum writes some 130 MB of
// lines, and the copy would cost more time than writing them.

#include <iosfwd>
#include <string>
#include <string_view>

namespace tavrix::cli {

/// True when the JSON escaping leaves `text` as it is: every byte is printable ASCII
/// (0x20 to 0x7F) and none is a quote or a backslash.
bool IsPlainJsonText(std::string_view text);

/// Writes `text` to `out` as a JSON string. `text` must be valid UTF-8.
void WriteJsonString(std::ostream& out, std::string_view text);

/// Appends `text` to `out` as a JSON string. `text` must be valid UTF-8.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace tavrix::cli
