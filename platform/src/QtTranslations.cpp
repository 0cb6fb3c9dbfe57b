// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <tavrix/platform/QtTranslations.hpp>

namespace tavrix::platform {

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
    // The application is the parent, so a translator that loads lives until the application is
    // destroyed; installTranslator itself takes no ownership.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        // Deleting also detaches it from its parent, so failed calls pile nothing up.
        delete translator;
        return false;
    }
    return true;
}

} // namespace tavrix::platform
