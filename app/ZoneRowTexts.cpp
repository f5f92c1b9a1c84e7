// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZoneRowTexts.h"

#include "app/TimeText.h"
#include "location/ZoneRules.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace noctarion {

namespace {

// The location library's row texts, for the translation tools.
constexpr std::array<const char *, location::ZoneRowCount> HourRowTexts = {
    QT_TRANSLATE_NOOP("ZoneControls", "-12 Pacific Ocean nations "),
    QT_TRANSLATE_NOOP("ZoneControls", "-11 Pacific Ocean nations "),
    QT_TRANSLATE_NOOP("ZoneControls", "-10 Hawaii "),
    QT_TRANSLATE_NOOP("ZoneControls", "-9  Alaska, Yukon "),
    QT_TRANSLATE_NOOP("ZoneControls", "-8  PST, Pacific USA, British Columbia "),
    QT_TRANSLATE_NOOP("ZoneControls", "-7  MST, Mountain USA, Alberta "),
    QT_TRANSLATE_NOOP("ZoneControls", "-6  CST, Central USA, Saskat., Manitoba, Central America "),
    QT_TRANSLATE_NOOP("ZoneControls", "-5  EST, Eastern USA, Ontario, Quebec "),
    QT_TRANSLATE_NOOP("ZoneControls", "-4  Labrador, New Brunswick, Nova Scotia "),
    QT_TRANSLATE_NOOP("ZoneControls", "-3  Greenland "),
    QT_TRANSLATE_NOOP("ZoneControls", "-2  Cape Verde "),
    QT_TRANSLATE_NOOP("ZoneControls", "-1  Atlantic Ocean "),
    QT_TRANSLATE_NOOP("ZoneControls", "0   UTC, Britain, Ireland, Portugal, Western Africa "),
    QT_TRANSLATE_NOOP("ZoneControls", "+1  CET, Western Europe, Algeria, Nigeria, Angola "),
    QT_TRANSLATE_NOOP("ZoneControls", "+2  Eastern Europe, Balkans, Libya, Egypt, South Africa "),
    QT_TRANSLATE_NOOP("ZoneControls", "+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania "),
    QT_TRANSLATE_NOOP("ZoneControls", "+4  Samara (Russia) "),
    QT_TRANSLATE_NOOP("ZoneControls", "+5  Yekaterinburg (Russia) "),
    QT_TRANSLATE_NOOP("ZoneControls", "+6  Omsk (Russia), Bangladesh "),
    QT_TRANSLATE_NOOP("ZoneControls", "+7  Krasnoyarsk (Russia), Western Indonesia "),
    QT_TRANSLATE_NOOP(
        "ZoneControls",
        "+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia "),
    QT_TRANSLATE_NOOP("ZoneControls", "+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)"),
    QT_TRANSLATE_NOOP("ZoneControls", "+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), "),
    QT_TRANSLATE_NOOP("ZoneControls", "+11 Magadan (Russia) "),
    QT_TRANSLATE_NOOP("ZoneControls", "+12 Kamchatka (Russia), Fiji, New Zealand "),
};

// Must equal the context in the QT_TRANSLATE_NOOP marks: Qt looks a text up by context and source
// together, and with another context the English would come back.
const char *const Context = "ZoneControls";

} // namespace

// The library's English text is looked up first, then checked against the same row of the table,
// and only a match is translated. Row 13 is one past UTC in row 12, so it gives the "+1  CET"
// text.
QString ZoneRowCaption(int hourRow) {
    const std::string_view english = location::ZoneRowText(hourRow);
    // Returns before the table is indexed, so a row without a text in the library never reaches
    // it.
    if (english.empty())
        return {};
    // The row number is the index, so the table must keep the library's order. The comparison
    // below covers every character, the double spaces and the trailing one included; a text edited
    // in one place only is shown in English.
    const char *source = HourRowTexts[static_cast<std::size_t>(hourRow)];
    // A row the translation tools were not told of stays as the library has it.
    if (english != source)
        return fromStd(english);
    // Where no installed translation has the text, Qt returns the source itself.
    return QCoreApplication::translate(Context, source);
}

// The macro only marks the literal for the translation tools; the lookup happens at each call. A
// call made before the translations are installed therefore gives English.
std::string SystemZoneMark() {
    return QCoreApplication::translate(Context, QT_TRANSLATE_NOOP("ZoneControls", "the system's zone"))
        .toStdString();
}

// Looked up at each call like SystemZoneMark, and returned as UTF-8.
std::string SavedZoneMark() {
    return QCoreApplication::translate(Context, QT_TRANSLATE_NOOP("ZoneControls", "saved")).toStdString();
}

} // namespace noctarion
