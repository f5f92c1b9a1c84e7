// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the month grid's menu: the shown month to a calendar file (.ics), a PDF or a printer, made by the
// month library's writers (the command line's too) with the window's place, zone, start of the week and day
// rule.
#include "app/main_window.h"

#include "app/ShownDay.h"

#include "app/CalendarWords.h"
#include "app/DateControls.h"
#include "app/MessageSink.h"
#include "app/MoonPathView.h"
#include "app/ShownDay.h"
#include "app/SkyCalendar.h"
#include "app/TimeText.h"
#include "app/ZoneControls.h"
#include "astro/CivilDate.h"
#include "controls/Colours.h"
#include "month/MonthWriters.h"
#include "month/PrintedMonth.h"
#include "pages/MonthPages.h"
#include "prefs/FileReplacement.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace noctarion {
namespace {

// The month the grid shows, with the window's place, zone, clock time and day rule.
struct ShownMonth {
    // First and last day, both included: June 2020 runs from 2020-06-01 to 2020-06-30.
    almanac::DaySpan span;
    almanac::RowSettings rows;
    // Kept apart from the row settings because it matters to the printed sheets alone; the
    // calendar file is written without it.
    bool weekStartsMonday = false;
};

// Copies everything the writers need out of the day on show, so a later change of the grid or the
// place does not reach a month already taken. The day of the month itself is dropped: any day of
// June 2020 gives the same span.
ShownMonth ShownMonthOf(const ShownDay &day) {
    ShownMonth shown;
    shown.span = {{day.year, day.month, 1},
                  {day.year, day.month, TimeFunc::DaysInMonth(day.year, day.month)}};
    shown.rows.observer = day.observer;
    shown.rows.day = day.dayRule;
    shown.rows.phases = day.phases;
    shown.rows.secondsOfDay = day.secondsOfDay;
    shown.weekStartsMonday = day.weekStartsMonday;
    return shown;
}

// "moon-2020-06": the name the month's files are suggested under.
QString monthFileName(const ShownMonth &shown) {
    // The month is padded to two digits, so June gives "06" and the names sort by date within a
    // year. There is no suffix: the callers add ".pdf" or ".ics".
    return QStringLiteral("moon-%1-%2")
        .arg(shown.span.first.year)
        .arg(shown.span.first.month, 2, 10, QLatin1Char('0'));
}

// The printed month's paper: the locale's.
almanac::PaperSize LocalePaper() {
    // Only the US measurement system gives Letter; metric locales and the British imperial one get
    // A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? almanac::PaperSize::Letter
                                                                      : almanac::PaperSize::A4;
}

// The printed month's words in the window's language.
struct PrintedMonthWords {
    // Gives the struct its own tr() with the translation context "PrintedMonth". The macro ends in
    // a private section, hence the "public:" after it.
    Q_DECLARE_TR_FUNCTIONS(PrintedMonth)
public:
    static almanac::SheetTexts Texts();
};

// Built anew on each call, so the words follow the translation installed at that moment. The month
// library takes std::string, and toStdString() hands it UTF-8.
almanac::SheetTexts PrintedMonthWords::Texts() {
    almanac::SheetTexts texts;
    // The lists are filled by position: January first here, Sunday first among the weekdays
    // whatever the window's start of the week, and the new moon first among the phases.
    texts.months = {tr("January").toStdString(), tr("February").toStdString(), tr("March").toStdString(),
                    tr("April").toStdString(),   tr("May").toStdString(),      tr("June").toStdString(),
                    tr("July").toStdString(),    tr("August").toStdString(),   tr("September").toStdString(),
                    tr("October").toStdString(), tr("November").toStdString(), tr("December").toStdString()};
    texts.weekdays = {tr("Sunday").toStdString(),   tr("Monday").toStdString(),
                      tr("Tuesday").toStdString(),  tr("Wednesday").toStdString(),
                      tr("Thursday").toStdString(), tr("Friday").toStdString(),
                      tr("Saturday").toStdString()};
    texts.phases = {tr("New moon").toStdString(), tr("First quarter").toStdString(),
                    tr("Full moon").toStdString(), tr("Last quarter").toStdString()};
    texts.moonRise = tr("Moonrise").toStdString();
    texts.moonSet = tr("Moonset").toStdString();
    texts.perigee = tr("Perigee").toStdString();
    texts.apogee = tr("Apogee").toStdString();
    texts.moonEclipse = tr("Moon eclipse").toStdString();
    texts.sunEclipse = tr("Sun eclipse").toStdString();
    texts.unseen = tr("unseen").toStdString();
    texts.supermoon = tr("super").toStdString();
    texts.twilight = tr("Twilight").toStdString();
    texts.fishDay = tr("fish day").toStdString();
    // %1 and %2 are not filled in here; they go out with the text as placeholders, and a
    // translation has to keep both.
    texts.footer = tr("Moon and Sun at %1, zone %2. Good fish days are green.").toStdString();
    // The notes for both day rules are handed over; the rule in force travels separately, in the
    // row settings.
    texts.universalDay =
        tr("Moonrise and moonset: the events of the universal-time day of each date, on the zone's clock.")
            .toStdString();
    texts.localDay = tr("Moonrise and moonset: the events of each date's local day, midnight to midnight on "
                        "the zone's clock.")
                         .toStdString();
    return texts;
}

} // namespace

// Returns the chosen path, or an empty string when the dialog is cancelled.
QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                        const QString &filter) {
    QFileDialog dialog(parent, caption, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets that of the suggestion: with "moon-2020-06.pdf"
    // suggested, "june" becomes "june.pdf".
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The dialog works on the caller's printer, so the user's choices are found in that object
// afterwards. False means the user cancelled.
bool AskPrinter(QWidget *parent, QPrinter &printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Needs date_ with its grid and sky_ with its notice timer to exist already, since it connects
// signals of both. createDateControls calls it once date_ is made.
void TForm1::createMonthMenu() {
    DateControls &date = *date_;
    date.MonthMenu = new QMenu(this);
    date.MonthMenu->setObjectName(QStringLiteral("MonthMenu"));
    keepCheckSquaresVisible(date.MonthMenu);
    // Adds one entry that runs a handler when chosen. The object name is a fixed identifier,
    // independent of the translated text.
    const auto add = [this, &date](const char *name, const QString &text, void (TForm1::*handler)()) {
        QAction *action = date.MonthMenu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    date.Today = add("Today", tr("Today"), &TForm1::TodayClick);
    date.MonthMenu->addSeparator();
    date.ExportMonthIcs =
        add("ExportMonthIcs", tr("Export month to calendar (.ics)…"), &TForm1::ExportMonthIcsClick);
    date.SaveMonthPdf = add("SaveMonthPdf", tr("Save month as PDF…"), &TForm1::SaveMonthPdfClick);
    date.PrintMonth = add("PrintMonth", tr("Print month…"), &TForm1::PrintMonthClick);
    date.MonthMenu->addSeparator();
    date.FindPlace = add("FindPlace", tr("Find a place…"), &TForm1::FindPlaceClick);
    date.FindPlace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // The text comes from MoonPathView's translation context, not the window's.
    QAction *moonPath = add("MoonPath", MoonPathView::tr("Moon's path…"), &TForm1::MoonPathClick);
    moonPath->setShortcut(QKeySequence(Qt::Key_F3));
    // Not made with the helper above: this entry is a check mark and is connected to toggled,
    // which Qt also emits when code changes the mark, while triggered answers only the user's
    // choice.
    sky_->NotifySky = date.MonthMenu->addAction(tr("Notify of full moon, new moon and eclipses"));
    sky_->NotifySky->setObjectName(QStringLiteral("NotifySky"));
    sky_->NotifySky->setCheckable(true);
    connect(sky_->NotifySky, &QAction::toggled, this, &TForm1::NotifySkyClick);
    connect(sky_->SkyNoticeTimer, &QTimer::timeout, this, &TForm1::SkyNoticeTimerTimer);
    connect(date.SRCalendar, &TSRCalendar::ContextMenuRequested, this, &TForm1::SRCalendarContextMenu);
}

// popup() returns at once, without waiting for a choice; the chosen entry's own handler does the
// work.
void TForm1::SRCalendarContextMenu(QPoint globalPos) {
    date_->MonthMenu->popup(globalPos);
}

// Empty until a file has been chosen in this window; until then the current directory is
// suggested.
QDir TForm1::MonthFolder() const {
    return monthFolder_.isEmpty() ? QDir::current() : QDir(monthFolder_);
}

void TForm1::TodayClick() {
    date_->SRCalendar->SelectToday();
}

void TForm1::ExportMonthIcsClick() {
    SaveShownMonth(false);
}

void TForm1::SaveMonthPdfClick() {
    SaveShownMonth(true);
}

// The one path for both file kinds: take the month, ask for a name, refuse the settings file,
// write, report. The month is taken before the dialog opens, so the suggested name and the
// contents agree.
void TForm1::SaveShownMonth(bool pdf) {
    const ShownMonth shown = ShownMonthOf(Shown());
    const QString suggested = MonthFolder().filePath(monthFileName(shown) +
                                                     (pdf ? QStringLiteral(".pdf") : QStringLiteral(".ics")));
    const QString path = pdf ? environment_.saveFileName(this, tr("Save month as PDF"), suggested,
                                                         QStringLiteral("PDF (*.pdf)"))
                             : environment_.saveFileName(this, tr("Export month to calendar"), suggested,
                                                         QStringLiteral("iCalendar (*.ics)"));
    // A cancelled dialog leaves the remembered folder as it was.
    if (path.isEmpty())
        return;
    // Stored ahead of the check and the writing below, so a refused or failed save moves the
    // folder too.
    monthFolder_ = QFileInfo(path).absolutePath(); // the next export, PDF or printout suggests it again
    // The settings the window saves are no place for a month.
    if (prefs::nameTheSameFile(QFile::encodeName(path).toStdString(),
                               QFile::encodeName(environment_.preferencesPath).toStdString())) {
        // Returning here, before WriteWholeFile, is what keeps the month from replacing the saved
        // settings.
        environment_.messages->ShowMessage(
            tr("The month could not be saved: %1 is the settings file; choose another file").arg(path));
        return;
    }
    // Seconds since 1970 in UTC, from the environment's clock; only the calendar file uses them.
    const std::time_t stamp = environment_.now().toSecsSinceEpoch();
    const almanac::SheetTexts texts = PrintedMonthWords::Texts();
    // Captures the locals by reference, so it must not be kept beyond this method.
    const auto write = [&](std::ostream &out) {
        return pdf ? almanac::WriteMonthSheets(
                         shown.span, shown.rows,
                         almanac::MakeSheetOptions(shown.rows, LocalePaper(), shown.weekStartsMonday, texts),
                         almanac::OpenPdfMonthSheets, out)
                   : almanac::WriteCalendar(shown.span, shown.rows, stamp, out, CalendarWords());
    };
    // The path is encoded just as for the comparison with the settings file, so the name checked
    // is the name written.
    const almanac::Outcome outcome = almanac::WriteWholeFile(QFile::encodeName(path).toStdString(), write);
    if (!outcome.ok())
        environment_.messages->ShowMessage(
            tr("The month could not be saved: %1").arg(fromStd(outcome.error)));
    else // where it went
        environment_.messages->ShowMessage(
            tr("The month was saved in %1").arg(QDir::toNativeSeparators(path)));
}

// Month and sheet are made before the dialog opens, so the printout is of the month shown when the
// command was chosen.
void TForm1::PrintMonthClick() {
    const ShownMonth shown = ShownMonthOf(Shown());
    const almanac::SheetTexts texts = PrintedMonthWords::Texts();
    const almanac::SheetMonth sheet =
        almanac::MakeSheetMonth(shown.span.first.year, shown.span.first.month, shown.rows, texts);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(monthFileName(shown));
    // A printout to a file is suggested where the exports go, under the name the PDF has. Where a printer
    // is at hand it stays the dialog's first choice until the user prints to a file.
    if (printer.outputFormat() == QPrinter::PdfFormat || printedToFile_)
        printer.setOutputFileName(MonthFolder().filePath(monthFileName(shown) + QStringLiteral(".pdf")));
    // Cancelling leaves both printedToFile_ and the remembered folder unchanged.
    if (!environment_.choosePrinter(this, printer))
        return;
    // An empty output file name means a real printer. The flag is set anew by each accepted
    // dialog, so printing on paper once ends the suggestion of a file where a printer is at hand.
    printedToFile_ = !printer.outputFileName().isEmpty();
    if (printedToFile_)
        monthFolder_ = QFileInfo(printer.outputFileName()).absolutePath();
    // Paints on the printer declared above, which therefore has to outlive it.
    almanac::MonthPagePainter pages(
        almanac::MakeSheetOptions(shown.rows, LocalePaper(), shown.weekStartsMonday, texts), printer);
    // Stands for a failure of AddMonth, which reports no text of its own: Finish is then skipped
    // and the words stay. When Finish runs, it can put its own reason here.
    std::string error = "the printer could not start a page";
    if (!pages.AddMonth(sheet) || !pages.Finish(error))
        environment_.messages->ShowMessage(tr("The month could not be printed: %1").arg(fromStd(error)));
    else if (!printer.outputFileName().isEmpty()) // where it went
        environment_.messages->ShowMessage(
            tr("The month was printed to %1").arg(QDir::toNativeSeparators(printer.outputFileName())));
    else
        environment_.messages->ShowMessage(
            tr("The month was sent to the printer %1").arg(printer.printerName()));
}

} // namespace noctarion
