// SPDX-License-Identifier: GPL-3.0-or-later
// The sky's part of the window: the "True phases" and "Real sky" boxes, the month's sky (its true phases,
// perigees and apogees, eclipses, and each day's twilight and solunar periods) computed once a month and a
// day at most once, and the texts that hovering a day of the grid, its description for screen readers and the
// tray's tooltip give of it.
#pragma once

#include "month/AlmanacRows.h"
#include "month/MonthSky.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QTimer;

namespace noctarion {

class SkyCalendar {
    Q_DECLARE_TR_FUNCTIONS(SkyCalendar)

public:
    explicit SkyCalendar(QWidget *window);

    QCheckBox *CheckTruePhases = nullptr; // "True phases": preference line 15
    QCheckBox *CheckRealSky = nullptr;    // "Real sky": preference line 17
    QAction *NotifySky = nullptr;         // the grid's menu: a morning notice of full and new moon, eclipses
    QTimer *SkyNoticeTimer = nullptr;     // single shot at the next NoticeHour on the zone's clock

    // The hour on the zone's clock at which the morning's notice comes.
    static constexpr int NoticeHour = 7;

    // What the month's sky is computed for: the shown month, the observer, the day rule of the six times
    // and how the engine reads the day's instants.
    struct Key {
        int year = 0, month = 0;
        float latitude = 0, longitude = 0;
        zones::Zone zone;
        almanac::DayRule rule = almanac::DayRule::UniversalTime;
        TimeFunc::SkyModel sky = TimeFunc::SkyModel::Model;
        friend bool operator==(const Key &, const Key &) = default;
    };
    // Names the month whose sky is asked for next. The clock time carried with the date (the Moon's
    // standard altitude depends on it) is taken for the days' events not yet computed.
    void SetMonth(const Key &key, int secondsOfDay);
    // The named month's sky (with the true phase values): computed when first asked for, and again only
    // when the key changes, so that a window not showing the true phases computes it on the first hover.
    const almanac::MonthSky &Month();
    // That day's sky events of the month last named, one a line: its phase instants, perigee or apogee,
    // eclipses, the three twilights and the solunar periods, on the zone's clock. Empty for a day outside it.
    QStringList DayEvents(int day);

private:
    Key key_;
    int secondsOfDay_ = 0;
    bool named_ = false;    // a month was named
    bool computed_ = false; // month_ is the named month's sky
    almanac::MonthSky month_;
    std::array<std::optional<QStringList>, 32> days_;
};

// The morning's notice of a day of the month's sky: its full moon, new moon and the eclipses seen from the
// place ("Full moon today at 19:40:49"); empty when the day has none of them.
QString MorningNotice(const almanac::MonthSky &month, int day, const zones::Zone &zone);

// Milliseconds from a local clock time (seconds of the day) to the next NoticeHour.
int MillisecondsToNotice(int localSecondsOfDay);

// The tray's tooltip: "Noctarion – full moon in 3 days" (the next principal phase by its true instant,
// counted in dates on the zone's clock from `nowUniversal`), at most 63 characters.
QString TrayHintWithNextPhase(double nowUniversal, const zones::Zone &zone);

} // namespace noctarion
