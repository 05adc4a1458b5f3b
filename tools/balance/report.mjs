// The balance lab's report: reads the runs (JSON Lines, one pilot summary a
// line with its build's label) and writes one HTML page that needs no
// network: the figures as tables of numbers, drawn by Vega-Lite (pinned in
// package-lock.json, its three scripts inlined into the page).
//
// Usage: node tools/balance/report.mjs RUNS.jsonl REPORT.html
//
// Every chart reads one named table (window.cfCharts[name].view.data(name)
// in the page), so a test can compare what is drawn with the summaries.
// With two builds, a difference whose z score is at least kNoiseZ is
// flagged on its chart and listed under the charts.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// |z| >= 3.29 is a two-sided p below 0.001: among the few hundred
// comparisons of a report, seed noise alone rarely reaches it.
const kNoiseZ = 3.29;
const kMeasures = ['level', 'kills', 'gold'];

// --- statistics ------------------------------------------------------------

function sorted(values) {
  return [...values].sort((a, b) => a - b);
}
// Linear between the two nearest ranks (the usual "type 7" quantile).
function quantile(values, q) {
  const s = sorted(values);
  if (s.length === 0) return null;
  const at = (s.length - 1) * q;
  const lo = Math.floor(at);
  const hi = Math.ceil(at);
  return s[lo] + (s[hi] - s[lo]) * (at - lo);
}
const median = (values) => quantile(values, 0.5);

// Two proportions a/n and b/m: the z score of their difference (0 when
// neither varies).
function proportionZ(a, n, b, m) {
  if (n === 0 || m === 0) return 0;
  const p = (a + b) / (n + m);
  const se = Math.sqrt(p * (1 - p) * (1 / n + 1 / m));
  return se > 0 ? (b / m - a / n) / se : 0;
}

// Mann-Whitney U of two samples as a z score (ties ranked by their mean
// rank, the variance corrected for them); positive when `b` lies higher.
function rankZ(a, b) {
  const n = a.length;
  const m = b.length;
  if (n === 0 || m === 0) return 0;
  const all = [...a.map((v) => [v, 0]), ...b.map((v) => [v, 1])].sort((x, y) => x[0] - y[0]);
  let rankSumB = 0;
  let tieTerm = 0;
  for (let i = 0; i < all.length; ) {
    let j = i;
    while (j < all.length && all[j][0] === all[i][0]) ++j;
    const rank = (i + 1 + j) / 2;
    for (let k = i; k < j; ++k) if (all[k][1] === 1) rankSumB += rank;
    const t = j - i;
    tieTerm += t * t * t - t;
    i = j;
  }
  const u = rankSumB - (m * (m + 1)) / 2;
  const total = n + m;
  const variance = ((n * m) / 12) * (total + 1 - tieTerm / (total * (total - 1)));
  return variance > 0 ? (u - (n * m) / 2) / Math.sqrt(variance) : 0;
}

// --- the runs --------------------------------------------------------------

function readRuns(file) {
  const runs = [];
  fs.readFileSync(file, 'utf8')
    .split('\n')
    .forEach((line, i) => {
      if (!line.trim()) return;
      try {
        runs.push(JSON.parse(line));
      } catch (e) {
        throw new Error(`${file}:${i + 1}: not a JSON line (${e.message})`);
      }
    });
  if (runs.length === 0) throw new Error(`${file}: no runs`);
  return runs;
}

const died = (run) => run.cause === 'died';
const unique = (values) => [...new Set(values)];
function groupBy(items, key) {
  const groups = new Map();
  for (const item of items) {
    const k = key(item);
    if (!groups.has(k)) groups.set(k, []);
    groups.get(k).push(item);
  }
  return groups;
}

// The tables the charts draw; `flags` lists the differences between the
// builds beyond the seed noise.
export function buildTables(runs) {
  const builds = unique(runs.map((r) => r.build));
  const compared = builds.length === 2;
  const lastMinute = Math.ceil(Math.max(...runs.map((r) => r.secondsSurvived)) / 60);
  const minutes = Array.from({ length: lastMinute + 1 }, (_, i) => i);
  const flags = [];
  const flag = (chart, where, base, against, z) => {
    const flagged = compared && Math.abs(z) >= kNoiseZ;
    const round = (v) => (v === null ? null : Number(v.toPrecision(3)));
    if (flagged) flags.push({ chart, ...where, base: round(base), against: round(against), z: Math.round(z * 100) / 100 });
    return flagged;
  };
  const byGroup = groupBy(runs, (r) => `${r.hero}\t${r.map}`);

  // Survival: the share of runs not dead by the start of each minute (a
  // run stopped by --run-seconds or the schedule's end counts as alive).
  const survival = [];
  for (const [key, group] of byGroup) {
    const [hero, map] = key.split('\t');
    const perBuild = builds.map((b) => group.filter((r) => r.build === b));
    for (const minute of minutes) {
      const alive = perBuild.map((rs) => rs.filter((r) => !(died(r) && r.secondsSurvived < minute * 60)).length);
      const z = compared ? proportionZ(alive[0], perBuild[0].length, alive[1], perBuild[1].length) : 0;
      const flagged = flag('survival', { hero, map, minute }, alive[0] / perBuild[0].length,
        compared ? alive[1] / perBuild[1].length : null, z);
      builds.forEach((build, i) => {
        if (perBuild[i].length === 0) return;
        survival.push({ build, hero, map, minute, runs: perBuild[i].length, alive: alive[i] / perBuild[i].length, flagged });
      });
    }
  }

  // Level, kills and gold at each minute of the runs still going then.
  const progress = [];
  for (const [key, group] of byGroup) {
    const [hero, map] = key.split('\t');
    for (const measure of kMeasures) {
      for (const minute of minutes) {
        const samples = builds.map((b) =>
          group
            .filter((r) => r.build === b)
            .map((r) => (r.timeline || []).find((e) => e.minute === minute))
            .filter(Boolean)
            .map((e) => e[measure]),
        );
        if (samples.every((s) => s.length === 0)) continue;
        const z = compared ? rankZ(samples[0], samples[1]) : 0;
        const flagged = flag(measure, { hero, map, minute }, median(samples[0]), compared ? median(samples[1]) : null, z);
        builds.forEach((build, i) => {
          const s = samples[i];
          if (s.length === 0) return;
          progress.push({ build, hero, map, measure, minute, runs: s.length, median: median(s),
            q25: quantile(s, 0.25), q75: quantile(s, 0.75), flagged });
        });
      }
    }
  }

  // Deaths by minute and by the kind of monster whose touch was the last.
  const deaths = [];
  const deathGroups = groupBy(runs.filter(died), (r) =>
    [r.build, r.hero, r.map, Math.floor(r.secondsSurvived / 60), (r.death && r.death.by) || 'unknown'].join('\t'));
  for (const [key, group] of deathGroups) {
    const [build, hero, map, minute, by] = key.split('\t');
    deaths.push({ build, hero, map, minute: Number(minute), by, runs: group.length });
  }

  // Pick rates: the share of runs that held each weapon and item at their
  // end, and how those runs fared against the runs that did not take it.
  const picks = [];
  const names = (run) => [
    ...(run.weapons || []).map((w) => ['weapon', w.type]),
    ...(run.items || []).map((i) => ['item', i.type]),
  ];
  const kinds = new Map(runs.flatMap(names).map(([kind, name]) => [name, kind]));
  for (const [name, kind] of [...kinds].sort((a, b) => a[1].localeCompare(b[1]) || a[0].localeCompare(b[0]))) {
    const per = builds.map((b) => {
      const rs = runs.filter((r) => r.build === b);
      const took = rs.filter((r) => names(r).some(([, n]) => n === name));
      const others = rs.filter((r) => !names(r).some(([, n]) => n === name));
      return { rs, took, others };
    });
    const z = compared ? proportionZ(per[0].took.length, per[0].rs.length, per[1].took.length, per[1].rs.length) : 0;
    const flagged = flag('picks', { name }, per[0].took.length / per[0].rs.length,
      compared ? per[1].took.length / per[1].rs.length : null, z);
    builds.forEach((build, i) => {
      const { rs, took, others } = per[i];
      const survived = (list) => (list.length ? list.filter((r) => !died(r)).length / list.length : null);
      picks.push({ build, kind, name, runs: rs.length, took: took.length, pickRate: took.length / rs.length,
        survivalTook: survived(took), survivalOthers: survived(others),
        medianSecondsTook: took.length ? median(took.map((r) => r.secondsSurvived)) : null, flagged });
    });
  }

  // Gold of each run, and what it buys: each talent's price in the fresh
  // profile the run started from (its first level) and the share of runs
  // whose gold reaches it.
  const gold = runs.map((r) => ({ build: r.build, hero: r.hero, map: r.map, seed: r.seed, gold: r.gold,
    secondsSurvived: r.secondsSurvived }));
  for (const [key, group] of byGroup) {
    const [hero, map] = key.split('\t');
    const samples = builds.map((b) => group.filter((r) => r.build === b).map((r) => r.gold));
    if (compared) flag('gold', { hero, map }, median(samples[0]), median(samples[1]), rankZ(samples[0], samples[1]));
  }
  const priceRun = runs.find((r) => r.talentPrices) || {};
  const prices = Object.entries(priceRun.talentPrices || {})
    .map(([talent, p]) => ({ talent, price: p.price }))
    .sort((a, b) => a.price - b.price || a.talent.localeCompare(b.talent));
  const afford = [];
  for (const build of builds)
    for (const hero of unique(runs.map((r) => r.hero))) {
      const rs = runs.filter((r) => r.build === build && r.hero === hero);
      if (rs.length === 0) continue;
      for (const { talent, price } of prices)
        afford.push({ build, hero, talent, price, runs: rs.length, share: rs.filter((r) => r.gold >= price).length / rs.length });
    }

  // The head table: per build, hero and map, the runs and their medians.
  const heads = [];
  for (const [key, group] of groupBy(runs, (r) => `${r.build}\t${r.hero}\t${r.map}\t${r.pilot || 'skilled'}`)) {
    const [build, hero, map, pilot] = key.split('\t');
    heads.push({ build, hero, map, pilot, runs: group.length, died: group.filter(died).length,
      medianSeconds: Math.round(median(group.map((r) => r.secondsSurvived)) * 100) / 100, medianGold: median(group.map((r) => r.gold)),
      medianLevel: median(group.map((r) => r.level)), medianKills: median(group.map((r) => r.kills)) });
  }
  return { builds, survival, progress, deaths, picks, gold, prices, afford, heads, flags };
}

// --- the charts ------------------------------------------------------------

// One Vega-Lite spec per chart, each drawing its named table.
function chartSpecs(t) {
  const compared = t.builds.length === 2;
  const dash = compared ? { strokeDash: { field: 'build', title: 'build' } } : {};
  // Flagged points, marked in red; only when two builds are compared.
  const flagLayers = (x, y) => (compared ? [{
    transform: [{ filter: 'datum.flagged' }],
    mark: { type: 'point', shape: 'triangle-up', size: 90, color: '#d62728', filled: true },
    encoding: { x, y, color: { value: '#d62728' }, tooltip: [{ field: 'build' }, { field: 'minute' }, { field: y.field }] },
  }] : []);
  const lastMinute = Math.max(1, ...t.survival.map((d) => d.minute));
  const minute = { field: 'minute', type: 'quantitative', title: 'minute of the run',
    scale: { domain: [0, lastMinute], nice: false } };
  const width = 300;
  return {
    survival: {
      title: 'Survival: share of runs alive at each minute',
      datasets: { survival: t.survival },
      data: { name: 'survival' },
      facet: { column: { field: 'map', title: null } },
      spec: {
        width,
        height: 220,
        encoding: { color: { field: 'hero', type: 'nominal' } },
        layer: [
          {
            mark: { type: 'line', interpolate: 'step-after' },
            encoding: {
              x: minute,
              y: { field: 'alive', type: 'quantitative', title: 'alive', axis: { format: '%' }, scale: { domain: [0, 1] } },
              ...dash,
              tooltip: [{ field: 'build' }, { field: 'hero' }, { field: 'minute' },
                { field: 'alive', format: '.0%' }, { field: 'runs' }],
            },
          },
          ...flagLayers(minute, { field: 'alive', type: 'quantitative' }),
        ],
      },
    },
    progress: {
      title: 'Level, kills and gold over the run: median and middle half of the runs still going',
      datasets: { progress: t.progress },
      data: { name: 'progress' },
      facet: { row: { field: 'measure', title: null, sort: kMeasures }, column: { field: 'map', title: null } },
      resolve: { scale: { y: 'independent' } },
      spec: {
        width,
        height: 160,
        encoding: { x: minute, color: { field: 'hero', type: 'nominal' } },
        layer: [
          {
            mark: { type: 'area', opacity: 0.2 },
            encoding: { y: { field: 'q25', type: 'quantitative', title: null }, y2: { field: 'q75' },
              detail: { field: 'build' } },
          },
          {
            mark: { type: 'line', point: { size: 12 } },
            encoding: {
              y: { field: 'median', type: 'quantitative' },
              ...dash,
              tooltip: [{ field: 'build' }, { field: 'hero' }, { field: 'measure' }, { field: 'minute' },
                { field: 'median' }, { field: 'q25' }, { field: 'q75' }, { field: 'runs' }],
            },
          },
          ...flagLayers({ field: 'minute', type: 'quantitative' }, { field: 'median', type: 'quantitative' }),
        ],
      },
    },
    deaths: {
      title: 'Deaths by minute and by the monster that dealt the last touch',
      datasets: { deaths: t.deaths },
      data: { name: 'deaths' },
      ...(compared ? { facet: { column: { field: 'build' } }, spec: deathsSpec() } : deathsSpec()),
    },
    picks: {
      title: 'Weapons and items: share of runs that took each, and the survival of those runs',
      datasets: { picks: t.picks },
      data: { name: 'picks' },
      hconcat: [
        {
          width: 260,
          mark: 'bar',
          encoding: {
            y: { field: 'name', type: 'nominal', title: null, sort: { field: 'pickRate', order: 'descending' } },
            x: { field: 'pickRate', type: 'quantitative', title: 'runs that took it', axis: { format: '%' },
              scale: { domain: [0, 1] } },
            color: { field: 'kind', type: 'nominal' },
            ...(compared ? { yOffset: { field: 'build' }, opacity: { field: 'build', type: 'ordinal' } } : {}),
            stroke: { condition: { test: 'datum.flagged', value: '#d62728' }, value: null },
            strokeWidth: { value: 2 },
            tooltip: [{ field: 'build' }, { field: 'name' }, { field: 'took' }, { field: 'runs' },
              { field: 'pickRate', format: '.0%' }],
          },
        },
        {
          width: 260,
          transform: [{ filter: 'datum.took > 0' }],
          mark: { type: 'point', filled: true, size: 60 },
          encoding: {
            y: { field: 'name', type: 'nominal', title: null, sort: { field: 'pickRate', order: 'descending' } },
            x: { field: 'survivalTook', type: 'quantitative', title: 'of those runs, alive at the end',
              axis: { format: '%' }, scale: { domain: [0, 1] } },
            color: { field: 'kind', type: 'nominal' },
            ...(compared ? { shape: { field: 'build' } } : {}),
            tooltip: [{ field: 'build' }, { field: 'name' }, { field: 'survivalTook', format: '.0%' },
              { field: 'survivalOthers', title: 'alive at the end, runs without it', format: '.0%' },
              { field: 'medianSecondsTook', title: 'median seconds survived' }],
          },
        },
      ],
    },
    gold: {
      title: 'Gold earned per run, against the price of each talent\'s first level',
      datasets: { gold: t.gold, prices: t.prices },
      data: { name: 'gold' },
      layer: [
        {
          mark: { type: 'tick', thickness: 2, size: 14 },
          encoding: {
            x: { field: 'gold', type: 'quantitative', title: 'gold' },
            y: { field: 'hero', type: 'nominal', title: null },
            color: { field: 'map', type: 'nominal' },
            ...(compared ? { yOffset: { field: 'build' }, opacity: { field: 'build', type: 'ordinal' } } : {}),
            tooltip: [{ field: 'build' }, { field: 'hero' }, { field: 'map' }, { field: 'seed' }, { field: 'gold' },
              { field: 'secondsSurvived' }],
          },
        },
        {
          data: { name: 'prices' },
          mark: { type: 'rule', color: '#888', strokeDash: [3, 3] },
          encoding: { x: { field: 'price', type: 'quantitative' }, tooltip: [{ field: 'talent' }, { field: 'price' }] },
        },
        {
          data: { name: 'prices' },
          transform: [{ aggregate: [{ op: 'min', field: 'talent', as: 'talent' }], groupby: ['price'] }],
          mark: { type: 'text', angle: 270, align: 'left', dx: 4, dy: -3, fontSize: 9, color: '#555', y: 0 },
          encoding: { x: { field: 'price', type: 'quantitative' }, text: { field: 'talent' } },
        },
      ],
      width: 640,
      height: { step: compared ? 40 : 28 },
    },
    afford: {
      title: 'Runs whose gold buys each talent\'s first level',
      datasets: { afford: t.afford },
      data: { name: 'afford' },
      transform: [{ calculate: "datum.build + ' ' + datum.hero", as: 'who' }],
      width: { step: 44 },
      height: { step: 22 },
      encoding: {
        x: { field: 'talent', type: 'nominal', title: null, sort: { field: 'price' }, axis: { labelAngle: -40 } },
        y: { field: compared ? 'who' : 'hero', type: 'nominal', title: null },
      },
      layer: [
        {
          mark: 'rect',
          encoding: {
            color: { field: 'share', type: 'quantitative', title: 'share of runs', scale: { domain: [0, 1], scheme: 'greens' },
              legend: { format: '%' } },
            tooltip: [{ field: 'build' }, { field: 'hero' }, { field: 'talent' }, { field: 'price' },
              { field: 'share', format: '.0%' }, { field: 'runs' }],
          },
        },
        {
          mark: { type: 'text', fontSize: 10 },
          encoding: {
            text: { field: 'share', type: 'quantitative', format: '.0%' },
            color: { condition: { test: 'datum.share > 0.6', value: 'white' }, value: 'black' },
          },
        },
      ],
    },
  };
}

function deathsSpec() {
  return {
    width: 300,
    height: 200,
    mark: 'bar',
    encoding: {
      x: { field: 'minute', type: 'ordinal', title: 'minute of death' },
      y: { aggregate: 'sum', field: 'runs', type: 'quantitative', title: 'runs' },
      // Twenty colours: a monster kind per colour in all but the busiest reports.
      color: { field: 'by', type: 'nominal', title: 'last touch', scale: { scheme: 'tableau20' } },
      tooltip: [{ field: 'minute' }, { field: 'by' }, { aggregate: 'sum', field: 'runs', title: 'runs' }],
    },
  };
}

// --- the page --------------------------------------------------------------

const escapeHtml = (s) =>
  String(s).replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);
// JSON inside a <script> element: "</" would end the element.
const scriptJson = (value) => JSON.stringify(value).replace(/</g, '\\u003c');

function table(rows, columns) {
  const head = columns.map(([, title]) => `<th>${escapeHtml(title)}</th>`).join('');
  const body = rows
    .map((r) => `<tr>${columns.map(([key]) => `<td>${escapeHtml(r[key] ?? '')}</td>`).join('')}</tr>`)
    .join('\n');
  return `<table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table>`;
}

// One line per chart, hero and map: which minutes (or weapons and items)
// differ and which way, "survival, Hero1 on Grassland: minutes 20-31, lower".
function flagSummary(flags) {
  const lines = [];
  for (const [key, group] of groupBy(flags, (f) => [f.chart, f.hero ?? '', f.map ?? ''].join('\t'))) {
    const [chart, hero, map] = key.split('\t');
    const where = hero ? `, ${hero} on ${map}` : '';
    const way = (list) => (list.every((f) => f.z > 0) ? 'higher' : list.every((f) => f.z < 0) ? 'lower' : 'both ways');
    const minutes = group.map((f) => f.minute).filter((m) => m !== undefined);
    const names = group.map((f) => f.name).filter(Boolean);
    let what = '';
    if (minutes.length) {
      const spans = [];
      for (const m of minutes.sort((a, b) => a - b)) {
        const last = spans[spans.length - 1];
        if (last && m === last[1] + 1) last[1] = m;
        else spans.push([m, m]);
      }
      what = `: minute${minutes.length > 1 ? 's' : ''} ${spans.map(([a, b]) => (a === b ? a : `${a}-${b}`)).join(', ')}`;
    } else if (names.length) {
      what = `: ${names.join(', ')}`;
    }
    lines.push(`${chart}${where}${what}, ${way(group)} against the base`);
  }
  return lines;
}

function page(runs, t) {
  const lib = (p) => fs.readFileSync(path.join(root, 'node_modules', p), 'utf8').replace(/<\/script/gi, '<\\/script');
  const specs = chartSpecs(t);
  const exes = unique(runs.map((r) => `${r.build}: ${r.exe || '?'}`));
  const seeds = unique(runs.map((r) => r.seed)).sort((a, b) => a - b);
  const notes = { deaths: t.deaths.length === 0 ? '<p>No run died.</p>' : '' };
  const charts = Object.keys(specs)
    .map((name) => `<section>${notes[name] || ''}<div class="chart" id="chart-${name}" data-table="${name}"></div></section>`)
    .join('\n');
  const flagText = t.builds.length < 2
    ? '<p>One build: nothing compared.</p>'
    : t.flags.length === 0
      ? `<p>No difference between the builds beyond the seed noise (|z| &ge; ${kNoiseZ}).</p>`
      : `<p>${t.flags.length} differences beyond the seed noise (|z| &ge; ${kNoiseZ}; marked in red on the charts):</p>` +
        `<ul>${flagSummary(t.flags).map((line) => `<li>${escapeHtml(line)}</li>`).join('')}</ul>` +
        '<details><summary>every flagged difference</summary>' +
        table(t.flags, [['chart', 'chart'], ['hero', 'hero'], ['map', 'map'], ['minute', 'minute'], ['name', 'name'],
          ['base', 'base'], ['against', 'against'], ['z', 'z']]) + '</details>';
  return `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Cinderfallow balance report</title>
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
body { font: 14px/1.4 system-ui, sans-serif; margin: 1.5em; color: #222; }
table { border-collapse: collapse; margin: 0.5em 0 1em; }
td, th { border: 1px solid #ccc; padding: 2px 8px; text-align: right; }
th { background: #f4f4f4; }
section { margin: 1.5em 0; }
.small { color: #666; font-size: 12px; }
</style>
<script>${lib('vega/build/vega.min.js')}</script>
<script>${lib('vega-lite/build/vega-lite.min.js')}</script>
<script>${lib('vega-embed/build/vega-embed.min.js')}</script>
</head><body>
<h1>Balance report</h1>
<p>${runs.length} runs: seeds ${seeds[0]} to ${seeds[seeds.length - 1]} (${seeds.length}), heroes
${escapeHtml(unique(runs.map((r) => r.hero)).join(', '))}, maps ${escapeHtml(unique(runs.map((r) => r.map)).join(', '))},
pilot ${escapeHtml(unique(runs.map((r) => r.pilot || 'skilled')).join(', '))}.</p>
<p class="small">${exes.map(escapeHtml).join('<br>')}</p>
${table(t.heads, [['build', 'build'], ['hero', 'hero'], ['map', 'map'], ['pilot', 'pilot'], ['runs', 'runs'],
  ['died', 'died'], ['medianSeconds', 'median s survived'], ['medianLevel', 'median level'],
  ['medianKills', 'median kills'], ['medianGold', 'median gold']])}
<h2>Between the builds</h2>
${flagText}
${charts}
<script>
window.cfCharts = {};
const specs = ${scriptJson(specs)};
window.cfReady = Promise.all(Object.entries(specs).map(([name, spec]) =>
  vegaEmbed('#chart-' + name, spec, { renderer: 'svg', actions: false }).then((result) => {
    window.cfCharts[name] = { view: result.view, table: name };
  })));
</script>
</body></html>
`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [runsFile, out] = process.argv.slice(2);
  if (!runsFile || !out) {
    console.error('usage: node tools/balance/report.mjs RUNS.jsonl REPORT.html');
    process.exit(2);
  }
  try {
    const runs = readRuns(runsFile);
    const tables = buildTables(runs);
    fs.writeFileSync(out, page(runs, tables));
    console.error(`balance: report of ${runs.length} runs in ${out}` +
      (tables.builds.length === 2 ? ` (${tables.flags.length} differences beyond the seed noise)` : ''));
  } catch (e) {
    console.error(`balance: ${e.message}`);
    process.exit(1);
  }
}
