// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <tavrix/app/CommandLine.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>

namespace tavrix::app {

// Uses parse(), which only records what it finds; process() would itself print a message and exit
// on an unknown option. With single dashes read as long names, "-help" counts as "--help". Names
// after a bare "--" are plain arguments, so "tavrix -- --help" yields None.
EarlyRequest FindEarlyRequest(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform, -stylesheet); read as bundled
    // short options, "-stylesheet" would hold an "h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // False for every name it does not know, which are QApplication's to judge; the names it
    // knows are found all the same.
    static_cast<void>(parser.parse(arguments));
    if (parser.isSet(help)) {
        return EarlyRequest::Help;
    }
    return parser.isSet(version) ? EarlyRequest::Version : EarlyRequest::None;
}

// Reports the first leftover only. Just the first "--" is passed over: "tavrix --" alone is no
// error, while in "tavrix -- -x" the "-x" is reported as an extra argument and not as an unknown
// option.
std::string LeftoverArgumentsError(const QStringList& arguments) {
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        const std::string quoted = "«" + platform::ToUtf8(argument) + "»";
        // The size check makes a lone "-" an argument, not an option.
        if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            return "неизвестный параметр " + quoted;
        }
        return "лишний аргумент " + quoted + ": окно не принимает ни файлов, ни примеров";
    }
    return {};
}

std::string VersionText() {
    // Both parts become std::string first, since + does not join a C string and a string_view.
    return std::string(kProgramName) + " " + std::string(product::kVersion);
}

std::string HelpText() {
    // The text starts right after the opening bracket, so no blank line leads it. Its exit codes
    // repeat the kExit constants and have to change with them.
    return R"(Использование:
  tavrix [ПАРАМЕТРЫ Qt]
  tavrix --help | --version

Открывает окно калькулятора Таврикс. Пример пишется с десятичной запятой;
Enter или клавиша «=» показывает ответ, каждое действие по порядку и остаток
примера после него. Посчитать пример без окна: tavrix-calc.

Параметры:
  -h, --help  показать эту справку
  --version   показать версию
Действуют и параметры Qt для программ с окнами, например -platform ИМЯ,
-display ДИСПЛЕЙ, -style СТИЛЬ, -reverse. Других параметров и аргументов нет.

Файлы:
  Tavrix.ini  в текущей папке: настройка «Заменять пример ответом»; читается
              при запуске, записывается, когда закрытие подтверждено ответом «Да»
  Help.htm    справка, открывается клавишей F1

Коды завершения:
  0  окно закрыто после вопроса «Закрыть программу?»; --help, --version
  1  окно не открыть: нет дисплея
  2  неверный вызов: неизвестный параметр или лишний аргумент
)";
}

std::string UsageHint() {
    // Carries no line end, unlike HelpText, so whoever prints it has to add one.
    return "Использование: tavrix [ПАРАМЕТРЫ Qt]; подробнее: tavrix --help";
}

} // namespace tavrix::app
