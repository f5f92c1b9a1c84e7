// SPDX-License-Identifier: GPL-3.0-or-later
// Reference altitudes and azimuths of the Sun and the Moon, and the azimuths of their rises and sets, from an
// independent high-precision engine (the npm package astronomy-engine), written as a C++ include for
// tests/unit/sky/horizon/HorizonReferenceTest.cpp. Run while developing, never in CI:
//   npm ci --prefix tools/horizon
//   node tests/unit/sky/horizon/make_reference.mjs > tests/unit/sky/horizon/HorizonReference.inc
// Delta T is set to 0 so that both engines read the instant the same way. The cases are fixed by a seeded
// generator, so a run gives the same table again.
import { readFileSync } from 'fs';
import { createRequire } from 'module';
import { dirname, join } from 'path';
import { fileURLToPath } from 'url';
const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../../../tools/horizon/package.json'));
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
const random = generator(20261223);
const uniform = (low, high) => low + (high - low) * random();
const fixed = (x, digits) => Number(x.toFixed(digits));

const FirstDay = serialOfDate(1700, 1, 1), EndDay = serialOfDate(2501, 1, 1);
const randomDay = () => Math.floor(uniform(FirstDay, EndDay));
const serialText = (s) => s.toFixed(7);
const Bodies = [Astronomy.Body.Moon, Astronomy.Body.Sun];

// Altitude (airless and refracted) and azimuth of a body's centre, topocentric, apparent of date.
function horizon(body, observer, serial) {
    const t = timeOfSerial(serial);
    const eq = Astronomy.Equator(body, t, observer, true, true);
    const airless = Astronomy.Horizon(t, observer, eq.ra, eq.dec, null);
    const refracted = Astronomy.Horizon(t, observer, eq.ra, eq.dec, 'normal');
    return { altitude: airless.altitude, refracted: refracted.altitude, azimuth: airless.azimuth };
}

const lines = [];
const out = (s) => lines.push(s);
out('// SPDX-License-Identifier: GPL-3.0-or-later');
out(`// Made by tests/unit/sky/horizon/make_reference.mjs with astronomy-engine ${version}, Delta T = 0. Do not edit.`);
out('// Instants are serial days (UT, days since 1899-12-30 00:00); longitudes EAST positive; degrees.');

// Positions: 800 random instants and places (600 within 60 degrees of the equator, 200 from 60 to 89), for
// each the Moon (0) and the Sun (1): airless altitude, refracted altitude, azimuth.
out('// instant, latitude, longitude, body (0 Moon, 1 Sun), altitude, refracted altitude, azimuth');
out('inline constexpr ReferenceHorizon ReferenceHorizons[] = {');
for (let i = 0; i < 800; ++i) {
    const band = i < 600 ? uniform(-60, 60) : (random() < 0.5 ? -1 : 1) * uniform(60, 89);
    const lat = fixed(band, 4), lon = fixed(uniform(-180, 180), 4);
    const s = uniform(FirstDay, EndDay);
    const observer = new Astronomy.Observer(lat, lon, 0);
    Bodies.forEach((body, b) => {
        const h = horizon(body, observer, s);
        out(`{${serialText(s)},${lat},${lon},${b},${fixed(h.altitude, 5)},${fixed(h.refracted, 5)},` +
            `${fixed(h.azimuth, 5)}},`);
    });
}
out('};');

// Rises and sets: 400 random universal-time days and places (300 within 60 degrees of the equator, 100 from
// 60 to 66), every rise and set of each body within the day with its azimuth there.
out('// day, latitude, longitude, body (0 Moon, 1 Sun), direction (+1 rise, -1 set), instant, azimuth');
out('inline constexpr ReferenceRiseSet ReferenceRiseSets[] = {');
for (let i = 0; i < 400; ++i) {
    const band = i < 300 ? uniform(-60, 60) : (random() < 0.5 ? -1 : 1) * uniform(60, 66);
    const lat = fixed(band, 4), lon = fixed(uniform(-180, 180), 4);
    const day = randomDay();
    const observer = new Astronomy.Observer(lat, lon, 0);
    Bodies.forEach((body, b) => {
        for (const direction of [+1, -1]) {
            let start = day;
            for (;;) {
                const t = Astronomy.SearchRiseSet(body, observer, direction, timeOfSerial(start), day + 1 - start);
                if (!t || serialOfTime(t) >= day + 1)
                    break;
                const s = serialOfTime(t);
                out(`{${day},${lat},${lon},${b},${direction},${serialText(s)},` +
                    `${fixed(horizon(body, observer, s).azimuth, 5)}},`);
                start = s + 1e-3;
            }
        }
    });
}
out('};');
console.log(lines.join('\n'));
