/*
 * Loads Qt's own qtbase texts for a locale and installs them, with the application as the
 * translator's owner.
 */
#include "app/QtTranslations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavrix::app {

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        // Otherwise the useless translator would live on as the application's child.
        delete translator;
        return false;
    }
    return true;
}

} // namespace tavrix::app
