// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German, French and Spanish: the desktop's language chooses the program's translation and
// the toolkit's, and every translated caption fits the place the window gives it, in the window's fonts.
#include "app/SkyCalendar.h"
#include "app/ZoneRowTexts.h"
#include "controls/ListBox.h"
#include "location/ZoneRules.h"
#include "month/MonthSky.h"
#include "tests/ui/app/window_fixture.h"
#include "translations/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QTranslator>

#include <clocale>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace noctarion;

namespace {

const QDateTime JuneTenth(QDate(2021, 6, 10), QTime(12, 0));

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

// A run of these tests on a desktop of another language (NOCTARION_TEST_LOCALE, see CMakeLists.txt) has that
// desktop's C locale in force, as the application object sets it from the environment: a locale the system
// lacks would leave the run in the C locale and prove nothing.
TEST(AppTranslations, TheDesktopsCLocaleIsInForce) {
    const QByteArray wanted = qgetenv("NOCTARION_TEST_LOCALE");
    if (wanted.isEmpty())
        GTEST_SKIP() << "a run in the desktop's own locale";
    EXPECT_EQ(QByteArray(std::setlocale(LC_ALL, nullptr)), wanted);
}

// Every catalogue compiled into the program is whole: it loads and translates a caption of the window.
TEST(AppTranslations, EveryCompiledInCatalogueTranslatesTheWindowsCaptions) {
    const struct {
        const char *language, *moonRise, *truePhases, *realSky;
    } cases[] = {{"de", "Mondaufgang:", "Echte Phase", "Echte Zeiten"},
                 {"fr", "Lever Lune\u00a0:", "Vraie phase", "Ciel r\u00e9el"},
                 {"es", "Salida Luna:", "Fases reales", "Cielo real"}};
    ASSERT_EQ(TranslatedLanguages().size(), std::size(cases));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const QString file = QStringLiteral(":/i18n/noctarion_%1.qm").arg(QLatin1String(c.language));
        EXPECT_GT(QFileInfo(file).size(), 1024);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(file));
        EXPECT_EQ(catalogue.translate("DayValues", "Moon Rise:"), QString::fromUtf8(c.moonRise));
        EXPECT_EQ(catalogue.translate("SkyCalendar", "True phases"), QString::fromUtf8(c.truePhases));
        EXPECT_EQ(catalogue.translate("SkyCalendar", "Real sky"), QString::fromUtf8(c.realSky));
    }
}

// What a day's cell, the tray and the zone list say, in the window's language: a day's sky (10 June 2021 at
// 30°N 18°E: an annular eclipse of the Sun not seen there, the twilights, the solunar periods), the morning's
// notice, the tray's next phase (the first quarter of the 18th), the zone list's rows and the named row's
// owner. The times themselves follow the locale's format and are not compared here.
TEST_F(WindowTest, TheDaysSkyTheTrayAndTheZoneListSpeakTheWindowsLanguage) {
    const struct {
        const char *locale;
        std::vector<const char *> day; // in the 10th's description
        const char *notice, *tray, *utcRow, *namedRow;
    } cases[] = {
        {"de_DE",
         {"Neumond ", "Ringförmige Sonnenfinsternis ", ", hier nicht sichtbar", "Bürgerliche Dämmerung ",
          "Astronomische Dämmerung ", "Solunare Hauptzeit: ", "Solunare Nebenzeit: "},
         "Neumond heute um ",
         "Noctarion \u2013 erstes Viertel in 8 Tagen",
         "0   UTC, Großbritannien, Irland, Portugal, Westafrika ",
         "Europe/London  (Zeitzone des Systems)"},
        {"fr_FR",
         {"Nouvelle lune ", "Éclipse annulaire de Soleil ", ", invisible ici", "Crépuscule civil de ",
          "Crépuscule astronomique de ",
          "Période solunaire majeure\u00a0: ", "Période solunaire mineure\u00a0: "},
         "Nouvelle lune aujourd'hui à ",
         "Noctarion \u2013 premier quartier dans 8 jours",
         "0   UTC, Royaume-Uni, Irlande, Portugal, Afrique de l'Ouest ",
         "Europe/London  (fuseau du système)"},
        {"es_ES",
         {"Luna nueva ", "Eclipse anular de Sol ", ", no visible aquí", "Crepúsculo civil de ",
          "Crepúsculo astronómico de ", "Periodo solunar mayor: ", "Periodo solunar menor: "},
         "Luna nueva hoy a las ",
         "Noctarion \u2013 cuarto creciente en 8 días",
         "0   UTC, Reino Unido, Irlanda, Portugal, África occidental ",
         "Europe/London  (zona del sistema)"},
    };
    const double juneTenthNoon = QDate(1899, 12, 30).daysTo(QDate(2021, 6, 10)) + 0.5;
    const zones::Zone utc = zones::Zone::FixedOffset(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        const Language language{QLatin1String(c.locale)};
        TForm1 &form = startAndTick(JuneTenth);
        const QString description = monthGrid(form)->DayDescription(10);
        for (const char *part : c.day)
            EXPECT_NE(description.indexOf(QString::fromUtf8(part)), -1)
                << part << " in " << description.toStdString();
        const almanac::MonthSky june = almanac::ComputeMonthSky(2021, 6, {{30, -18}, utc});
        EXPECT_TRUE(MorningNotice(june, 10, utc).startsWith(QString::fromUtf8(c.notice)))
            << MorningNotice(june, 10, utc).toStdString();
        EXPECT_EQ(TrayHintWithNextPhase(juneTenthNoon, utc), QString::fromUtf8(c.tray));
        const ListBox *zones = control<ListBox>(form, "ListBox3");
        EXPECT_EQ(zones->rowText(13), QString::fromUtf8(c.utcRow));
        EXPECT_EQ(zones->rowText(0), QString::fromUtf8(c.namedRow));
        window.reset();
    }
    // Every hour row has its translation in every catalogue; English reads as the location library has it.
    for (const QString &name : TranslatedLanguages()) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/noctarion_%1.qm").arg(name)));
        for (int row = 0; row < location::ZoneRowCount; ++row)
            EXPECT_FALSE(catalogue.translate("ZoneControls", location::ZoneRowText(row).data()).isEmpty())
                << name.toStdString() << " " << location::ZoneRowText(row);
    }
    for (int row = 0; row < location::ZoneRowCount; ++row)
        EXPECT_EQ(ZoneRowCaption(row), QString::fromUtf8(location::ZoneRowText(row).data()));
}

// Where each text of the window stands: its widget, the width its text needs and what it must not touch.
struct Caption {
    QString text;
    QRect extent; // in the parent's coordinates: as wide as the widget or as its text, whichever is wider
    int overflow; // how much wider the text is than its widget
    const QWidget *parent;
};

QString captionOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

class AppTranslationFit : public WindowTest {
protected:
    // Every text on show, help panel included, by its place in the window's list of widgets; and every
    // control on show that a text could cover.
    struct Layout {
        std::map<int, Caption> captions;
        std::map<int, std::pair<QRect, const QWidget *>> controls;
    };
    Layout layoutOf(TForm1 &form) {
        form.show();
        form.ButtonHelpknappClick();
        Layout layout;
        const QList<QWidget *> widgets = form.findChildren<QWidget *>();
        for (int index = 0; index < widgets.size(); ++index) {
            const QWidget *widget = widgets[index];
            if (!widget->isVisibleTo(&form))
                continue;
            const QString text = captionOf(widget);
            if (!text.isEmpty()) {
                const int needed = widget->sizeHint().width();
                QRect extent = widget->geometry();
                extent.setWidth(std::max(extent.width(), needed));
                layout.captions[index] = {text, extent, needed - widget->width(), widget->parentWidget()};
            } else if (widget->focusPolicy() & Qt::TabFocus) {
                layout.controls[index] = {widget->geometry(), widget->parentWidget()};
            }
        }
        return layout;
    }
    // The pairs of a caption and a caption or control of the same parent that overlap.
    static std::set<std::pair<int, int>> overlaps(const Layout &layout) {
        std::set<std::pair<int, int>> found;
        for (const auto &[index, caption] : layout.captions) {
            for (const auto &[other, second] : layout.captions)
                if (other > index && second.parent == caption.parent &&
                    second.extent.intersects(caption.extent))
                    found.insert({index, other});
            for (const auto &[other, control] : layout.controls)
                if (control.second == caption.parent && control.first.intersects(caption.extent))
                    found.insert({index, other});
        }
        return found;
    }
};

TEST_F(AppTranslationFit, EveryTranslatedCaptionFitsItsPlace) {
    const Layout english = layoutOf(startAndTick());
    const std::set<std::pair<int, int>> designed = overlaps(english);
    window.reset();
    for (const char *name : {"de_DE", "fr_FR", "es_ES"}) {
        SCOPED_TRACE(name);
        const Language language{QLatin1String(name)};
        const Layout translated = layoutOf(startAndTick());
        int changed = 0;
        for (const auto &[index, caption] : translated.captions) {
            SCOPED_TRACE(caption.text.toStdString());
            const auto original = english.captions.find(index);
            ASSERT_NE(original, english.captions.end());
            changed += caption.text != original->second.text;
            // No text cut off by its own widget where the English is not, and none beyond its parent's edge.
            EXPECT_LE(caption.overflow, std::max(0, original->second.overflow));
            EXPECT_TRUE(QRect(QPoint(0, 0), caption.parent->size()).contains(caption.extent))
                << "extent " << caption.extent.x() << "+" << caption.extent.width() << " in "
                << caption.parent->width();
        }
        for (const auto &[index, other] : overlaps(translated)) {
            if (designed.count({index, other}))
                continue;
            const auto second = translated.captions.find(other);
            const QString into = second != translated.captions.end()
                                     ? QLatin1Char('"') + second->second.text + QLatin1Char('"')
                                     : window->findChildren<QWidget *>()[other]->objectName();
            ADD_FAILURE() << "\"" << translated.captions.at(index).text.toStdString() << "\" runs into "
                          << into.toStdString();
        }
        EXPECT_GT(changed, 0) << "nothing on show is translated";
        window.reset();
    }
}

} // namespace
