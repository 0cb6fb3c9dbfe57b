// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstring>
#include <tavrix/cli/InputCheck.hpp>
#include <tavrix/cli/LineReader.hpp>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::cli {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;
/// One character more than the field holds, so that a stored line shows it is too long.
constexpr std::size_t kStoredCharacters = kFieldMaxLength + 1;
constexpr std::size_t kLongestCharacterBytes = 4;

} // namespace

std::string ReadErrorText(int error) {
    // The C library's own texts are English whatever the locale a user reads Russian in.
    switch (error) {
    case EISDIR:
        return "это папка"; // the one a user causes by mistake: tavrix-calc < folder
    case EBADF:
        return "поток закрыт или открыт не для чтения";
    case EIO:
        return "ошибка ввода-вывода";
    case ENOMEM:
        return "не хватает памяти";
    case EINVAL:
        return "из этого потока читать нельзя";
    default:
        return "системная ошибка " + std::to_string(error);
    }
}

LineReader::LineReader(InputSource& in) : in_(in), buffer_(kBufferBytes) {
    // All the memory a line may take, taken once, whatever the input holds.
    line_.reserve(kStoredCharacters * kLongestCharacterBytes);
}

InputLine LineReader::next() {
    line_.clear();
    length_ = 0;
    lastByte_ = 0;
    bool lineStarted = false;
    for (;;) {
        if (begin_ == end_) {
            if (inputEnded_) {
                return lineStarted ? finishLine() : InputLine{};
            }
            const ReadResult read = in_.read(buffer_);
            if (read.error != 0) {
                InputLine failed;
                failed.status = InputLine::Status::Error;
                failed.error = read.error;
                return failed;
            }
            inputEnded_ = read.count == 0;
            begin_ = 0;
            end_ = read.count;
            continue;
        }
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* lineEnd = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t count =
            lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - start) : available;
        take({start, count});
        lineStarted = true;
        begin_ += count;
        if (lineEnd != nullptr) {
            ++begin_;
            return finishLine();
        }
    }
}

void LineReader::take(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    lastByte_ = bytes.back();
    // A byte is stored with the character it belongs to, while that is among the first
    // kStoredCharacters; the rest is only counted.
    if (length_ <= kStoredCharacters) {
        line_ += bytes.substr(0, text::ByteOffsetOfCharacter(bytes, kStoredCharacters - length_));
    }
    length_ += text::CountCharacters(bytes);
}

InputLine LineReader::finishLine() {
    if (lastByte_ == '\r') {
        if (length_ <= kStoredCharacters) {
            line_.pop_back();
        }
        --length_;
    }
    return {InputLine::Status::Line, line_, length_, length_ > kStoredCharacters};
}

} // namespace tavrix::cli
