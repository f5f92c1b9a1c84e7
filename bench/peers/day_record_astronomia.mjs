// SPDX-License-Identifier: GPL-3.0-or-later
// The day record of BM_DayRecordRandomPlaces (bench/astro_bench.cpp) computed with astronomia, the same
// chapters of Meeus in JavaScript, over the same table of 256 random places, dates and zones; prints the
// time of one record in microseconds (median of the batches) and the first rows of the table.
//   node day_record_astronomia.mjs [batches] [passes per batch]
//   node day_record_astronomia.mjs records    (each row's record instead: UT seconds of the day of D0)
import base from 'astronomia/base';
import coord from 'astronomia/coord';
import globe from 'astronomia/globe';
import moonillum from 'astronomia/moonillum';
import moonposition from 'astronomia/moonposition';
import nutation from 'astronomia/nutation';
import rise from 'astronomia/rise';
import sidereal from 'astronomia/sidereal';
import solar from 'astronomia/solar';

// Julian day of the serial day 0 (1899-12-30 00:00), the engine's SerialDateTime.
const SerialEpochJulianDay = 2415018.5;
const AstronomicalUnitKm = 149597869;
const DegreesToRadians = Math.PI / 180;
const SunStandardAltitude = -0.8333 * DegreesToRadians;

// The table of BM_DayRecordRandomPlaces: mulberry32 with seed 20261221; for each row, in this order,
// S = uniform(-73048, 219511), latitude = uniform(-60, 60), longitude east = uniform(-180, 180), and the
// zone round(longitude east / 15) plus floor(uniform(0, 3)) / 2 hours. The engine takes latitude and
// longitude as floats, so they are rounded to single precision here too.
function randomPlaces() {
  let state = 20261221;
  const uniform = (low, high) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1) >>> 0;
    t = (t ^ (t + Math.imul(t ^ (t >>> 7), t | 61))) >>> 0;
    return low + (high - low) * (((t ^ (t >>> 14)) >>> 0) / 4294967296);
  };
  const places = [];
  for (let i = 0; i < 256; ++i) {
    const S = uniform(-73048, 219511);
    const latitude = Math.fround(uniform(-60, 60));
    const east = uniform(-180, 180);
    // C++ std::round: halves away from zero
    const zone = Math.sign(east / 15) * Math.round(Math.abs(east / 15)) + Math.floor(uniform(0, 3)) / 2;
    places.push({ S, latitude, longitudeWest: Math.fround(-east), zone });
  }
  return places;
}

// Apparent right ascension and declination of the Moon at jd (radians), and its distance (km).
function moonApparent(jd) {
  const p = moonposition.position(jd);
  const [deltaPsi, deltaEpsilon] = nutation.nutation(jd);
  const epsilon = nutation.meanObliquity(jd) + deltaEpsilon;
  const eq = new coord.Ecliptic(p.lon + deltaPsi, p.lat).toEquatorial(epsilon);
  return { ra: eq.ra, dec: eq.dec };
}

// Rise, transit and set in seconds of the day from the positions at 0h of the days before, of and after,
// or null where the body does not cross h0 (rise.times throws). rise.times interpolates the right
// ascensions as they are given: the outer two are first taken within half a turn of the middle one, across
// the seam at 0h.
function events(place, h0, Th0, ra, dec) {
  for (const k of [0, 2]) {
    if (ra[k] - ra[1] > Math.PI)
      ra[k] -= 2 * Math.PI;
    else if (ra[k] - ra[1] < -Math.PI)
      ra[k] += 2 * Math.PI;
  }
  try {
    return rise.times(place, 0, h0, Th0, ra, dec);
  } catch {
    return null;
  }
}

// The day record: the universal-time day D0 of S; the Moon's and the Sun's rise, transit and set on D0
// (Meeus, chapter 15); the Moon's distance at S; its illuminated fraction at D0 + zone (chapter 48).
function dayRecord(row) {
  const jd = row.S + SerialEpochJulianDay;
  const jd0 = Math.floor(row.S) + SerialEpochJulianDay;
  const place = new globe.Coord(row.latitude * DegreesToRadians, row.longitudeWest * DegreesToRadians);
  const Th0 = sidereal.mean0UT(jd0);

  const distance = moonposition.position(jd).range;
  const moonH0 = rise.stdh0Lunar(moonposition.parallax(distance));
  const moonRa = [], moonDec = [], sunRa = [], sunDec = [];
  for (let k = -1; k <= 1; ++k) {
    const m = moonApparent(jd0 + k);
    moonRa.push(m.ra);
    moonDec.push(m.dec);
    const s = solar.apparentEquatorial(jd0 + k);
    sunRa.push(s.ra);
    sunDec.push(s.dec);
  }
  const moon = events(place, moonH0, Th0, moonRa, moonDec);
  const sun = events(place, SunStandardAltitude, Th0, sunRa, sunDec);

  const instant = jd0 + row.zone / 24;
  const T = base.J2000Century(instant);
  const m = moonposition.position(instant);
  const [deltaPsi] = nutation.nutation(instant);
  const moonEcliptic = new base.Coord(m.lon + deltaPsi, m.lat, m.range);
  const sunEcliptic = new base.Coord(solar.apparentLongitude(T), 0, solar.radius(T) * AstronomicalUnitKm);
  const illumination = base.illuminated(moonillum.phaseAngleEcliptic(moonEcliptic, sunEcliptic));
  return { distance, illumination, moon, sun };
}

if (process.argv[2] === 'records') {
  for (const row of randomPlaces()) {
    const r = dayRecord(row);
    const times = (e) => (e ? [e.rise, e.transit, e.set].map((t) => t.toFixed(0)).join(' ') : '- - -');
    console.log(`${row.S} ${r.distance.toFixed(1)} ${r.illumination.toFixed(5)} ${times(r.moon)} ${times(r.sun)}`);
  }
  process.exit(0);
}

const batches = Number(process.argv[2] ?? 15);
const passes = Number(process.argv[3] ?? 40);
const places = randomPlaces();

for (const row of places.slice(0, 3))
  console.log(`row S ${row.S} latitude ${row.latitude} longitude (west) ${row.longitudeWest} zone ${row.zone}`);
const first = dayRecord(places[0]);
console.log(`first record: distance ${first.distance.toFixed(1)} km, illuminated ${first.illumination.toFixed(4)}, ` +
            `moon ${JSON.stringify(first.moon)}, sun ${JSON.stringify(first.sun)}`);

// Warm up, then time batches of passes over the table
let sink = 0;
for (let pass = 0; pass < 3 * passes; ++pass)
  for (const row of places)
    sink += dayRecord(row).distance;
const perRecord = [];
for (let b = 0; b < batches; ++b) {
  const start = process.hrtime.bigint();
  for (let pass = 0; pass < passes; ++pass)
    for (const row of places)
      sink += dayRecord(row).distance;
  const end = process.hrtime.bigint();
  perRecord.push(Number(end - start) / 1000 / (passes * places.length));
}
perRecord.sort((a, b) => a - b);
const median = perRecord[Math.floor(perRecord.length / 2)];
console.log('astronomia 4.3.0 day record: ' +
            `${median.toFixed(2)} us (median of ${batches} batches of ${passes} x ${places.length}; ` +
            `fastest ${perRecord[0].toFixed(2)}, slowest ${perRecord[perRecord.length - 1].toFixed(2)})` +
            (sink === 0 ? ' ' : ''));
