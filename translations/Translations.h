// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the translation of the program's texts for the desktop's language, with the
// toolkit's own translation (its dialogs and their buttons) beside it. English, the language the texts are
// written in, needs none.
#pragma once

#include <QLocale>
#include <QStringList>

namespace noctarion {
// Installs into the application the program's translation and the toolkit's for the first of the locale's
// interface languages that the program is translated into; removes the ones installed before. The
// languages found: the program's and the toolkit's, each empty when none was loaded.
struct InstalledTranslations {
    QString program;
    QString toolkit;
};
InstalledTranslations InstallTranslations(const QLocale &locale = QLocale());

// The languages the program is translated into ("de", "fr", "es").
QStringList TranslatedLanguages();

} // namespace noctarion
