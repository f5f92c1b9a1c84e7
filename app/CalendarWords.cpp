// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalendarWords.h"

#include <QCoreApplication>

namespace noctarion {
namespace {

// A text marked by QT_TRANSLATE_NOOP, in the window's language.
std::string word(const char *source) {
    // The lookup happens at the call, so the translator must be installed before it; a text
    // without a translation comes back as its English source. The context here must be the one in
    // the QT_TRANSLATE_NOOP marks, which only make the text known to the translation tools. The
    // result is UTF-8.
    return QCoreApplication::translate("CalendarFile", source).toStdString();
}

} // namespace

// Looks each text up anew on every call, so a set made before a change of language keeps the old
// words.
almanac::CalendarTexts CalendarWords() {
    almanac::CalendarTexts texts;
    // The %1 and %2 marks are left unfilled here. A translation may move them within the text but
    // has to keep them.
    texts.calendarName = word(QT_TRANSLATE_NOOP("CalendarFile", "Noctarion: Moon and Sun at %1"));
    texts.at = word(QT_TRANSLATE_NOOP("CalendarFile", "at %1"));
    // The entries of this list, and of the lists below, are told apart by position alone: rise,
    // set and transit of the Moon, then the same three of the Sun. A new order would put the wrong
    // name on an event without any error.
    texts.events = {word(QT_TRANSLATE_NOOP("CalendarFile", "Moonrise")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Moonset")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Moon transit")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Sunrise")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Sunset")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Sun transit"))};
    // In the order the phases follow one another, from the new moon on.
    texts.phases = {word(QT_TRANSLATE_NOOP("CalendarFile", "New moon")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "First quarter")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Full moon")),
                    word(QT_TRANSLATE_NOOP("CalendarFile", "Last quarter"))};
    texts.fishDay = word(QT_TRANSLATE_NOOP("CalendarFile", "Good fish day"));
    texts.majorSolunar = word(QT_TRANSLATE_NOOP("CalendarFile", "Major solunar period"));
    texts.minorSolunar = word(QT_TRANSLATE_NOOP("CalendarFile", "Minor solunar period"));
    // The lengths in these two notes are plain words, not taken from a computed period; they have
    // to be changed by hand if the periods change.
    texts.majorSolunarNote = word(QT_TRANSLATE_NOOP("CalendarFile", "Two hours round the Moon's transit"));
    texts.minorSolunarNote = word(QT_TRANSLATE_NOOP("CalendarFile", "One hour round the Moon's rise or set"));
    texts.phaseInstant = word(QT_TRANSLATE_NOOP("CalendarFile", "%1 (exact time)"));
    // A whole text of its own rather than an ending added to the one above, so a translation can
    // place the word for the supermoon freely.
    texts.phaseInstantSupermoon = word(QT_TRANSLATE_NOOP("CalendarFile", "%1 (exact time), supermoon"));
    texts.phaseInstantNote = word(QT_TRANSLATE_NOOP(
        "CalendarFile",
        "The true instant of the phase; a full moon within 24 hours of a perigee is a supermoon"));
    texts.perigee = word(QT_TRANSLATE_NOOP("CalendarFile", "Perigee, %1 km"));
    texts.apogee = word(QT_TRANSLATE_NOOP("CalendarFile", "Apogee, %1 km"));
    texts.perigeeNote = word(QT_TRANSLATE_NOOP("CalendarFile", "The Moon nearest the Earth"));
    texts.apogeeNote = word(QT_TRANSLATE_NOOP("CalendarFile", "The Moon farthest from the Earth"));
    texts.lunarEclipses = {word(QT_TRANSLATE_NOOP("CalendarFile", "Penumbral eclipse of the Moon")),
                           word(QT_TRANSLATE_NOOP("CalendarFile", "Partial eclipse of the Moon")),
                           word(QT_TRANSLATE_NOOP("CalendarFile", "Total eclipse of the Moon"))};
    // Four kinds against the Moon's three, and in another order: position 1 is the annular eclipse
    // here but the partial one in the list above. An index for one list does not fit the other.
    texts.solarEclipses = {word(QT_TRANSLATE_NOOP("CalendarFile", "Partial eclipse of the Sun")),
                           word(QT_TRANSLATE_NOOP("CalendarFile", "Annular eclipse of the Sun")),
                           word(QT_TRANSLATE_NOOP("CalendarFile", "Total eclipse of the Sun")),
                           word(QT_TRANSLATE_NOOP("CalendarFile", "Hybrid eclipse of the Sun"))};
    texts.notSeen = word(QT_TRANSLATE_NOOP("CalendarFile", "%1 (not seen here)"));
    // The same order of kinds as solarEclipses. The sign after %2 is a plain percent sign: with 43
    // for %2 the text ends in "43% covered".
    texts.solarEclipseHere = {word(QT_TRANSLATE_NOOP("CalendarFile", "%1, partial here, %2% covered")),
                              word(QT_TRANSLATE_NOOP("CalendarFile", "%1, annular here, %2% covered")),
                              word(QT_TRANSLATE_NOOP("CalendarFile", "%1, total here, %2% covered")),
                              word(QT_TRANSLATE_NOOP("CalendarFile", "%1, hybrid here, %2% covered"))};
    texts.greatestEclipse = word(QT_TRANSLATE_NOOP("CalendarFile", "Greatest eclipse %1"));
    texts.greatestLunarEclipse = word(QT_TRANSLATE_NOOP("CalendarFile", "Greatest eclipse %1, magnitude %2"));
    // This text and the next begin in lower case, so they read as the continuation of a line and
    // not as its start.
    texts.moonAboveDuring =
        word(QT_TRANSLATE_NOOP("CalendarFile", "the Moon above the horizon here during it"));
    texts.moonBelow = word(QT_TRANSLATE_NOOP("CalendarFile", "the Moon below the horizon here"));
    texts.maximumHere = word(QT_TRANSLATE_NOOP("CalendarFile", "Maximum here %1"));
    return texts;
}

} // namespace noctarion
