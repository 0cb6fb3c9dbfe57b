// SPDX-License-Identifier: GPL-3.0-or-later
// The help document that lies beside the program: it is found there, and it names every
// message, menu entry and shortcut exactly as the program shows them, so that a reader can
// look up what the answer line says.

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <gtest/gtest.h>
#include <tavrix/platform/DesktopDocumentOpener.hpp>
#include <tavrix/support/QtPrinters.hpp>

namespace tavrix::platform {
namespace {

// Reads the built help page from the program's directory and checks that it is a whole UTF-8
// document that quotes messages, menu captions and shortcuts literally. BuiltHelpText() finds the
// page through ResolveDocument and returns an empty string when the file cannot be opened or
// decoded, so the tests fail instead of searching damaged text. The expected strings are written
// out here, so new wording has to be changed both here and in the page.
QString BuiltHelpText() {
    const QUrl url =
        ResolveDocument(QStringLiteral("Help.htm"), QStringLiteral(TAVRIX_PROGRAM_DIR));
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Converting to QString is what runs the decoding. With auto it would be put off, and
    // hasError() would be asked before any byte was looked at.
    QString text = utf8(file.readAll());
    return utf8.hasError() ? QString() : text;
}

TEST(HelpDocument, LiesBesideTheProgramInTheBuildTree) {
    const QUrl url =
        ResolveDocument(QStringLiteral("Help.htm"), QStringLiteral(TAVRIX_PROGRAM_DIR));
    EXPECT_EQ(url, QUrl::fromLocalFile(QStringLiteral(TAVRIX_PROGRAM_DIR "/Help.htm")));
    const QString text = BuiltHelpText();
    // Stops the test here, since the checks below would only report the same empty text again.
    ASSERT_FALSE(text.isEmpty()) << "missing or not UTF-8";
    EXPECT_TRUE(text.startsWith(u"<!DOCTYPE html>"));
    EXPECT_TRUE(text.contains(u"<meta charset=\"utf-8\">"));
    EXPECT_TRUE(text.trimmed().endsWith(u"</html>"));
}

TEST(HelpDocument, NamesEveryMessageAsTheAnswerLineShowsIt) {
    const QString text = BuiltHelpText();
    // Each entry must occur in the page's source as an exact substring, including the two spaces
    // before -9'999'999 and the doubled apostrophes around a bracket.
    const char* const messages[] = {
        "Не хватает скобки: ''(''",
        "Не хватает скобки: '')''",
        "Между скобок пусто.",
        "Не хватает числа.",
        "Два действия подряд.",
        "После корня нужна скобка.",
        "Число меньше чем  -9'999'999.",
        "Число больше чем 9'999'999.",
        "На ноль делить нельзя.",
        "При вычислении получено число меньше чем  -9'999'999.",
        "При вычислении получено число больше чем 9'999'999.",
        "Квадратный корень из -4 не вычисляется.",
        "Неверная запись числа.",
        "Степень не вычисляется.",
        "Возникла ошибка. Отправьте пример на",
        "Закрыть программу?",
    };
    for (const char* message : messages) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(message))) << message;
    }
}

TEST(HelpDocument, NamesEveryMenuEntryWithItsShortcut) {
    // Table cells may be split over lines in the source.
    const QRegularExpression blankBetweenTags(QStringLiteral(">\\s+<"));
    // Only blanks between two tags are dropped; blanks inside a cell's text stay and still count
    // in the comparison.
    const QString text = BuiltHelpText().replace(blankBetweenTags, QStringLiteral("><"));
    const struct {
        const char* caption;
        const char* keys;
    } entries[] = {
        {"Отменить", "<kbd>Ctrl</kbd>+<kbd>Z</kbd>"},
        {"Повторить", "<kbd>Ctrl</kbd>+<kbd>X</kbd>"},
        {"Копировать", "<kbd>Ctrl</kbd>+<kbd>C</kbd>"},
        {"Вставить", "<kbd>Ctrl</kbd>+<kbd>V</kbd>"},
        {"Удалить", "<kbd>Del</kbd>"},
        {"Выделить всё", "<kbd>Ctrl</kbd>+<kbd>A</kbd>"},
        {"Взять пример в скобки", "<kbd>Ctrl</kbd>+<kbd>S</kbd>"},
        {"Вызов справки", "<kbd>F1</kbd>"},
    };
    for (const auto& entry : entries) {
        // The caption and its keys must fill two neighbouring cells, so a shortcut listed beside
        // the wrong entry fails. The cell tags must be plain: an attribute on one would break the
        // match.
        const QString row =
            QStringLiteral("<td>%1</td><td>%2</td>")
                .arg(QString::fromUtf8(entry.caption), QString::fromUtf8(entry.keys));
        EXPECT_TRUE(text.contains(row)) << entry.caption;
    }
    // For these entries the caption alone is looked for, anywhere in the page.
    for (const char* caption : {"Выход", "Заменять пример ответом", "О программе"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
    }
}

} // namespace
} // namespace tavrix::platform
