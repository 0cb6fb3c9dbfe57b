// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one way of handing a document to the desktop: the help file or a web address.
// An interface, so that tests can see what would have been opened.

#include <QString>

namespace tavrix::platform {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    /// Opens a file named relative to the program's folder, or a web address as it is.
    /// Whatever happens, nothing is reported.
    virtual void openDocument(const QString& document) = 0;
};

} // namespace tavrix::platform
