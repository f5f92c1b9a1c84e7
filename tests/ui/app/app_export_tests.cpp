// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid's menu: the shown month exported as a calendar, saved as a PDF and printed, with the
// dialogs answered by the test; a failed write is told and keeps the old file.
#include "tests/ui/app/window_fixture.h"

#include "almanac/Almanac.h"
#include "pages/MonthPages.h"
#include "translations/Translations.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <sstream>

using namespace noctarion;

namespace {

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A poppler tool's output for a PDF ("pdfinfo", "pdftotext").
QString poppler(const QString &tool, const QString &pdf) {
    QProcess process;
    QStringList arguments{pdf};
    if (tool == QLatin1String("pdftotext"))
        arguments << QStringLiteral("-");
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A calendar without its DTSTAMP lines (the moment of the export).
QByteArray withoutStamps(const QByteArray &calendar) {
    QByteArray kept;
    for (const QByteArray &line : calendar.split('\n'))
        if (!line.startsWith("DTSTAMP:") && !line.isEmpty())
            kept += line + '\n';
    return kept;
}

// What the command prints for the same month, place, zone, clock time and day rule.
QByteArray almanacCalendar(TForm1 &form, const std::string &month, const std::string &dayRule) {
    std::vector<std::string> args = {month, "--at", "12:00", "--format", "ics", "--day", dayRule};
    const std::vector<std::string> place = almanacPlaceOf(form);
    args.insert(args.end(), place.begin(), place.end());
    std::ostringstream out;
    std::ostringstream err;
    const noctarion::almanac::AlmanacContext context{{2020, 6, 21}, "/nonexistent/ncpref.ini"};
    noctarion::almanac::RunAlmanac(args, out, err, context);
    return QByteArray::fromStdString(out.str());
}

class MonthMenuTest : public WindowTest {
protected:
    QMenu *menu(TForm1 &form) { return control<QMenu>(form, "MonthMenu"); }
    QAction *entry(TForm1 &form, const char *name) { return control<QAction>(form, name); }
};

// A right-click, the context-menu key and Shift+F10 open the menu with its three entries.
TEST_F(MonthMenuTest, OpensWithItsEntriesFromMouseAndKeys) {
    TForm1 &form = startAndTick();
    TSRCalendar *grid = monthGrid(form);
    const std::function<void()> requests[] = {
        [grid] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 40),
                                    grid->mapToGlobal(QPoint(20, 40)));
            QCoreApplication::sendEvent(grid, &event);
        },
        [grid] { QTest::keyClick(grid, Qt::Key_Menu); },
        [grid] { QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        menu(form)->hide();
        requests[i]();
        EXPECT_TRUE(menu(form)->isVisible()) << "request " << i;
        // From a key the menu starts on its first entry; for the pointer nothing is chosen yet.
        EXPECT_EQ(menu(form)->activeAction(), i == 0 ? nullptr : menu(form)->actions().front())
            << "request " << i;
    }
    QStringList texts;
    for (const QAction *action : menu(form)->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Today"), QString(),
                                  QStringLiteral("Export month to calendar (.ics)\u2026"),
                                  QStringLiteral("Save month as PDF\u2026"),
                                  QStringLiteral("Print month\u2026"), QString(),
                                  QStringLiteral("Find a place\u2026"), QStringLiteral("Moon's path\u2026"),
                                  QStringLiteral("Notify of full moon, new moon and eclipses")}));
    menu(form)->hide();
    // F10 alone, and the day keys, open nothing.
    QTest::keyClick(grid, Qt::Key_F10);
    EXPECT_FALSE(menu(form)->isVisible());
}

// The calendar file is the almanac's for the shown month, place, zone, clock time and day rule.
TEST_F(MonthMenuTest, ExportsTheShownMonthAsTheAlmanacsCalendar) {
    TForm1 &form = startAndTick();
    chosenFile = folder.filePath(QStringLiteral("june.ics"));
    entry(form, "ExportMonthIcs")->trigger();
    // The only message says where the file went.
    ASSERT_EQ(sink->messages, QStringList{QStringLiteral("The month was saved in %1").arg(chosenFile)});
    EXPECT_EQ(suggestedFiles, QStringList{QDir::current().filePath(QStringLiteral("moon-2020-06.ics"))});
    const QByteArray calendar = readFile(chosenFile);
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Full moon\r\n"));
    EXPECT_EQ(withoutStamps(calendar), withoutStamps(almanacCalendar(form, "2020-06", "ut")));
    // With "Local day", the local days' events (an hour from universal time, where they differ).
    control<QCheckBox>(form, "Checksommar")->setChecked(true);
    control<QCheckBox>(form, "CheckLocalDay")->setChecked(true);
    entry(form, "ExportMonthIcs")->trigger();
    const QByteArray local = readFile(chosenFile);
    EXPECT_NE(withoutStamps(local), withoutStamps(calendar));
    EXPECT_EQ(withoutStamps(local), withoutStamps(almanacCalendar(form, "2020-06", "local")));
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(QStringLiteral(".tmp-")),
        QStringList{});
}

// The calendar file, the PDF and a printout to a file are all suggested in one folder: the working folder
// at first, then the folder the last of them went to.
TEST_F(MonthMenuTest, TheExportsAndThePrintoutSuggestTheFolderLastUsed) {
    TForm1 &form = startAndTick();
    QDir(folder.path()).mkpath(QStringLiteral("a"));
    QDir(folder.path()).mkpath(QStringLiteral("b"));
    const QString a = folder.filePath(QStringLiteral("a")), b = folder.filePath(QStringLiteral("b"));
    QString offeredPrintout;
    choosePrinter = [&](QPrinter &printer) {
        offeredPrintout = printer.outputFileName();
        printer.setOutputFileName(b + QStringLiteral("/printed.pdf"));
        return true;
    };
    const struct {
        const char *entry;
        QString chosen;    // in the file dialog
        QString suggested; // by the file dialog or the print dialog
    } steps[] = {
        {"PrintMonth", {}, QDir::current().filePath(QStringLiteral("moon-2020-06.pdf"))},
        {"ExportMonthIcs", a + QStringLiteral("/june.ics"), b + QStringLiteral("/moon-2020-06.ics")},
        {"SaveMonthPdf", {}, a + QStringLiteral("/moon-2020-06.pdf")}, // cancelled: the folder stays
        {"PrintMonth", {}, a + QStringLiteral("/moon-2020-06.pdf")},
        {"ExportMonthIcs", {}, b + QStringLiteral("/moon-2020-06.ics")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.entry);
        suggestedFiles.clear();
        offeredPrintout.clear();
        chosenFile = step.chosen;
        entry(form, step.entry)->trigger();
        EXPECT_EQ(std::string(step.entry) == "PrintMonth" ? offeredPrintout : suggestedFiles.value(0),
                  step.suggested);
    }
}

// The saved PDF and the printout: one page, the month's title, its days and the phase labels as text.
TEST_F(MonthMenuTest, SavesAndPrintsTheShownMonth) {
    TForm1 &form = startAndTick();
    const QString saved = folder.filePath(QStringLiteral("june.pdf"));
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    chosenFile = saved;
    entry(form, "SaveMonthPdf")->trigger();
    QString suggestedPrintout;
    choosePrinter = [&printed, &suggestedPrintout](QPrinter &printer) {
        suggestedPrintout = printer.docName(); // the print dialog's file is "<document name>.pdf"
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    entry(form, "PrintMonth")->trigger();
    EXPECT_EQ(suggestedPrintout + QStringLiteral(".pdf"), QFileInfo(suggestedFiles.value(0)).fileName())
        << "the printout is suggested under the name the PDF is";
    ASSERT_EQ(sink->messages, (QStringList{QStringLiteral("The month was saved in %1").arg(saved),
                                           QStringLiteral("The month was printed to %1").arg(printed)}));
    for (const QString &pdf : {saved, printed}) {
        EXPECT_TRUE(poppler(QStringLiteral("pdfinfo"), pdf)
                        .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << pdf.toStdString();
        const QString text = poppler(QStringLiteral("pdftotext"), pdf);
        for (const QString &expected : {QStringLiteral("June 2020"), QStringLiteral("30"),
                                        QStringLiteral("Full moon 6"), QStringLiteral("Moonrise ")})
            EXPECT_TRUE(text.contains(expected)) << pdf.toStdString() << " lacks " << expected.toStdString();
    }
}

// Under the German translation the window's PDF speaks German; the almanac's, drawn in the same program,
// stays English.
TEST_F(MonthMenuTest, TheWindowsPdfSpeaksTheWindowsLanguageAndTheAlmanacsEnglish) {
    TForm1 &form = startAndTick();
    InstallTranslations(QLocale(QStringLiteral("de_DE")));
    const struct English {
        ~English() { InstallTranslations(QLocale(QLocale::English)); }
    } english;
    const QString saved = folder.filePath(QStringLiteral("juni.pdf"));
    chosenFile = saved;
    entry(form, "SaveMonthPdf")->trigger();
    std::vector<std::string> args = {"2020-06", "--at", "12:00", "--format", "pdf"};
    const std::vector<std::string> place = almanacPlaceOf(form);
    args.insert(args.end(), place.begin(), place.end());
    std::ostringstream out, err;
    noctarion::almanac::AlmanacContext context{{2020, 6, 21}, "/nonexistent/ncpref.ini"};
    context.openMonthSheets = noctarion::almanac::OpenPdfMonthSheets;
    ASSERT_EQ(noctarion::almanac::RunAlmanac(args, out, err, context), 0) << err.str();
    const QString almanacPdf = folder.filePath(QStringLiteral("almanac.pdf"));
    writeFile(almanacPdf, QByteArray::fromStdString(out.str()));

    const struct {
        QString pdf;
        QStringList expected, absent;
    } cases[] = {
        {saved,
         {"Juni 2020", "Sonntag", "Vollmond 6", "Letztes Viertel ", "Aufg. ", "Unterg. ", "Dämm. ",
          "Mond und Sonne in", "Gute Angeltage sind grün."},
         {"June", "Sunday", "Full moon", "Moonrise ", "Twilight", "Good fish days"}},
        {almanacPdf,
         {"June 2020", "Sunday", "Full moon 6", "Last quarter ", "Moonrise ", "Moonset ", "Twilight ",
          "Moon and Sun at", "Good fish days are green."},
         {"Juni", "Sonntag", "Vollmond", "Aufg.", "Dämm.", "Angeltage"}},
    };
    for (const auto &c : cases) {
        const QString text = poppler(QStringLiteral("pdftotext"), c.pdf).simplified();
        for (const QString &expected : c.expected)
            EXPECT_TRUE(text.contains(expected))
                << c.pdf.toStdString() << " lacks " << expected.toStdString();
        for (const QString &absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << c.pdf.toStdString() << " has " << absent.toStdString();
    }
}

// Under a German desktop (Qt sets the C locale from it) the window's calendar reads back in a calendar
// reader: its numbers keep their decimal points, and its events speak the window's language.
TEST_F(MonthMenuTest, TheWindowsCalendarReadsBackUnderAGermanDesktop) {
    TForm1 &form = startAndTick();
    const QString english = folder.filePath(QStringLiteral("june.ics"));
    chosenFile = english;
    entry(form, "ExportMonthIcs")->trigger();

    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    InstallTranslations(QLocale(QStringLiteral("de_DE")));
    const struct Restore {
        std::string locale;
        ~Restore() {
            std::setlocale(LC_ALL, locale.c_str());
            InstallTranslations(QLocale(QLocale::English));
        }
    } restore{before};
    const QString german = folder.filePath(QStringLiteral("juni.ics"));
    chosenFile = german;
    entry(form, "ExportMonthIcs")->trigger();
    const QString pdf = folder.filePath(QStringLiteral("juni.pdf"));
    chosenFile = pdf;
    entry(form, "SaveMonthPdf")->trigger();
    ASSERT_EQ(sink->messages.size(), 3) << sink->messages.join(u'\n').toStdString();

    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import icalendar, json, sys
out = []
for path in sys.argv[1:]:
    calendar = icalendar.Calendar.from_ical(open(path, "rb").read())
    events = calendar.walk("VEVENT")
    errors = [str(e) for event in events for e in event.errors]
    out.append({"name": str(calendar["X-WR-CALNAME"]), "errors": errors,
                "geo": sorted({"%.6f %.6f" % (e["GEO"].latitude, e["GEO"].longitude) for e in events if "GEO" in e}),
                "texts": sorted({str(e[k]) for e in events for k in ("SUMMARY", "DESCRIPTION") if k in e})})
print(json.dumps(out))
)"),
                                                      english, german});
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    ASSERT_EQ(read.size(), 2);
    const QJsonObject inEnglish = read[0].toObject(), inGerman = read[1].toObject();
    EXPECT_EQ(inGerman[QStringLiteral("errors")].toArray(), QJsonArray());
    EXPECT_EQ(inGerman[QStringLiteral("geo")], inEnglish[QStringLiteral("geo")]);
    EXPECT_EQ(inGerman[QStringLiteral("geo")].toArray().size(), 1);
    EXPECT_TRUE(inEnglish[QStringLiteral("name")].toString().startsWith(
        QStringLiteral("Noctarion: Moon and Sun at ")));
    EXPECT_EQ(inGerman[QStringLiteral("name")].toString(),
              inEnglish[QStringLiteral("name")].toString().replace(QStringLiteral("Moon and Sun at"),
                                                                   QStringLiteral("Mond und Sonne in")));
    QStringList texts;
    for (const QJsonValue &text : inGerman[QStringLiteral("texts")].toArray())
        texts << text.toString();
    const QString all = texts.join(u'\n');
    for (const char *word : {"Mondaufgang", "Sonnenuntergang", "Vollmond (genaue Zeit)", "Guter Angeltag",
                             "Perigäum, ", "Halbschatten-Mondfinsternis", "Ringförmige Sonnenfinsternis",
                             "Größte Verfinsterung ", ", Größe 0.", "Der Mond in Erdferne"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(word))) << word << " not in\n" << all.toStdString();
    for (const char *word : {"Moonrise", "Full moon", "fish", "eclipse", "Moon"})
        EXPECT_FALSE(all.contains(QLatin1String(word))) << word << " in\n" << all.toStdString();
    // The printed month's footer too.
    const QString footer = poppler(QStringLiteral("pdftotext"), pdf).simplified();
    EXPECT_TRUE(footer.contains(QRegularExpression(QStringLiteral("Mond und Sonne in \\d+\\.\\d{3}°"))))
        << footer.toStdString();
}

// Cancelled dialogs write nothing and say nothing.
TEST_F(MonthMenuTest, CancelledDialogsWriteNothing) {
    TForm1 &form = startAndTick();
    entry(form, "ExportMonthIcs")->trigger();
    entry(form, "SaveMonthPdf")->trigger();
    entry(form, "PrintMonth")->trigger();
    EXPECT_EQ(suggestedFiles.size(), 2);
    EXPECT_TRUE(sink->messages.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ncpref.ini")});
}

// A write that fails midway (the file size limit stands for a full disk), a missing folder and a full device
// are told in a message box; the old file stays as it was, and no temporary file is left.
TEST_F(MonthMenuTest, AFailedWriteIsToldAndKeepsTheOldFile) {
    TForm1 &form = startAndTick();
    const QString old = folder.filePath(QStringLiteral("june.ics"));
    writeFile(old, "the old file\n");

    chosenFile = old;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    entry(form, "ExportMonthIcs")->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    chosenFile = QStringLiteral("/nonexistent/june.pdf");
    entry(form, "SaveMonthPdf")->trigger();
    chosenFile = QStringLiteral("/dev/full");
    entry(form, "ExportMonthIcs")->trigger();

    ASSERT_EQ(sink->messages.size(), 3) << sink->messages.join(QLatin1Char('\n')).toStdString();
    // The system's reason, in the desktop's language.
    const auto reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    EXPECT_EQ(sink->messages[0],
              QStringLiteral("The month could not be saved: cannot write %1: %2").arg(old, reason(EFBIG)));
    EXPECT_EQ(sink->messages[1],
              QStringLiteral("The month could not be saved: cannot write /nonexistent/june.pdf: %1")
                  .arg(reason(ENOENT)));
    EXPECT_EQ(sink->messages[2],
              QStringLiteral("The month could not be saved: cannot write /dev/full: %1").arg(reason(ENOSPC)));
    EXPECT_EQ(readFile(old), QByteArray("the old file\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("june.ics"), QStringLiteral("ncpref.ini")}));
}

// The settings file, however it is named, is refused and kept as it was.
TEST_F(MonthMenuTest, TheSettingsFileIsNoExport) {
    TForm1 &form = startAndTick();
    const QString settings = folder.filePath(QStringLiteral("ncpref.ini"));
    const QByteArray before = readFile(settings);
    const QString link = folder.filePath(QStringLiteral("link.ics"));
    ASSERT_TRUE(QFile::link(settings, link));
    for (const QString &name : {settings, folder.path() + QStringLiteral("/./ncpref.ini"), link}) {
        chosenFile = name;
        entry(form, "ExportMonthIcs")->trigger();
        entry(form, "SaveMonthPdf")->trigger();
    }
    ASSERT_EQ(sink->messages.size(), 6);
    EXPECT_EQ(sink->messages[0],
              QStringLiteral("The month could not be saved: %1 is the settings file; choose another file")
                  .arg(settings));
    EXPECT_EQ(readFile(settings), before);
}

// A link another user planted in a shared folder such as /tmp is no export: the file it names is kept.
TEST_F(MonthMenuTest, ALinkAnotherUserPlantedInASharedFolderIsNoExport) {
    TForm1 &form = startAndTick();
    const QString victim = folder.filePath(QStringLiteral("victim.txt"));
    writeFile(victim, "the user's own\n");
    const QString shared = folder.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString planted = shared + QStringLiteral("/moon.ics");
    ASSERT_TRUE(QFile::link(victim, planted));
    if (::lchown(QFile::encodeName(planted).constData(), 65534, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "a link of another user cannot be made here: " << std::strerror(errno);
    chosenFile = planted;
    entry(form, "ExportMonthIcs")->trigger();
    entry(form, "SaveMonthPdf")->trigger();
    const QString refused = QStringLiteral("The month could not be saved: cannot write %1: it is a link of "
                                           "another user (uid 65534) in the shared folder %2; such a link "
                                           "is not followed")
                                .arg(planted, shared);
    EXPECT_EQ(sink->messages, (QStringList{refused, refused}));
    EXPECT_EQ(readFile(victim), QByteArray("the user's own\n"));
    EXPECT_EQ(QDir(shared).entryList(QDir::System | QDir::Files), QStringList{QStringLiteral("moon.ics")});
}

} // namespace
