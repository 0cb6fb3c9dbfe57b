// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sums as they come from worksheets and web pages, with what the field makes of them, the
// answer line's note on what the paste dropped, and what Enter then answers: one table for
// the paste through the window's clipboard seam and the paste from another program.

#include <QTest>

namespace tavrix::ui::testing {

/// Adds the columns "clipboard", "field", "note" (empty: nothing named) and "answer" and
/// their rows to the running _data() function.
inline void AddPastedSums() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("answer");

    QTest::newRow("root sign") << "√16+1"
                               << "K(16)+1"
                               << ""
                               << "Ответ: 5";
    QTest::newRow("superscript") << "2²+1"
                                 << "2^2+1"
                                 << ""
                                 << "Ответ: 5";
    QTest::newRow("superscript minus") << "10⁻³"
                                       << "10^(-3)"
                                       << ""
                                       << "Ответ: 0,001";
    QTest::newRow("a page's blanks and its equals sign") << "2\u00A0000 × 3 =\n"
                                                         << "2000*3"
                                                         << ""
                                                         << "Ответ: 6000";
    QTest::newRow("percent") << "5%*200"
                             << "5*200"
                             << "Пропущено при вставке: «%»."
                             << "Ответ: 1000";
    QTest::newRow("function name") << "sqrt(16)+1"
                                   << "(16)+1"
                                   << "Пропущено при вставке: «s», «q», «r», «t»."
                                   << "Ответ: 17";
    QTest::newRow("two lines") << "2+3\n4+5"
                               << "2+34+5"
                               << "Пропущено при вставке: «⏎»."
                               << "Ответ: 41";
}

} // namespace tavrix::ui::testing
