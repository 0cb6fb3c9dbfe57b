// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltip texts: a break opportunity after each operator, nowhere else, and the cut after the
// limit counted on the text itself.

#include <gtest/gtest.h>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/ToolTipText.hpp>

namespace tavrix::ui {
namespace {

constexpr QChar kBreak(0x200B);

TEST(ToolTipText, BreaksAfterEachOperatorOnly) {
    const struct {
        const char16_t* text;
        const char16_t* shown;
    } cases[] = {
        {u"2+3", u"2+\u200B3"},
        {u"1-2*3/4\\5^6", u"1-\u200B2*\u200B3/\u200B4\\\u200B5^\u200B6"},
        {u" 1) K(16)= 4", u" 1) K(16)= 4"},
        {u"Ответ: 2,5", u"Ответ: 2,5"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolTipText(c.text, kListToolTipLength), Q(c.shown)) << Q(c.text).toStdString();
    }
}

TEST(ToolTipText, CutsAfterTheLimitAndEndsWithAnEllipsis) {
    const QString limit(kListToolTipLength, u'7');
    EXPECT_EQ(ToolTipText(limit, kListToolTipLength), limit) << "up to the limit: whole";

    const QString longer = limit + QStringLiteral("+8");
    EXPECT_EQ(ToolTipText(longer, kListToolTipLength), limit + QChar(0x2026));
}

TEST(ToolTipText, CountsTheLimitBeforeTheBreaksGoIn) {
    QString sum;
    while (sum.size() < 1500) {
        sum += QStringLiteral("1+");
    }
    const QString shown = ToolTipText(sum, kFieldToolTipLength);
    EXPECT_EQ(QString(shown).remove(kBreak), sum.first(kFieldToolTipLength) + QChar(0x2026));
    EXPECT_EQ(shown.count(kBreak), kFieldToolTipLength / 2);
}

} // namespace
} // namespace tavrix::ui
