// SPDX-License-Identifier: GPL-3.0-or-later
// Reference rise, set and transit events of the Sun and the Moon from an independent high-precision engine
// (the npm package astronomy-engine), written as a C++ include for tests/unit/astro/reference/ReferenceEventsTest.cpp.
// Run while developing, never in CI:
//   mkdir -p /tmp/ae && (cd /tmp/ae && npm install astronomy-engine)
//   NODE_PATH=/tmp/ae/node_modules node tests/unit/astro/reference/make_reference.mjs > tests/unit/astro/reference/ReferenceEvents.inc
// Delta T is set to 0 so that both engines read the instant the same way. The cases are fixed by a seeded
// generator, so a run gives the same table again.
import { readFileSync } from 'fs';
import { createRequire } from 'module';
import { dirname, join } from 'path';
const require = createRequire(import.meta.url);
const Astronomy = require('astronomy-engine');
const version = JSON.parse(readFileSync(join(dirname(require.resolve('astronomy-engine')), 'package.json'))).version;

Astronomy.SetDeltaTFunction(() => 0);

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
const random = generator(20261221);
const uniform = (low, high) => low + (high - low) * random();
const round = (x, digits) => Number(x.toFixed(digits));

const FirstDay = serialOfDate(1700, 1, 1), LastDay = serialOfDate(2500, 12, 31);
const randomDay = () => Math.floor(uniform(FirstDay, LastDay + 1));

// Cases: group, day (serial), latitude (north positive), longitude (EAST positive), zone offset hours.
const cases = [];
const add = (group, day, latitude, longitudeEast, zone) =>
    cases.push({ group, day, latitude: round(latitude, 4), longitudeEast: round(longitudeEast, 4), zone });

// Days near the poles on which the engine once missed or invented events
const examples = [
    [2380, 5, 11, 69.336, 143.2885], [2245, 10, 4, -76.2644, -108.3368],
    [2453, 4, 19, 89.174, 111.4752], [2453, 4, 20, 89.174, 111.4752], [2453, 4, 21, 89.174, 111.4752],
    [2453, 4, 22, 89.174, 111.4752], [2453, 4, 23, 89.174, 111.4752],
    [1851, 4, 24, 76.5294, 26.5563], [1741, 3, 19, 89.5629, 46.93], [1899, 3, 26, -88.7657, 86.6572],
    [2254, 3, 27, -88.3278, -52.3849], [2051, 10, 15, -80.6623, 45.948], [1923, 3, 22, -89.2495, 101.2478],
];
for (const [y, m, d, lat, lon] of examples)
    add('Example', serialOfDate(y, m, d), lat, lon, Math.round(lon / 15));
// Random places near and beyond the polar circles, either hemisphere, in the zone of their longitude
const hemisphere = () => (random() < 0.5 ? -1 : 1);
const addPolar = (group, day, latitude, longitude) =>
    add(group, day, latitude, longitude, Math.max(-12, Math.min(12, Math.round(longitude / 15))));
for (let i = 0; i < 900; ++i)
    addPolar('Polar60to80', randomDay(), hemisphere() * uniform(60, 80), uniform(-180, 180));
for (let i = 0; i < 500; ++i)
    addPolar('Polar80to90', randomDay(), hemisphere() * uniform(80, 90), uniform(-180, 180));
// Places far from Greenwich, in every zone from -12 to +13.5 hours, near the longitude of their zone
for (let i = 0; i < 200; ++i) {
    const zone = Math.round(uniform(-12, 13.5) * 2) / 2;
    const longitude = Math.max(-180, Math.min(180, zone * 15 + uniform(-7.5, 7.5)));
    add('Zone', randomDay(), uniform(-60, 60), longitude, zone);
}
// The two ends of the zones: -12 hours at 177 W, +13.5 hours at 178 E, a week each
for (let d = 18; d <= 24; ++d) {
    add('Zone', serialOfDate(2020, 6, d), 5.0, -177.0, -12);
    add('Zone', serialOfDate(2020, 6, d), -10.0, 178.0, 13.5);
}
// Sydney, zone +10, the days around 2020-06-21
for (let d = 18; d <= 24; ++d)
    add('Sydney', serialOfDate(2020, 6, d), -33.9, 151.2, 10);

// Days on which the universal-time day once showed an event of the day after or before it, or hid a rise
// or set it has: London (zone +1) 2021-06-03/04 and 2021-01-06/07, 2052-01-15/16 at 18.0201 S 69.9317 E
// (zone 0), 2257-04-28 at 81.2859 S 93.3295 W, 1914-05-06 at 89.6443 N 99.6746 E
const dayExamples = [
    [2021, 6, 3, 51.5, -0.1, 1], [2021, 6, 4, 51.5, -0.1, 1], [2021, 1, 6, 51.5, -0.1, 1],
    [2021, 1, 7, 51.5, -0.1, 1], [2052, 1, 15, -18.0201, 69.9317, 0], [2052, 1, 16, -18.0201, 69.9317, 0],
    [2257, 4, 28, -81.2859, -93.3295, -6], [1914, 5, 6, 89.6443, 99.6746, 7],
];
for (const [y, m, d, lat, lon, zone] of dayExamples)
    add('Example', serialOfDate(y, m, d), lat, lon, zone);

// Rate of the altitude at an instant, degrees per minute (airless, of the body's centre).
function altitudeRate(body, observer, serial) {
    const altitude = (s) => {
        const t = timeOfSerial(s);
        const eq = Astronomy.Equator(body, t, observer, true, true);
        return Astronomy.Horizon(t, observer, eq.ra, eq.dec, null).altitude;
    };
    const h = 30 / 86400;
    return (altitude(serial + h) - altitude(serial - h)) / 1;
}

// Every event of a body and kind from first to last (serial days).
function events(body, observer, kind, first, last) {
    const found = [];
    let start = first;
    for (;;) {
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
            return found;
        found.push(t);
        start = t + 1e-4;
    }
}

// Body 0 Moon, 1 Sun; kind 0 rise, 1 set, 2 transit (the engine's enums). The polar cases list rise and set
// from 0h UT of D0 - 0.25 to D0 + 1.25; the others every event from D0 - 1 to D0 + 2.
const Bodies = [Astronomy.Body.Moon, Astronomy.Body.Sun];
const lines = [];
lines.push(`// Made by tests/unit/astro/reference/make_reference.mjs with astronomy-engine ${version}, Delta T = 0. Do not edit.`);
lines.push('// ReferenceCase: group, serial day D0, latitude (north positive), longitude (EAST positive), zone hours.');
lines.push('// ReferenceEvent: case index, body (0 Moon, 1 Sun), kind (0 rise, 1 set, 2 transit), seconds from');
lines.push('// 0h UT of D0, rate of the altitude (degrees per minute). The polar cases list rise and set from');
lines.push('// D0 - 0.5 to D0 + 1.5 days; the others every event from D0 - 0.6 to D0 + 1.6.');
lines.push('inline constexpr ReferenceCase ReferenceCases[] = {');
for (const c of cases)
    lines.push(`{ReferenceGroup::${c.group},${c.day},${c.latitude},${c.longitudeEast},${c.zone}},`);
lines.push('};');
lines.push('inline constexpr ReferenceEvent ReferenceEvents[] = {');
cases.forEach((c, index) => {
    const polar = c.group.startsWith('Polar');
    const first = polar ? c.day - 0.5 : c.day - 0.6, last = polar ? c.day + 1.5 : c.day + 1.6;
    const observer = new Astronomy.Observer(c.latitude, c.longitudeEast, 0);
    Bodies.forEach((body, bodyIndex) => {
        for (let kind = 0; kind < (polar ? 2 : 3); ++kind)
            for (const t of events(body, observer, kind, first, last)) {
                const seconds = round((t - c.day) * 86400, 1);
                const rate = kind === 2 ? 0 : Number(altitudeRate(body, observer, t).toPrecision(3));
                lines.push(`{${index},${bodyIndex},${kind},${seconds},${rate}},`);
            }
    });
});
lines.push('};');
console.log(lines.join('\n'));
