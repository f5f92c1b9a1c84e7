// SPDX-License-Identifier: GPL-3.0-or-later
// Reference phases, apsides, eclipses (with local circumstances), twilight and transits of the Moon from an
// independent high-precision engine (the npm package astronomy-engine), written as a C++ include for
// tests/unit/sky/reference/SkyReferenceTest.cpp. Run while developing, never in CI:
//   mkdir -p /tmp/ae && (cd /tmp/ae && npm install astronomy-engine)
//   NODE_PATH=/tmp/ae/node_modules node tests/unit/sky/reference/make_reference.mjs > tests/unit/sky/reference/SkyReference.inc
// The phases, apsides and eclipses, and the real-sky tables at the end, are those of the real sky, with
// astronomy-engine's own Delta T (the expressions of Espenak and Meeus); the twilight and the Moon's transits
// with Delta T = 0, the program's model, in which both engines read the instant the same way. The cases are
// fixed by a seeded generator, so a run gives the same table again.
import { readFileSync } from 'fs';
import { createRequire } from 'module';
import { dirname, join } from 'path';
const require = createRequire(import.meta.url);
const Astronomy = require('astronomy-engine');
const version = JSON.parse(readFileSync(join(dirname(require.resolve('astronomy-engine')), 'package.json'))).version;

const RealDeltaT = Astronomy.DeltaT_EspenakMeeus;
Astronomy.SetDeltaTFunction(RealDeltaT);

// Serial days (since 1899-12-30 00:00 UT) from and to astronomy-engine's time (days since J2000 12:00 UT).
const SerialOfJ2000 = 36526.5;
const timeOfSerial = (serial) => Astronomy.MakeTime(serial - SerialOfJ2000);
const serialOfTime = (time) => time.ut + SerialOfJ2000;
const serialOfDate = (y, m, d) => Date.UTC(y, m - 1, d) / 86400000 + 25569; // 1970-01-01 is serial 25569

// mulberry32: a small seeded generator
function generator(seed) {
    return () => {
        seed |= 0;
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const random = generator(20261222);
const uniform = (low, high) => low + (high - low) * random();
const fixed = (x, digits) => Number(x.toFixed(digits));

const FirstDay = serialOfDate(1700, 1, 1), EndDay = serialOfDate(2501, 1, 1);
const randomDay = () => Math.floor(uniform(FirstDay, EndDay));
const serialText = (s) => s.toFixed(7);

const lines = [];
const out = (s) => lines.push(s);
out(`// Made by tests/unit/sky/reference/make_reference.mjs with astronomy-engine ${version}. Do not edit.`);
out('// Delta T: astronomy-engine\'s own for the phases, apsides, eclipses and the Real tables; 0 for the rest.');
out('// Instants are serial days (UT, days since 1899-12-30 00:00); longitudes EAST positive.');

// Quarters of the Moon: the four after each of 400 random days. Kind 0 new, 1 first quarter, 2 full, 3 last.
out('inline constexpr ReferencePhase ReferencePhases[] = {');
for (let i = 0; i < 400; ++i) {
    let q = Astronomy.SearchMoonQuarter(timeOfSerial(randomDay()));
    for (let j = 0; j < 4; ++j, q = Astronomy.NextMoonQuarter(q))
        out(`{${serialText(serialOfTime(q.time))},${q.quarter}},`);
}
out('};');

// The Moon's elongation (ecliptic longitude from the Sun's, degrees 0..360) at 400 random instants.
out('inline constexpr ReferenceElongation ReferenceElongations[] = {');
for (let i = 0; i < 400; ++i) {
    const s = uniform(FirstDay, EndDay);
    out(`{${serialText(s)},${fixed(Astronomy.MoonPhase(timeOfSerial(s)), 5)}},`);
}
out('};');

// Perigees and apogees: the two after each of 400 random days. Kind 0 perigee, 1 apogee; distance in km.
out('inline constexpr ReferenceApsis ReferenceApsides[] = {');
for (let i = 0; i < 400; ++i) {
    let a = Astronomy.SearchLunarApsis(timeOfSerial(randomDay()));
    for (let j = 0; j < 2; ++j, a = Astronomy.NextLunarApsis(a))
        out(`{${serialText(serialOfTime(a.time))},${a.kind},${fixed(a.dist_km, 1)}},`);
}
out('};');

// Topocentric airless altitude of a body's centre, degrees.
function altitude(body, observer, serial) {
    const t = timeOfSerial(serial);
    const eq = Astronomy.Equator(body, t, observer, true, true);
    return Astronomy.Horizon(t, observer, eq.ra, eq.dec, null).altitude;
}
// Highest altitude of a body between two instants, sampled each minute.
function highest(body, observer, first, last) {
    let peak = -90;
    for (let s = first; s < last; s += 1 / 1440)
        peak = Math.max(peak, altitude(body, observer, s));
    return Math.max(peak, altitude(body, observer, last));
}

// Every lunar eclipse 1700..2500: peak, kind (0 penumbral, 1 partial, 2 total), the semi-durations of the
// penumbral, partial and total phases (minutes), the umbral obscuration, and a random place with the
// Moon's highest altitude there during the eclipse (over the penumbral phase of a penumbral eclipse, over
// the umbral phase of the others).
const LunarKinds = { penumbral: 0, partial: 1, total: 2 };
out('inline constexpr ReferenceLunarEclipse ReferenceLunarEclipses[] = {');
for (let e = Astronomy.SearchLunarEclipse(timeOfSerial(FirstDay)); serialOfTime(e.peak) < EndDay;
     e = Astronomy.NextLunarEclipse(e.peak)) {
    const peak = serialOfTime(e.peak);
    const latitude = fixed(uniform(-70, 70), 3), longitude = fixed(uniform(-180, 180), 3);
    const observer = new Astronomy.Observer(latitude, longitude, 0);
    const half = (e.kind === 'penumbral' ? e.sd_penum : e.sd_partial) / 1440;
    const high = highest(Astronomy.Body.Moon, observer, peak - half, peak + half);
    out(`{${serialText(peak)},${LunarKinds[e.kind]},${fixed(e.sd_penum, 3)},${fixed(e.sd_partial, 3)},` +
        `${fixed(e.sd_total, 3)},${fixed(e.obscuration, 5)},${latitude},${longitude},${fixed(high, 3)}},`);
}
out('};');

// Every solar eclipse 1700..2500: peak, kind (0 partial, 1 annular, 2 total), distance of the shadow axis
// from the Earth's centre (km), and the place of greatest eclipse (NaN where the axis misses the Earth).
const SolarKinds = { partial: 0, annular: 1, total: 2 };
const central = [], solarPeaks = [];
out('inline constexpr ReferenceSolarEclipse ReferenceSolarEclipses[] = {');
for (let e = Astronomy.SearchGlobalSolarEclipse(timeOfSerial(FirstDay)); serialOfTime(e.peak) < EndDay;
     e = Astronomy.NextGlobalSolarEclipse(e.peak)) {
    solarPeaks.push(serialOfTime(e.peak));
    const hasPlace = e.latitude !== undefined;
    if (hasPlace)
        central.push({ peak: serialOfTime(e.peak), latitude: e.latitude, longitude: e.longitude });
    const place = hasPlace ? `${fixed(e.latitude, 4)},${fixed(e.longitude, 4)}` : 'NaN,NaN';
    out(`{${serialText(serialOfTime(e.peak))},${SolarKinds[e.kind]},${fixed(e.distance, 1)},${place}},`);
}
out('};');

// Local solar eclipses: at five places every eclipse from 1700 to 2500 that the reference finds with the Sun
// up at its start or end, and at the place of greatest eclipse of every 3rd central eclipse. Place index
// (ReferencePlaces; -1 for the place of greatest eclipse given in the row), kind, obscuration at the
// maximum, begin, total or annular begin (NaN if none), maximum, total or annular end, end, and the Sun's
// altitude (refracted) at begin, maximum and end.
const places = [[51.48, -0.0], [40.71, -74.01], [-33.87, 151.21], [64.15, -21.94], [1.29, 103.85]];
out('inline constexpr ReferencePlace ReferencePlaces[] = {');
for (const [lat, lon] of places)
    out(`{${lat},${lon}},`);
out('};');
const localRow = (placeIndex, lat, lon, e) => {
    const t = (ev) => (ev ? serialText(serialOfTime(ev.time)) : 'NaN');
    out(`{${placeIndex},${lat},${lon},${SolarKinds[e.kind]},${fixed(e.obscuration, 5)},${t(e.partial_begin)},` +
        `${t(e.total_begin)},${t(e.peak)},${t(e.total_end)},${t(e.partial_end)},` +
        `${fixed(e.partial_begin.altitude, 3)},${fixed(e.peak.altitude, 3)},${fixed(e.partial_end.altitude, 3)}},`);
};
out('inline constexpr ReferenceLocalSolarEclipse ReferenceLocalSolarEclipses[] = {');
places.forEach(([lat, lon], index) => {
    const observer = new Astronomy.Observer(lat, lon, 0);
    for (let e = Astronomy.SearchLocalSolarEclipse(timeOfSerial(FirstDay), observer);
         serialOfTime(e.peak.time) < EndDay; e = Astronomy.NextLocalSolarEclipse(e.peak.time, observer))
        localRow(index, lat, lon, e);
});
central.forEach((c, i) => {
    if (i % 3 !== 0)
        return;
    const lat = fixed(c.latitude, 4), lon = fixed(c.longitude, 4);
    const e = Astronomy.SearchLocalSolarEclipse(timeOfSerial(c.peak - 1), new Astronomy.Observer(lat, lon, 0));
    localRow(-1, lat, lon, e);
});
out('};');

// The program's model from here on.
Astronomy.SetDeltaTFunction(() => 0);

// Twilight: 400 random days and places (300 below 60 degrees of latitude, 100 from 60 to 70), every instant
// of the UT day at which the Sun's centre crosses -6, -12 and -18 degrees (airless), rising or setting.
out('inline constexpr ReferenceTwilightCase ReferenceTwilightCases[] = {');
const twilightCases = [];
for (let i = 0; i < 400; ++i) {
    const band = i < 300 ? uniform(-60, 60) : (random() < 0.5 ? -1 : 1) * uniform(60, 70);
    twilightCases.push({ day: randomDay(), latitude: fixed(band, 4), longitude: fixed(uniform(-180, 180), 4) });
}
for (const c of twilightCases)
    out(`{${c.day},${c.latitude},${c.longitude}},`);
out('};');
out('// case index, depression (6, 12, 18), direction (+1 rising, -1 setting), instant');
out('inline constexpr ReferenceTwilight ReferenceTwilights[] = {');
twilightCases.forEach((c, index) => {
    const observer = new Astronomy.Observer(c.latitude, c.longitude, 0);
    for (const depression of [6, 12, 18])
        for (const direction of [+1, -1]) {
            let start = c.day;
            for (;;) {
                const t = Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, timeOfSerial(start),
                                                   c.day + 1 - start, -depression);
                if (!t || serialOfTime(t) >= c.day + 1)
                    break;
                out(`{${index},${depression},${direction},${serialText(serialOfTime(t))}},`);
                start = serialOfTime(t) + 1e-3;
            }
        }
});
out('};');

// The Moon's upper and lower transits (hour angle 0 and 12 h) after 300 random instants at random places.
out('inline constexpr ReferenceMoonTransit ReferenceMoonTransits[] = {');
for (let i = 0; i < 300; ++i) {
    const lat = fixed(uniform(-60, 60), 4), lon = fixed(uniform(-180, 180), 4);
    const observer = new Astronomy.Observer(lat, lon, 0);
    const start = uniform(FirstDay, EndDay);
    for (const hourAngle of [0, 12]) {
        const e = Astronomy.SearchHourAngle(Astronomy.Body.Moon, observer, hourAngle, timeOfSerial(start), +1);
        out(`{${lat},${lon},${serialText(start)},${hourAngle},${serialText(serialOfTime(e.time))}},`);
    }
}
out('};');

// The real sky from here on.
Astronomy.SetDeltaTFunction(RealDeltaT);

// Whether a place sees a solar eclipse: for every eclipse 1700..2500 at the five places above, at London, at
// 60.8 N 99.0 E and at five random places, where the discs come within 0.05 degree of touching there, the
// least gap between their edges (separation of the centres less the sum of the radii, degrees; negative
// where they overlap), over the whole eclipse and over the moments with the Sun's centre above -0.8333
// degrees (airless; NaN where it never is while the gap is below 0.5 degree), sampled every 30 seconds.
const seenPlaces = [...places, [51.5, -0.1], [60.8, 99.0]];
for (let i = 0; i < 5; ++i)
    seenPlaces.push([fixed(uniform(-70, 70), 3), fixed(uniform(-180, 180), 3)]);
out('inline constexpr ReferencePlace ReferenceSeenPlaces[] = {');
for (const [lat, lon] of seenPlaces)
    out(`{${lat},${lon}},`);
out('};');
const SunRadiusKm = 695700, MoonRadiusKm = 1737.4;
// Gap between the discs' edges and the Sun's altitude seen from a place, degrees.
function discs(observer, serial) {
    const t = timeOfSerial(serial);
    const sun = Astronomy.Equator(Astronomy.Body.Sun, t, observer, true, true);
    const moon = Astronomy.Equator(Astronomy.Body.Moon, t, observer, true, true);
    const radius = (km, au) => Math.asin(km / (au * Astronomy.KM_PER_AU)) * Astronomy.RAD2DEG;
    const separation = Astronomy.AngleBetween(sun.vec, moon.vec);
    const gap = separation - radius(SunRadiusKm, sun.dist) - radius(MoonRadiusKm, moon.dist);
    return { gap, altitude: Astronomy.Horizon(t, observer, sun.ra, sun.dec, null).altitude };
}
out('// eclipse peak, place index, least gap, least gap with the Sun up (degrees)');
out('inline constexpr ReferenceSeen ReferenceSeens[] = {');
for (const peak of solarPeaks)
    seenPlaces.forEach(([lat, lon], index) => {
        const observer = new Astronomy.Observer(lat, lon, 0);
        // Ten-minute steps over a quarter of a day each side, then the steps near the least gap in detail
        const coarse = [];
        for (let s = peak - 0.25; s <= peak + 0.25; s += 10 / 1440)
            coarse.push({ s, gap: discs(observer, s).gap });
        if (Math.min(...coarse.map((c) => c.gap)) >= 0.5)
            return;
        const near = coarse.filter((c) => c.gap < 0.5);
        let least = Infinity, leastUp = Infinity;
        for (let s = near[0].s - 10 / 1440; s <= near[near.length - 1].s + 10 / 1440; s += 30 / 86400) {
            const d = discs(observer, s);
            least = Math.min(least, d.gap);
            if (d.altitude > -0.8333)
                leastUp = Math.min(leastUp, d.gap);
        }
        if (least < 0.05)
            out(`{${serialText(peak)},${index},${fixed(least, 5)},${leastUp === Infinity ? 'NaN' : fixed(leastUp, 5)}},`);
    });
out('};');

// The real sky's day: in each century 1700..2499, 150 random days and places below 60 degrees of latitude,
// every rise, set and transit of the Moon and the Sun from 0h UT of D0 - 0.6 to D0 + 1.6 and every instant
// of the UT day D0 at which the Sun's centre crosses -6, -12 and -18 degrees (airless).
out('inline constexpr ReferenceTwilightCase ReferenceRealCases[] = {');
const realCases = [];
for (let century = 1700; century < 2500; century += 100)
    for (let i = 0; i < 150; ++i) {
        const day = Math.floor(uniform(serialOfDate(century, 1, 1), serialOfDate(century + 100, 1, 1)));
        realCases.push({ day, latitude: fixed(uniform(-60, 60), 4), longitude: fixed(uniform(-180, 180), 4) });
    }
for (const c of realCases)
    out(`{${c.day},${c.latitude},${c.longitude}},`);
out('};');
out('// case index, body (0 Moon, 1 Sun), kind (0 rise, 1 set, 2 transit), instant');
out('inline constexpr ReferenceRealEvent ReferenceRealEvents[] = {');
realCases.forEach((c, index) => {
    const observer = new Astronomy.Observer(c.latitude, c.longitude, 0);
    [Astronomy.Body.Moon, Astronomy.Body.Sun].forEach((body, bodyIndex) => {
        for (let kind = 0; kind < 3; ++kind) {
            const last = c.day + 1.6;
            for (let start = c.day - 0.6;;) {
                let t;
                if (kind === 2) {
                    const e = Astronomy.SearchHourAngle(body, observer, 0, timeOfSerial(start), +1);
                    t = e && serialOfTime(e.time);
                } else {
                    const e = Astronomy.SearchRiseSet(body, observer, kind === 0 ? +1 : -1, timeOfSerial(start),
                                                      last - start);
                    t = e && serialOfTime(e);
                }
                if (t == null || t >= last)
                    break;
                out(`{${index},${bodyIndex},${kind},${serialText(t)}},`);
                start = t + 1e-4;
            }
        }
    });
});
out('};');
out('// case index, depression (6, 12, 18), direction (+1 rising, -1 setting), instant');
out('inline constexpr ReferenceTwilight ReferenceRealTwilights[] = {');
realCases.forEach((c, index) => {
    const observer = new Astronomy.Observer(c.latitude, c.longitude, 0);
    for (const depression of [6, 12, 18])
        for (const direction of [+1, -1]) {
            let start = c.day;
            for (;;) {
                const t = Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, timeOfSerial(start),
                                                   c.day + 1 - start, -depression);
                if (!t || serialOfTime(t) >= c.day + 1)
                    break;
                out(`{${index},${depression},${direction},${serialText(serialOfTime(t))}},`);
                start = serialOfTime(t) + 1e-3;
            }
        }
});
out('};');
console.log(lines.join('\n'));
