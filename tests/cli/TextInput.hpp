// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input sources for the tests: a text handed out in small reads, and a long line made up as
// it is read, so that no test needs the memory it checks that the program does not use.

#include <algorithm>
#include <cstring>
#include <string>
#include <tavrix/cli/InputSource.hpp>

namespace tavrix::cli {

/// `text` in reads of at most `chunk` bytes; with `failAt`, the read that would go past that
/// many bytes fails with `failure` instead.
class TextInput final : public InputSource {
public:
    explicit TextInput(std::string text, std::size_t chunk = 7)
        : text_(std::move(text)), chunk_(chunk) {}

    bool terminal = false;
    std::size_t failAt = std::string::npos;
    int failure = 0;

    bool isTerminal() const override { return terminal; }

    ReadResult read(std::span<char> buffer) override {
        const std::size_t count = std::min({buffer.size(), chunk_, text_.size() - offset_});
        if (offset_ + count > failAt || (count == 0 && failAt == text_.size())) {
            return {0, failure};
        }
        std::memcpy(buffer.data(), text_.data() + offset_, count);
        offset_ += count;
        return {count, 0};
    }

private:
    std::string text_;
    std::size_t chunk_;
    std::size_t offset_ = 0;
};

/// A first line of `length` bytes of `fill`, then `rest`, made up while it is read.
class LongLineInput final : public InputSource {
public:
    LongLineInput(std::size_t length, char fill, std::string rest)
        : length_(length), fill_(fill), rest_(std::move(rest)) {}

    bool isTerminal() const override { return false; }

    ReadResult read(std::span<char> buffer) override {
        if (made_ < length_) {
            const std::size_t count = std::min(buffer.size(), length_ - made_);
            std::memset(buffer.data(), fill_, count);
            made_ += count;
            return {count, 0};
        }
        const std::size_t count = std::min(buffer.size(), rest_.size() - restOffset_);
        std::memcpy(buffer.data(), rest_.data() + restOffset_, count);
        restOffset_ += count;
        return {count, 0};
    }

private:
    std::size_t length_;
    char fill_;
    std::string rest_;
    std::size_t made_ = 0;
    std::size_t restOffset_ = 0;
};

} // namespace tavrix::cli
