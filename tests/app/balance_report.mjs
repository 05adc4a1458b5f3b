// The balance report as a designer opens it: in headless Chromium every
// chart is drawn (its marks are in the page) and the numbers each chart
// draws equal the ones worked out here straight from the summaries. Also
// the comparison: differences far beyond the seed noise are flagged, the
// same runs twice are not.
//
// Usage: node tests/app/balance_report.mjs RUNS.jsonl REPORT.html
// Chromium is Debian's (CHROMIUM overrides the path).
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import { buildTables } from '../../tools/balance/report.mjs';

const [runsFile, reportFile] = process.argv.slice(2);
const problems = [];
const fail = (message) => {
  problems.push(message);
  console.error(`balance report test: FAIL ${message}`);
};
const near = (a, b) => a === b || (typeof a === 'number' && typeof b === 'number' && Math.abs(a - b) < 1e-9);

// --- the comparison, on made-up runs -----------------------------------------

function madeRun(build, seed, { diedAt = null, gold = 100 } = {}) {
  const seconds = diedAt ?? 300;
  return {
    build, hero: 'Hero1', map: 'Grassland', seed, pilot: 'skilled', cause: diedAt === null ? 'time' : 'died',
    death: diedAt === null ? null : { seconds: diedAt, minute: Math.floor(diedAt / 60), by: 'Boss2' },
    secondsSurvived: seconds, level: 5, kills: 50, gold, weapons: [{ type: 'M1911', level: 2 }], items: [],
    timeline: Array.from({ length: Math.floor(seconds / 60) + 1 }, (_, m) => ({ minute: m, level: 1 + m, kills: 10 * m, gold: gold })),
    talentPrices: { Might: { price: 200, level: 0, maxLevel: 5 } },
  };
}
const seeds = Array.from({ length: 24 }, (_, i) => i + 1);
const comparisons = [
  // name | base runs | against runs | charts that must be flagged (none: no flag at all)
  ['the same runs twice', seeds.map((s) => madeRun('base', s, { gold: 50 + s })),
    seeds.map((s) => madeRun('against', s, { gold: 50 + s })), []],
  ['every run dies at 2:00 instead of living', seeds.map((s) => madeRun('base', s)),
    seeds.map((s) => madeRun('against', s, { diedAt: 120 })), ['survival']],
  ['ten times the gold', seeds.map((s) => madeRun('base', s, { gold: 40 + s })),
    seeds.map((s) => madeRun('against', s, { gold: 400 + 10 * s })), ['gold']],
  ['a few more deaths, within the noise', seeds.map((s) => madeRun('base', s, { diedAt: s <= 3 ? 150 : null })),
    seeds.map((s) => madeRun('against', s, { diedAt: s <= 5 ? 150 : null })), []],
];
for (const [name, base, against, charts] of comparisons) {
  const { flags } = buildTables([...base, ...against]);
  const flagged = [...new Set(flags.map((f) => f.chart))].sort();
  if (JSON.stringify(flagged) !== JSON.stringify([...charts].sort()))
    fail(`${name}: flagged ${JSON.stringify(flagged)}, expected ${JSON.stringify(charts)}`);
}

// --- what the report must draw, from the summaries -------------------------

const runs = fs.readFileSync(runsFile, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
const builds = [...new Set(runs.map((r) => r.build))];
const died = runs.filter((r) => r.cause === 'died');
if (died.length === 0 || died.length === runs.length) fail(`the lab runs should mix deaths and survivors (${died.length} of ${runs.length} died)`);
for (const r of died)
  if (!r.death || r.death.minute !== Math.floor(r.secondsSurvived / 60) || !r.death.by || r.death.by === 'unknown')
    fail(`run ${r.build} ${r.hero} ${r.seed}: its death names no minute or monster: ${JSON.stringify(r.death)}`);
const middle = (values) => {
  const s = [...values].sort((a, b) => a - b);
  const h = Math.floor(s.length / 2);
  return s.length % 2 ? s[h] : (s[h - 1] + s[h]) / 2;
};
const group = (r) => `${r.build}|${r.hero}|${r.map}`;
const groups = [...new Set(runs.map(group))];
const of = (g) => runs.filter((r) => group(r) === g);

const expected = { survival: [], progress: [], deaths: [], picks: [], gold: [], afford: [] };
const lastMinute = Math.ceil(Math.max(...runs.map((r) => r.secondsSurvived)) / 60);
for (const g of groups) {
  const [build, hero, map] = g.split('|');
  const rs = of(g);
  for (let minute = 0; minute <= lastMinute; ++minute) {
    const gone = rs.filter((r) => r.cause === 'died' && r.secondsSurvived < minute * 60).length;
    expected.survival.push({ key: `${g}|${minute}`, alive: (rs.length - gone) / rs.length });
    for (const measure of ['level', 'kills', 'gold']) {
      const values = rs.flatMap((r) => r.timeline.filter((e) => e.minute === minute).map((e) => e[measure]));
      if (values.length) expected.progress.push({ key: `${g}|${measure}|${minute}`, median: middle(values), runs: values.length });
    }
  }
}
const deathCounts = {};
for (const r of died) {
  const key = `${group(r)}|${r.death.minute}|${r.death.by}`;
  deathCounts[key] = (deathCounts[key] || 0) + 1;
}
expected.deaths = Object.entries(deathCounts).map(([key, runs]) => ({ key, runs }));
// Every weapon and item any run took, with each build's share (0 too).
const names = new Set(runs.flatMap((r) => [...r.weapons.map((w) => w.type), ...r.items.map((i) => i.type)]));
for (const build of builds) {
  const rs = runs.filter((r) => r.build === build);
  for (const name of names) {
    const took = rs.filter((r) => r.weapons.some((w) => w.type === name) || r.items.some((i) => i.type === name));
    expected.picks.push({ key: `${build}|${name}`, pickRate: took.length / rs.length });
  }
  for (const hero of new Set(rs.map((r) => r.hero)))
    for (const [talent, { price }] of Object.entries(rs[0].talentPrices)) {
      const hs = rs.filter((r) => r.hero === hero);
      expected.afford.push({ key: `${build}|${hero}|${talent}`, share: hs.filter((r) => r.gold >= price).length / hs.length });
    }
}
expected.gold = runs.map((r) => ({ key: `${r.build}|${r.hero}|${r.map}|${r.seed}`, gold: r.gold }));
const keyOf = {
  survival: (d) => `${d.build}|${d.hero}|${d.map}|${d.minute}`,
  progress: (d) => `${d.build}|${d.hero}|${d.map}|${d.measure}|${d.minute}`,
  deaths: (d) => `${d.build}|${d.hero}|${d.map}|${d.minute}|${d.by}`,
  picks: (d) => `${d.build}|${d.name}`,
  gold: (d) => `${d.build}|${d.hero}|${d.map}|${d.seed}`,
  afford: (d) => `${d.build}|${d.hero}|${d.talent}`,
};

// --- the page in Chromium ----------------------------------------------------

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  page.on('pageerror', (e) => fail(`page error: ${e.message}`));
  page.on('console', (m) => m.type() === 'error' && fail(`console error: ${m.text()}`));
  // The page must need no network: any request but the file itself fails.
  await page.route('**/*', (route) => (route.request().url().startsWith('file:') ? route.continue() : route.abort()));
  await page.goto(`file://${reportFile}`);
  await page.waitForFunction(() => window.cfReady, null, { timeout: 30000 });
  await page.evaluate(() => window.cfReady);
  const drawn = await page.evaluate(() =>
    Object.fromEntries(
      [...document.querySelectorAll('.chart')].map((el) => {
        const chart = window.cfCharts[el.dataset.table];
        return [el.dataset.table, {
          marks: el.querySelectorAll('svg .role-mark > *').length,
          rows: chart ? chart.view.data(chart.table) : null,
        }];
      }),
    ),
  );
  for (const name of Object.keys(expected)) {
    const chart = drawn[name];
    if (!chart || !chart.rows) {
      fail(`no chart ${name} in the page`);
      continue;
    }
    if (chart.marks === 0) fail(`chart ${name} draws nothing`);
    const rows = new Map(chart.rows.map((d) => [keyOf[name](d), d]));
    if (rows.size !== expected[name].length) fail(`chart ${name}: ${rows.size} rows, expected ${expected[name].length}`);
    for (const { key, ...values } of expected[name]) {
      const row = rows.get(key);
      if (!row) {
        fail(`chart ${name}: no row ${key}`);
        continue;
      }
      for (const [field, value] of Object.entries(values))
        if (!near(row[field], value)) fail(`chart ${name}, ${key}: ${field} ${row[field]}, the summaries give ${value}`);
    }
  }
  // The talent prices drawn against the gold are the summaries' prices.
  const prices = await page.evaluate(() => window.cfCharts.gold.view.data('prices'));
  for (const [talent, { price }] of Object.entries(runs[0].talentPrices))
    if (!prices.some((p) => p.talent === talent && p.price === price)) fail(`talent ${talent} at ${price} not drawn`);
  if (process.env.CF_BALANCE_SCREENSHOT) await page.screenshot({ path: process.env.CF_BALANCE_SCREENSHOT, fullPage: true });
} finally {
  await browser.close();
}
if (problems.length) process.exit(1);
console.log(`balance report test: ${runs.length} runs, ${Object.keys(expected).length} charts checked`);
