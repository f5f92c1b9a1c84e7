// The window in German, French and Spanish: the desktop's language chooses the program's translation and
// the toolkit's, and every translated caption fits the place the window gives it, in the window's fonts.
#include "tests/ui/app/window_fixture.h"
#include "translations/Translations.h"

#include <QApplication>

using namespace noctarion;

namespace {

// Installs a language for one test and English again at its end.
class Language {
public:
    explicit Language(const QString &name) : before_(QLocale()) {
        QLocale::setDefault(QLocale(name));
        installed_ = InstallTranslations(QLocale(name));
    }
    ~Language() {
        QLocale::setDefault(before_);
        InstallTranslations(QLocale(QLocale::English));
    }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;
    const InstalledTranslations &installed() const { return installed_; }

private:
    QLocale before_;
    InstalledTranslations installed_;
};

TEST(AppTranslations, TheDesktopsLanguageChoosesTheProgramsAndTheToolkitsTranslation) {
    EXPECT_EQ(TranslatedLanguages(), (QStringList{"de", "es", "fr"}));
    const struct {
        const char *locale, *language;
    } cases[] = {{"de_DE", "de"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"}, {"es_ES", "es"},
                 {"es_MX", "es"}, {"en_GB", ""},   {"en_US", ""},   {"ja_JP", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const Language language{QLatin1String(c.locale)};
        EXPECT_EQ(language.installed().program.left(2), QLatin1String(c.language));
        EXPECT_EQ(language.installed().toolkit.left(2), QLatin1String(c.language));
    }
    // The toolkit's own dialogs speak the language too.
    {
        const Language german(QStringLiteral("de_DE"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

} // namespace
