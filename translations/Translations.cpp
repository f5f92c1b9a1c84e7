// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace noctarion {
namespace {

const QString ResourceFolder = QStringLiteral(":/i18n");

// The two translators the application holds now.
std::unique_ptr<QTranslator> &programTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &toolkitTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void replace(std::unique_ptr<QTranslator> &held, std::unique_ptr<QTranslator> next) {
    if (held)
        QCoreApplication::removeTranslator(held.get());
    held = std::move(next);
    if (held)
        QCoreApplication::installTranslator(held.get());
}

// A translator for the first of the locale's languages that has a file "<name>_<language>.qm" in folder.
std::unique_ptr<QTranslator> loaded(const QLocale &locale, const QString &name, const QString &folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

} // namespace

InstalledTranslations InstallTranslations(const QLocale &locale) {
    // The program's languages decide: the toolkit's translation follows only where the program's texts are
    // translated too, so that a window never mixes two languages.
    std::unique_ptr<QTranslator> program = loaded(locale, QStringLiteral("noctarion"), ResourceFolder);
    std::unique_ptr<QTranslator> toolkit;
    InstalledTranslations installed;
    if (program) {
        installed.program = program->language();
        toolkit = loaded(QLocale(installed.program), QStringLiteral("qtbase"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (toolkit)
            installed.toolkit = toolkit->language();
    }
    replace(programTranslator(), std::move(program));
    replace(toolkitTranslator(), std::move(toolkit));
    return installed;
}

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString &file :
         QDir(ResourceFolder).entryList({QStringLiteral("noctarion_*.qm")}, QDir::Files))
        languages << file.mid(QStringLiteral("noctarion_").size()).chopped(3); // "noctarion_de.qm" -> "de"
    return languages;
}

} // namespace noctarion
