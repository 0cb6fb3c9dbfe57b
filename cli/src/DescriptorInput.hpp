// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input (or any open file descriptor) as the program's input source.

#include <tavrix/cli/InputSource.hpp>

namespace tavrix::cli {

class DescriptorInput final : public InputSource {
public:
    explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

    bool isTerminal() const override;
    ReadResult read(std::span<char> buffer) override;

private:
    int descriptor_;
};

} // namespace tavrix::cli
