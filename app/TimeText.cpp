// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TimeText.h"

#include "astro/TimeOfDay.h"

#include <QTime>

#include <algorithm>
#include <optional>
#include <vector>

namespace noctarion {
namespace {

// A piece of a date-time format: a run of one pattern letter, a quoted text, or one other character.
struct FormatPiece {
    enum Kind { Field, Dropped, Quoted, Literal } kind;
    QString text;
};

bool isPatternLetter(QChar c) {
    return QStringView(u"dMyhHmszapAPt").contains(c);
}

std::vector<FormatPiece> splitFormat(const QString &format) {
    std::vector<FormatPiece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        FormatPiece::Kind kind = FormatPiece::Literal;
        if (c == u'\'') {
            // To the closing quote; a doubled quote stands for a quote, inside quotes or not.
            kind = FormatPiece::Quoted;
            while (end < format.size()) {
                if (format[end] == u'\'' && (end + 1 >= format.size() || format[end + 1] != u'\'')) {
                    ++end;
                    break;
                }
                end += format[end] == u'\'' ? 2 : 1;
            }
            if (end == i + 2) // '' outside quotes
                kind = FormatPiece::Literal;
        } else if (isPatternLetter(c) || c == u'B') {
            while (end < format.size() && format[end] == c)
                ++end;
            // The zone goes, and so does CLDR's day period ("Bh:mm:ss [t]" of zh_TW), which Qt writes as
            // the letter itself (the hour without it is the 24-hour clock's).
            kind = c == u't' || c == u'B' ? FormatPiece::Dropped : FormatPiece::Field;
        }
        pieces.push_back({kind, format.mid(i, end - i)});
        i = end;
    }
    return pieces;
}

constexpr QStringView Openers = u"([{\uFF08\uFF3B\u3010\u3014";
constexpr QStringView Closers = u")]}\uFF09\uFF3D\u3011\u3015";
// Separators that only part a zone from the clock (a full stop stays: it may end a word, as in "ч.").
constexpr QStringView Separators = u",;:-/|\u00B7\u2013\u2014\u3001\uFF0C";

bool isLiteral(const FormatPiece &piece, QStringView among) {
    return piece.kind == FormatPiece::Literal && piece.text.size() == 1 && among.contains(piece.text[0]);
}
bool isBlank(const FormatPiece &piece) {
    return piece.kind == FormatPiece::Literal && piece.text.size() == 1 && piece.text[0].isSpace();
}
bool isGap(const FormatPiece &piece) {
    return isBlank(piece) || isLiteral(piece, Separators);
}

} // namespace

QString formatWithoutZone(const QString &format) {
    std::vector<FormatPiece> pieces = splitFormat(format);
    const auto isZone = [](const FormatPiece &p) { return p.kind == FormatPiece::Dropped; };
    for (auto zone = std::find_if(pieces.begin(), pieces.end(), isZone); zone != pieces.end();
         zone = std::find_if(pieces.begin(), pieces.end(), isZone)) {
        const std::ptrdiff_t at = zone - pieces.begin();
        const std::ptrdiff_t count = std::ssize(pieces);
        // The blanks, separators and opening brackets before the zone, and the blanks, separators and
        // closing brackets after it; a bracket goes only with its partner.
        std::ptrdiff_t before = 0, after = 0;
        int opened = 0, closed = 0;
        while (at - before > 0 &&
               (isGap(pieces[at - before - 1]) || isLiteral(pieces[at - before - 1], Openers)))
            opened += isLiteral(pieces[at - ++before], Openers);
        while (at + after + 1 < count &&
               (isGap(pieces[at + after + 1]) || isLiteral(pieces[at + after + 1], Closers)))
            closed += isLiteral(pieces[at + ++after], Closers);
        const int pairs = std::min(opened, closed);
        for (int seen = 0, k = 1; k <= before; ++k)
            if (isLiteral(pieces[at - k], Openers) && ++seen > pairs) {
                before = k - 1;
                break;
            }
        for (int seen = 0, k = 1; k <= after; ++k)
            if (isLiteral(pieces[at + k], Closers) && ++seen > pairs) {
                after = k - 1;
                break;
            }
        // Between two kept pieces one blank (or separator) of the removed ones stays, unless a bracket of
        // their own already parts them.
        std::optional<FormatPiece> kept;
        const std::ptrdiff_t left = at - before - 1, right = at + after + 1;
        if (left >= 0 && right < count && !isLiteral(pieces[left], Openers) &&
            !isLiteral(pieces[right], Closers)) {
            for (std::ptrdiff_t k = left + 1; k < right && !kept; ++k)
                if (isBlank(pieces[k]))
                    kept = pieces[k];
            for (std::ptrdiff_t k = left + 1; k < right && !kept; ++k)
                if (isGap(pieces[k]))
                    kept = pieces[k];
        }
        const auto removed = pieces.erase(pieces.begin() + left + 1, pieces.begin() + right);
        if (kept)
            pieces.insert(removed, *kept);
    }
    while (!pieces.empty() && isBlank(pieces.front()))
        pieces.erase(pieces.begin());
    while (!pieces.empty() && isBlank(pieces.back()))
        pieces.pop_back();
    QString result;
    for (const FormatPiece &piece : pieces)
        result += piece.text;
    return result;
}

QString longTimeFormatWithoutZone(const QLocale &locale) {
    return formatWithoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString formatTimeOfDay(double serial, const QLocale &locale) {
    // QTime wraps at midnight: 86400 seconds would give 00:00:00.
    const QTime time = QTime(0, 0).addSecs(TimeFunc::RoundedSecondOfDay(serial));
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

noctarion::figures::TimeFormatter windowTimeFormatter(const QLocale &locale) {
    return [locale](double serial) { return formatTimeOfDay(serial, locale).toStdString(); };
}

} // namespace noctarion
