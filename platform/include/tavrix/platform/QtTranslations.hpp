// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the Yes and No of a message box, the entries of a text field's menu) in the
// user's language, from the translations the system keeps for Qt.

class QCoreApplication;
class QLocale;

namespace tavrix::platform {

/// Loads Qt's "qtbase" translation for `locale` into `application`, which keeps it.
/// False when the system has none for that locale; Qt's English texts stay then.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale);

} // namespace tavrix::platform
