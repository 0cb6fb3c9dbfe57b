// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <algorithm>
#include <array>
#include <string_view>
#include <tavrix/app/CommandLine.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/product/ProductInfo.hpp>

namespace tavrix::app {

namespace {

/// How a Qt option takes its value.
enum class Takes {
    Nothing,       ///< -reverse
    NextArgument,  ///< -platform offscreen
    EitherForm,    ///< -style Fusion or -style=Fusion
    EqualsSignOnly ///< -qmljsdebugger=port:1234
};

// A wrong `takes` would shift the reading of everything after the option: with Nothing for
// -platform, the "offscreen" in "-platform offscreen" would be refused as an extra argument.
struct QtOption {
    std::string_view name; ///< with one dash
    Takes takes;
};

// The options that Qt 6.4 documents for QGuiApplication, for QApplication and for its X11
// platform plugin (xcb). Qt reads each of them with one dash or with two.
constexpr std::array kQtOptions{
    QtOption{"-platform", Takes::NextArgument},
    QtOption{"-platformpluginpath", Takes::NextArgument},
    QtOption{"-platformtheme", Takes::NextArgument},
    QtOption{"-plugin", Takes::NextArgument},
    QtOption{"-qmljsdebugger", Takes::EqualsSignOnly},
    QtOption{"-qwindowgeometry", Takes::NextArgument},
    QtOption{"-qwindowicon", Takes::NextArgument},
    QtOption{"-qwindowtitle", Takes::NextArgument},
    QtOption{"-reverse", Takes::Nothing},
    QtOption{"-session", Takes::NextArgument},
    QtOption{"-style", Takes::EitherForm},
    QtOption{"-stylesheet", Takes::EitherForm},
    QtOption{"-widgetcount", Takes::Nothing},
    QtOption{"-display", Takes::NextArgument},
    QtOption{"-geometry", Takes::NextArgument},
    QtOption{"-name", Takes::NextArgument},
    QtOption{"-visual", Takes::NextArgument},
    QtOption{"-nograb", Takes::Nothing},
    QtOption{"-dograb", Takes::Nothing},
};

std::string Quoted(const QString& text) {
    return "«" + platform::ToUtf8(text) + "»";
}

std::string ExtraArgument(const QString& argument) {
    return "лишний аргумент " + Quoted(argument) + ": окно не принимает ни файлов, ни примеров";
}

/// `argument` with one dash, as Qt reads "--platform" as "-platform".
std::string OneDashForm(const QString& argument) {
    // Just one dash is dropped, so "--style" becomes "-style", while "---style" becomes "--style"
    // and matches no row of the table.
    const std::string bytes = platform::ToUtf8(argument);
    return bytes.starts_with("--") ? bytes.substr(1) : bytes;
}

// The match is exact and case-sensitive, with any "=value" already cut off by the caller. The
// pointer leads into the static table, so it stays valid; null means Qt has no such option.
const QtOption* FindQtOption(std::string_view name) {
    const auto* found =
        std::find_if(kQtOptions.begin(), kQtOptions.end(),
                     [name](const QtOption& option) { return option.name == name; });
    return found == kQtOptions.end() ? nullptr : found;
}

/// Reads the arguments one by one; each step takes an option, with its value, or records
/// what is wrong.
class Reader {
public:
    // Only a reference to the list is kept, so the list must outlive the reader. The result and
    // the "--" mark are never reset, so one reader serves for one read().
    explicit Reader(const QStringList& arguments) : arguments_(arguments) {}

    CommandLine read() {
        // Starts at 1 to pass over the program's name; an empty list simply gives the defaults.
        // takeQtOption may move index_ on by one more, so that an option's value is not read as an
        // argument of its own. An error does not end the loop, so a --help after it is still
        // noticed.
        for (index_ = 1; index_ < arguments_.size(); ++index_) {
            take(arguments_[index_]);
        }
        return result_;
    }

private:
    // The order of the tests matters: the window's own options have to be picked out before
    // takeQtOption, which reports whatever is not in Qt's table. They are compared as written, so
    // "-help" and "-xdg-settings" with one dash end up as unknown options.
    void take(const QString& argument) {
        // After "--" even "--help" counts as an extra argument.
        if (optionsEnded_) {
            fail(ExtraArgument(argument));
            return;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded_ = true;
            return;
        }
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            result_.request = EarlyRequest::Help;
            return;
        }
        if (argument == QStringLiteral("--version")) {
            // Help overwrites a version request, but not the reverse, so "--version --help" and
            // "--help --version" both give Help.
            if (result_.request == EarlyRequest::None) {
                result_.request = EarlyRequest::Version;
            }
            return;
        }
        if (argument == QLatin1StringView(kXdgSettingsOption)) {
            result_.xdgSettings = true;
            return;
        }
        // An empty argument and a lone "-" are too short to be options and are refused here as
        // extra arguments.
        if (argument.size() < 2 || !argument.startsWith(u'-')) {
            fail(ExtraArgument(argument));
            return;
        }
        takeQtOption(argument);
    }

    void takeQtOption(const QString& argument) {
        const std::string oneDash = OneDashForm(argument);
        // Without "=" this is npos, and substr(0, npos) below then keeps the whole name. For
        // "--style=Fusion" oneDash is "-style=Fusion", equals is 6 and the name looked up is
        // "-style".
        const std::size_t equals = oneDash.find('=');
        const QtOption* option = FindQtOption(std::string_view(oneDash).substr(0, equals));
        if (option == nullptr) {
            fail("неизвестный параметр " + Quoted(argument));
            return;
        }
        const bool valueGiven = equals != std::string::npos;
        if (valueGiven) {
            // "-style=Fusion" holds its value; "-platform=xcb" is no option Qt knows.
            if (option->takes != Takes::EitherForm && option->takes != Takes::EqualsSignOnly) {
                fail("неизвестный параметр " + Quoted(argument));
            }
            // The value sits in the same argument, so index_ stays where it is. It is not looked
            // at: "-style=" with nothing after it passes too.
            return;
        }
        if (option->takes == Takes::EqualsSignOnly) {
            fail("параметр " + Quoted(argument) + " пишется со значением через «=»");
            return;
        }
        if (option->takes == Takes::Nothing) {
            return;
        }
        if (index_ + 1 >= arguments_.size()) {
            fail("параметру " + Quoted(argument) + " нужно значение");
            return;
        }
        // The next argument is the value whatever it looks like: in "-platform --help" the
        // platform is "--help" and no help is requested.
        const QString& value = arguments_[++index_];
        // Only these two values are kept; the others are stepped over. The table's name is
        // compared, not the argument, so "--platform" lands here as well. When an option is
        // repeated, the last value stays.
        if (option->name == "-platform") {
            result_.platform = value;
        } else if (option->name == "-platformpluginpath") {
            result_.platformPluginPath = value;
        }
    }

    // Only the first fault is kept: for "tavrix a b" the message names "a".
    void fail(std::string error) {
        if (result_.error.empty()) {
            result_.error = std::move(error);
        }
    }

    const QStringList& arguments_;
    // Position of the argument being read, shared by read() and takeQtOption, which moves it onto
    // an option's value.
    qsizetype index_ = 1;
    bool optionsEnded_ = false;
    CommandLine result_;
};

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    return Reader(arguments).read();
}

std::string UnknownPlatformError(const QString& platform, const QStringList& installed) {
    // Names are compared in lower case on both sides, so "XCB" finds "xcb"; the message still
    // lists the installed names in their own spelling.
    QSet<QString> known;
    for (const QString& name : installed) {
        known.insert(name.toLower());
    }
    const QStringList requested = platform.split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : requested) {
        // Cuts off the platform's own options: "xcb:a=1;wayland" is checked as "xcb" and then
        // "wayland". The first name that is not installed decides the message, even when another
        // one in the list is.
        const QString name = entry.section(u':', 0, 0);
        if (!known.contains(name.toLower())) {
            QStringList names = installed;
            names.sort();
            return "неизвестная платформа Qt " + Quoted(name) +
                   "; установлены: " + platform::ToUtf8(names.join(QStringLiteral(", ")));
        }
    }
    // An empty value, or one of nothing but ";", names no platform, and the loop above never ran
    // for it, so it is reported here. A caller must therefore not pass the empty string that
    // stands for "-platform not given".
    return requested.isEmpty() ? "неизвестная платформа Qt " + Quoted(platform) : std::string();
}

std::string VersionText() {
    // kProgramName is a char array, which + cannot join to a literal, so it is made a std::string
    // first.
    return std::string(kProgramName) + " " + std::string(product::kVersion);
}

std::string HelpText() {
    // The statuses and option names are typed out by hand here, so a change to the kExit constants
    // or to kXdgSettingsOption has to be repeated in this text. The closing delimiter stands on
    // its own line to give the final line end.
    return R"(Использование:
  tavrix [--xdg-settings] [ПАРАМЕТРЫ Qt]
  tavrix --help | --version

Открывает окно калькулятора Таврикс. Пример пишется с десятичной запятой;
Enter или клавиша «=» показывает ответ, каждое действие по порядку и остаток
примера после него. Посчитать пример без окна: tavrix-calc.

Параметры:
  -h, --help      показать эту справку
  --version       показать версию
  --xdg-settings  хранить Tavrix.ini в папке настроек пользователя, а не в
                  текущей папке (так запускает Таврикс меню рабочего стола)
Действуют и параметры Qt для программ с окнами, например -platform ИМЯ,
-display ДИСПЛЕЙ, -style СТИЛЬ, -reverse. Других параметров и аргументов нет.

Файлы:
  Tavrix.ini  настройка «Заменять пример ответом»; читается при запуске,
              записывается, когда закрытие подтверждено ответом «Да».
              Лежит в текущей папке, а с --xdg-settings — в
              $XDG_CONFIG_HOME/tavrix/, если XDG_CONFIG_HOME задан полным
              путём, иначе в $HOME/.config/tavrix/
  Help.htm    справка, открывается клавишей F1

Коды завершения:
  0  окно закрыто после вопроса «Закрыть программу?»; --help, --version
  1  окно не открыть: нет дисплея
  2  неверный вызов: неизвестный параметр, лишний аргумент, неверное значение
)";
}

std::string UsageHint() {
    // Unlike HelpText, this carries no line end; the caller adds it.
    return "Использование: tavrix [--xdg-settings] [ПАРАМЕТРЫ Qt]; подробнее: tavrix --help";
}

} // namespace tavrix::app
