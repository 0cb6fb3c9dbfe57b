// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltip texts: a break opportunity after each operator, nowhere else, and the cut after the
// limit counted on the text itself; with marks, the same as rich text whose tags stay whole
// and balanced wherever the cut goes.

#include <gtest/gtest.h>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/ToolTipText.hpp>
#include <utility>

namespace tavrix::ui {
namespace {

// Checks the plain and the marked tooltip builders on text, without showing a tooltip. Plain
// results are compared directly with strings that contain the zero-width space, kBreak, at which a
// line may wrap. Marked results are HTML, so Read parses them back into a bracket notation and
// fails the test on malformed markup. Read drops the breaks, so their places in marked text are
// checked on the raw HTML in a test of their own.
constexpr QChar kBreak(0x200B);

/// The characters of a marked tooltip with [written] and _replaced_ around the marked ones,
/// read the way a strict reader would: the paragraph around everything, only <b> and <u>
/// inside it, each closed in order, and the three entities. Anything else fails the test.
QString Read(const QString& html) {
    const QString open = QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">");
    const QString close = QStringLiteral("</p>");
    if (!html.startsWith(open) || !html.endsWith(close)) {
        // Read returns a value, so the ASSERT macros, which return nothing, can't be used in it.
        // Failures are recorded and the function goes on or returns by itself.
        ADD_FAILURE() << "not one paragraph: " << html.toStdString();
        return {};
    }
    const QStringView body = QStringView(html).sliced(open.size()).chopped(close.size());
    QString read;
    // A stack of the open tags, innermost last. Each name is one letter, so chop(1) takes off
    // exactly one tag.
    QString openTags;
    for (qsizetype at = 0; at < body.size();) {
        const QStringView rest = body.sliced(at);
        bool matched = false;
        // The rest of the text is fixed before this loop, so moving the position on a match can't
        // make the second tag match in the same pass.
        for (const auto& [tagName, mark] : {std::pair{u"b", u']'}, std::pair{u"u", u'_'}}) {
            const QStringView tag(tagName);
            const QString opening = QStringLiteral("<%1>").arg(tag);
            const QString closing = QStringLiteral("</%1>").arg(tag);
            if (rest.startsWith(opening)) {
                openTags += tag;
                // Brackets differ at the two ends, while the underscore is the same at both.
                read += mark == u']' ? u'[' : u'_';
                at += opening.size();
                matched = true;
            } else if (rest.startsWith(closing)) {
                EXPECT_TRUE(openTags.endsWith(tag))
                    << "closed out of order: " << html.toStdString();
                openTags.chop(1);
                read += mark;
                at += closing.size();
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        // Decodes one entity per position and doesn't look at the result again: "&amp;lt;" reads
        // as the text "&lt;", not as "<".
        for (const auto& [entity, c] :
             {std::pair{u"&lt;", u'<'}, std::pair{u"&gt;", u'>'}, std::pair{u"&amp;", u'&'}}) {
            if (rest.startsWith(entity)) {
                read += c;
                at += QStringView(entity).size();
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        // Only characters that began no known tag or entity get here, so a "<" or "&" at this
        // point was not escaped or was cut short.
        EXPECT_NE(rest.front(), u'<') << "a tag cut or unknown: " << html.toStdString();
        EXPECT_NE(rest.front(), u'&') << "a bare ampersand: " << html.toStdString();
        if (rest.front() != kBreak) {
            read += rest.front();
        }
        // Moves on even after a failed check, so malformed input can't keep the loop going.
        ++at;
    }
    EXPECT_TRUE(openTags.isEmpty()) << "left open: " << html.toStdString();
    return read;
}

CharacterRange Range(qsizetype start, qsizetype length) {
    return {start, length};
}

TEST(ToolTipText, BreaksAfterEachOperatorOnly) {
    // Brackets, the equals sign, the decimal comma and blanks are in the table as characters that
    // must get no break, beside the operators that must.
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
    // The plus sign falls just past the limit and is dropped, so no break stands before the
    // ellipsis.
    EXPECT_EQ(ToolTipText(longer, kListToolTipLength), limit + QChar(0x2026));
}

TEST(ToolTipText, CountsTheLimitBeforeTheBreaksGoIn) {
    QString sum;
    while (sum.size() < 1500) {
        sum += QStringLiteral("1+");
    }
    const QString shown = ToolTipText(sum, kFieldToolTipLength);
    EXPECT_EQ(QString(shown).remove(kBreak), sum.first(kFieldToolTipLength) + QChar(0x2026));
    // Every second character is a plus, so the kept part has half as many breaks as characters.
    // Had the breaks counted towards the limit, less of the sum would have been kept.
    EXPECT_EQ(shown.count(kBreak), kFieldToolTipLength / 2);
}

TEST(MarkedToolTipText, MarksTheWrittenAndTheReplacedPartsAndEscapesTheRest) {
    // Ranges count from the start of the whole line, label included: in " 1) 2*7-5" position 6 is
    // the 7. Where it is both written and replaced, the underline closes after "2*" and opens
    // again inside the bold, which keeps the tags nested. In "a<b>&c" the range covers the text
    // "<b>" as counted before escaping.
    const struct {
        const char16_t* text;
        RowMarks marks;
        const char16_t* read;
    } cases[] = {
        {u" 1) 2*7-5", {Range(6, 1), std::nullopt}, u" 1) 2*[7]-5"},
        {u" 1) 2*7-5", {Range(6, 1), Range(4, 3)}, u" 1) _2*_[_7_]-5"},
        {u" 1) 2*7-5", {std::nullopt, Range(4, 5)}, u" 1) _2*7-5_"},
        {u" 2)  4+1", {Range(5, 1), std::nullopt}, u" 2)  [4]+1"},
        {u"a<b>&c", {Range(1, 3), std::nullopt}, u"a[<b>]&c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(MarkedToolTipText(c.text, c.marks, kListToolTipLength)), Q(c.read))
            << Q(c.text).toStdString();
    }
}

TEST(MarkedToolTipText, BreaksAfterTheOperatorsAsThePlainTooltipDoes) {
    const QString html = MarkedToolTipText(u" 1) 2*7-5", {Range(6, 1), std::nullopt}, 100);
    EXPECT_EQ(html.count(kBreak), 2);
    // The break after the operator stands before the bold tag, outside the mark.
    EXPECT_TRUE(html.contains(QStringLiteral("*\u200B<b>7</b>-\u200B5"))) << html.toStdString();
}

TEST(MarkedToolTipText, CutsAfterTheLimitWithTheMarksClosed) {
    // A 10-character line cut after 6 characters, the marks before, across and after the cut.
    const QString line = QStringLiteral(" 1) 12+345");
    // Six characters leave " 1) 12". The ellipsis takes a mark only if that mark has begun before
    // the cut and runs past it: Range(5, 4) gives "1[2…]", while Range(4, 2) ends at the cut and
    // Range(6, 4) begins there, so both leave it unmarked.
    const struct {
        RowMarks marks;
        const char16_t* read;
    } cases[] = {
        {{Range(4, 2), std::nullopt}, u" 1) [12]…"},
        {{Range(5, 4), std::nullopt}, u" 1) 1[2…]"},
        {{Range(5, 1), Range(4, 6)}, u" 1) _1_[_2_]_…_"},
        {{Range(5, 1), Range(6, 4)}, u" 1) 1[2]…"},
        {{Range(7, 3), std::nullopt}, u" 1) 12…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(MarkedToolTipText(line, c.marks, 6)), Q(c.read));
    }

    QString sum;
    while (sum.size() < 3000) {
        sum += QStringLiteral("1+");
    }
    // The mark would cover 100 characters from 1990, but the expected text keeps 10 of them, which
    // puts the list limit at 2000. The closing bracket shows that the tag is closed after the
    // ellipsis.
    const QString read =
        Read(MarkedToolTipText(sum, {Range(1990, 100), std::nullopt}, kListToolTipLength));
    EXPECT_EQ(read, sum.first(1990) + u'[' + sum.sliced(1990, 10) + QChar(0x2026) + u']');
}

} // namespace
} // namespace tavrix::ui
