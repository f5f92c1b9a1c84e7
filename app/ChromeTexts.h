// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and targets of the window's bottom lines: the title line, the home page and mail address,
// and the credit for the pictures and the places. One place, so that the project's own addresses replace the
// placeholders here alone. The leads and the credit are translated (the "BottomLines" texts).
#pragma once

#include "Version.h"

#include <QtGlobal>

namespace noctarion::chrome_texts {

// Label10, bold: the program's title and what it does (the part after the title is translated).
inline constexpr char Title[] = "Noctarion " NOCTARION_VERSION;
inline constexpr char TitleTail[] =
    QT_TRANSLATE_NOOP("BottomLines", " - the Moon for any day from 1700 to 2500");

// Label3: "Homepage: <home page>   E-mail: <mail address>", the two addresses under UrlLabel1 and UrlLabel3.
// Placeholders on the reserved example.org domain until the project has its own.
inline constexpr char HomePageLead[] = QT_TRANSLATE_NOOP("BottomLines", "Homepage: ");
inline constexpr char HomePageCaption[] = "www.example.org";
inline constexpr char HomePageUrl[] = "https://www.example.org";
inline constexpr char MailLead[] = QT_TRANSLATE_NOOP("BottomLines", "   E-mail: ");
inline constexpr char MailCaption[] = "noctarion@example.org";
inline constexpr char MailUrl[] = "mailto:noctarion@example.org";

// Label15: "Credit: <source>", the source under UrlLabel2, which opens the site of the Moon imagery. The
// whole credit line does not fit the window's bottom line; it is the link's tooltip.
inline constexpr char CreditLead[] = QT_TRANSLATE_NOOP("BottomLines", "Credit: ");
inline constexpr char CreditCaption[] = "USGS";
inline constexpr char CreditUrl[] = "https://astrogeology.usgs.gov";
inline constexpr char ImageryCredit[] = QT_TRANSLATE_NOOP(
    "BottomLines",
    "Moon imagery: USGS Astrogeology / Clementine (public domain); Earth imagery: NASA Visible Earth");
// The second line of that tooltip: the place finder's table and the zones of its places.
inline constexpr char PlacesCredit[] = QT_TRANSLATE_NOOP(
    "Credits", "Places: GeoNames (CC BY 4.0); their time zones from OpenStreetMap data (ODbL)");

} // namespace noctarion::chrome_texts
