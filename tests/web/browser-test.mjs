// The web build in Chromium as a phone would run it: a tall touch screen,
// into a run, 20 s of play with touch drags, a screenshot, no console error,
// the profile still there after a reload, and the frame time reported. Also
// what makes it an app: the manifest and the service worker, a reload with
// the network off that still plays, the first visit's and the second's
// download and the first menu frame on throttled networks, and the menu and
// a run on other shapes (a small phone, a phone held sideways, which the
// game asks to turn upright, a tablet both ways), whose screenshots it
// leaves in OUT_DIR.
//
// Usage: node tests/web/browser-test.mjs BUILD_DIR OUT_DIR
// Chromium is Debian's (CHROMIUM overrides the path); WebGL runs on
// SwiftShader, so frame times are those of a software renderer.
import { chromium } from 'playwright-core';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../../web/serve.mjs';

const buildDir = path.resolve(process.argv[2] || 'build/web');
const outDir = path.resolve(process.argv[3] || buildDir);
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
// A tall phone (390x844 CSS pixels at 2x: close to the 750x1624 reference screen).
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const playSeconds = 20;
// Bytes a new player's browser may download (headers included).
const firstVisitBudget = 3.5e6;
// The other shapes a player holds (CSS pixels, all touch screens at 2x).
// A phone held sideways leaves the portrait column too small for a finger:
// the game asks to turn it upright (`asksToTurn`) and is tried turning
// both ways; a tablet held sideways keeps the column.
const shapes = [
  { name: 'small phone', width: 360, height: 640 },
  { name: 'phone held sideways', width: 844, height: 390, asksToTurn: true },
  { name: 'tablet', width: 768, height: 1024 },
  { name: 'tablet held sideways', width: 1024, height: 768 },
];
// First visits on slow networks, as Chromium's DevTools throttle them.
const networks = [
  { name: '9 Mbit/s, 85 ms', mbit: 9, latencyMs: 85 },
  { name: '1.6 Mbit/s, 150 ms', mbit: 1.6, latencyMs: 150 },
];

// Where the game's canvas stands in the page (CSS pixels): the whole page
// on a portrait screen, a centred portrait column on a wider one.
let canvasBox = { left: 0, top: 0, width: phone.viewport.width, height: phone.viewport.height };
async function measureCanvas(page) {
  canvasBox = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return canvasBox;
}

const problems = [];
const report = {};
function fail(message) {
  problems.push(message);
  console.error(`web test: FAIL ${message}`);
}
function note(line) {
  console.log(`web test: ${line}`);
}

// --- talking to the game -------------------------------------------------

// Waits until the game has drawn frames; returns ms from navigation start.
async function waitForGame(page) {
  await page.waitForFunction(() => window.Module && Module.cfFrameStats && Module.cfFrameStats().frames > 2, null, {
    timeout: 90000,
  });
  const at = await page.evaluate(() => performance.now());
  await measureCanvas(page);
  return at;
}

// Waits until the loading screen has gone and a menu shows; returns ms from
// navigation start to the first dump that shows it (dumps come a frame
// apart, so the figure is late by about one frame).
async function waitForMenu(page) {
  await waitForGame(page);
  const deadline = Date.now() + 60000;
  while (Date.now() < deadline) {
    const names = ((await dump(page)).screens || []).map((s) => s.name);
    if (names.length && !names.includes('LoadingUI')) return Math.round(await page.evaluate(() => performance.now()));
    await page.waitForTimeout(30);
  }
  throw new Error('the loading screen did not give way to a menu in 60 s');
}

// Script verbs, as a test script would send them; throws on a refused line.
async function command(page, lines) {
  const error = await page.evaluate((text) => Module.cfCommand(text), lines);
  if (error) throw new Error(`the game refused '${lines}': ${error}`);
}

// The game's own state dump (the same JSON a script's `dump` writes).
async function dump(page) {
  const file = '/tmp/web-test-dump.json';
  await page.evaluate((f) => {
    try {
      Module.FS.unlink(f);
    } catch (e) {}
  }, file);
  await command(page, `dump ${file}`);
  await page.waitForFunction(
    (f) => {
      try {
        return Module.FS.stat(f).size > 0;
      } catch (e) {
        return false;
      }
    },
    file,
    { timeout: 10000 },
  );
  return JSON.parse(await page.evaluate((f) => Module.FS.readFile(f, { encoding: 'utf8' }), file));
}

// Every element the dump's screens list, wherever it sits in the tree.
function elementsOf(node, found = []) {
  if (Array.isArray(node)) node.forEach((n) => elementsOf(n, found));
  else if (node && typeof node === 'object') {
    if (typeof node.name === 'string' && node.rect) found.push(node);
    Object.values(node).forEach((v) => elementsOf(v, found));
  }
  return found;
}

// A rectangle in reference pixels (750x1624, origin bottom-left) to the
// CSS pixel at its centre.
function centreOf(rect) {
  const [x, y, w, h] = Array.isArray(rect) ? rect : [rect.x, rect.y, rect.width ?? rect.w, rect.height ?? rect.h];
  return {
    x: canvasBox.left + ((x + w / 2) / 750) * canvasBox.width,
    y: canvasBox.top + (1 - (y + h / 2) / 1624) * canvasBox.height,
  };
}

// --- touch through the browser (real touch events, not script input) -----

async function touch(cdp, type, point) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

async function tapAt(cdp, page, point) {
  await touch(cdp, 'touchStart', point);
  await page.waitForTimeout(80);
  await touch(cdp, 'touchEnd', point);
}

// A finger put down at `from`, pushed `radius` pixels towards `angle`
// (radians, 0 = right, y down) and held there, wobbling a little, for
// `seconds`: the way a player steers with the floating joystick.
async function steer(cdp, page, from, angle, radius, seconds) {
  await touch(cdp, 'touchStart', from);
  const start = Date.now();
  while (Date.now() - start < seconds * 1000) {
    const t = (Date.now() - start) / 1000;
    const r = radius * Math.min(1, t / 0.3);
    const a = angle + 0.25 * Math.sin(t * 3);
    await touch(cdp, 'touchMove', { x: from.x + r * Math.cos(a), y: from.y + r * Math.sin(a) });
    await page.waitForTimeout(30);
  }
  await touch(cdp, 'touchEnd', from);
}

// Desktop browsers: the arrow keys (or WASD) and a mouse drag steer too.
async function checkKeysAndMouse(cdp, page) {
  const legs = [
    {
      how: "the 'd' key",
      sign: 1,
      run: async () => {
        await page.keyboard.down('d');
        await page.waitForTimeout(1500);
        await page.keyboard.up('d');
      },
    },
    {
      how: 'a mouse drag to the left',
      sign: -1,
      run: async () => {
        const at = { x: phone.viewport.width / 2, y: phone.viewport.height * 0.7 };
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
        for (let i = 1; i <= 10; ++i) await page.mouse.move(at.x - 7 * i, at.y);
        await page.waitForTimeout(1500);
        await page.mouse.up();
      },
    },
  ];
  for (const leg of legs) {
    // A pop-up that comes up during the leg pauses the run: answered, and
    // the leg tried once more.
    let dx = 0;
    for (let attempt = 0; attempt < 2; ++attempt) {
      const popup = controlFor(await dump(page), accept, notAccept);
      if (popup) {
        await tapControl(cdp, page, popup);
        await page.waitForTimeout(600);
      }
      const before = heroAt(await dump(page));
      await leg.run();
      const after = heroAt(await dump(page));
      dx = (after.x - before.x) * leg.sign;
      if (dx >= 0.3 || !controlFor(await dump(page), accept, notAccept)) break;
    }
    if (dx < 0.3) fail(`${leg.how} did not move the hero that way (${dx.toFixed(2)} world units along it)`);
    else note(`${leg.how} moved the hero ${dx.toFixed(1)} world units`);
  }
}

// --- the page put away, as a phone does when another app comes up -------

// Chromium keeps a headless page visible; the page's own visibility is
// overridden and the event sent, which is what the game listens to.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    if (h) {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Hiding the page must copy the save folder out (IndexedDB) at once: a
// phone may drop a background page without another word. (A really hidden
// page gets no animation frames, so the run stands still by itself; here
// the page only says it is hidden, and frames go on.)
async function checkHiddenPage(page) {
  const flushed = await page.evaluate(() => Module.cfSavesFlushed || 0);
  await setHidden(page, true);
  await page.waitForFunction((n) => (Module.cfSavesFlushed || 0) > n, flushed, { timeout: 5000 }).catch(() => {});
  const flushedAfter = await page.evaluate(() => Module.cfSavesFlushed || 0);
  await setHidden(page, false);
  if (flushedAfter <= flushed) fail('hiding the page did not copy the save folder to IndexedDB');
  else note('hiding the page copied the save folder to IndexedDB');
}

// Phones take WebGL away from background pages: the game must draw again
// once the browser gives it back (the screenshot after this shows it).
async function loseAndRestoreWebGL(page) {
  const lost = await page.evaluate(async () => {
    const gl = Module.canvas.getContext('webgl');
    const ext = gl && gl.getExtension('WEBGL_lose_context');
    if (!ext) return false;
    ext.loseContext();
    await new Promise((r) => setTimeout(r, 300));
    ext.restoreContext();
    await new Promise((r) => setTimeout(r, 500));
    return !gl.isContextLost();
  });
  if (!lost) fail('the WebGL context did not come back after a loss');
}

// --- into a run -----------------------------------------------------------

// The words of a control: its name split at capitals and digits, and its
// caption ("StartButton", "START" -> start, button; "Award1" -> award, 1).
function wordsOf(e) {
  return `${e.name} ${e.label || ''}`
    .replace(/([a-z0-9])([A-Z])/g, '$1 $2')
    .replace(/([A-Za-z])([0-9])/g, '$1 $2')
    .toLowerCase()
    .split(/[^a-z0-9]+/)
    .filter(Boolean);
}

// The first interactable control whose words hold one of `wanted` (best
// first) and none of `never`; picked by name or caption, never by where it
// might be on the screen.
function controlFor(state, wanted, never) {
  const controls = [];
  for (const screen of state.screens || [])
    for (const e of screen.elements || []) if (e.interactable !== false) controls.push({ screen: screen.name, ...e });
  for (const w of wanted) {
    const hit = controls.find((e) => {
      const words = wordsOf(e);
      return words.includes(w) && !never.some((n) => words.includes(n));
    });
    if (hit) return hit;
  }
  return null;
}

// Towards a run from the menus.
const onwards = ['start', 'play', 'fight', 'go', 'next', 'begin', 'confirm', 'continue', 'ok'];
const notOnwards = ['back', 'close', 'cancel', 'quit', 'exit', 'reset', 'buy', 'shop', 'setting', 'tab'];
// What a player taps in a run's pop-ups (first pick, level-up, treasure box).
const accept = ['award', 'take', 'choose', 'select', 'pick', 'open', 'claim', 'collect', 'ok', 'confirm', 'continue'];
const notAccept = ['back', 'close', 'cancel', 'quit', 'exit', 'pause', 'home', 'menu', 'setting', 'tab'];

async function tapControl(cdp, page, control) {
  note(`tapping '${control.name}'${control.label ? ` ("${control.label}")` : ''} on ${control.screen}`);
  await tapAt(cdp, page, centreOf(control.rect));
}

// The hero's place in world units from the dump's world part, if it has one.
function heroAt(state) {
  const h = state.world && state.world.hero;
  const p = h && (h.position || h.pos || h);
  if (!p) return null;
  if (Array.isArray(p) && p.length >= 2) return { x: p[0], y: p[1] };
  return typeof p.x === 'number' && typeof p.y === 'number' ? { x: p.x, y: p.y } : null;
}

const inRun = (state) => state.run !== null && state.run !== undefined;

// Through the menus with real touches on the controls the dump names; if
// the menus lead nowhere, the run starts the way a script's `start` does.
async function enterRun(cdp, page) {
  const deadline = Date.now() + 30000;
  let taps = 0;
  while (Date.now() < deadline && taps < 12) {
    const state = await dump(page);
    if (inRun(state)) return `menu (${taps} taps)`;
    // A run kept from before a reload asks first whether to go on with it.
    const next = controlFor(state, ['continue'], notOnwards) || controlFor(state, onwards, notOnwards);
    if (!next) {
      await page.waitForTimeout(500); // the loading screen, or a screen still sliding in
      continue;
    }
    await tapControl(cdp, page, next);
    ++taps;
    await page.waitForTimeout(800);
  }
  if (inRun(await dump(page))) return `menu (${taps} taps)`;
  const seen = await dump(page);
  fail(`the menus did not lead into a run in ${taps} taps (screens: ${(seen.screens || []).map((x) => `${x.name} [${(x.elements || []).map((e) => e.name).join(' ')}]`).join('; ')})`);
  try {
    await command(page, 'start Hero1 Grassland');
    await page.waitForTimeout(500);
    return inRun(await dump(page)) ? 'script' : 'none';
  } catch (e) {
    note(`no script way into a run either (${e.message})`);
    return 'none';
  }
}

// --- the test ------------------------------------------------------------

// Every page fails the test on a console error, an uncaught exception or a
// request that fails while the network is on.
function watch(page, context, label) {
  page.on('console', (m) => {
    if (m.type() === 'error') fail(`${label}: console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => fail(`${label}: page error: ${e.message}`));
  page.on('requestfailed', (r) => {
    if (!context.cfOffline) fail(`${label}: request failed: ${r.url()}`);
  });
}

async function newPhone(browser, viewport, label) {
  const context = await browser.newContext({ ...phone, viewport });
  const page = await context.newPage();
  watch(page, context, label);
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp };
}

// The canvas keeps the portrait shape, centred, inside the page.
async function checkCanvasShape(page, viewport, label) {
  const box = await measureCanvas(page);
  const eps = 1;
  if (box.left < -eps || box.top < -eps || box.left + box.width > viewport.width + eps || box.top + box.height > viewport.height + eps)
    fail(`${label}: the canvas (${JSON.stringify(box)}) leaves the page`);
  if (box.width > box.height * 0.75 + eps) fail(`${label}: the canvas is ${box.width}x${box.height}, wider than 3:4`);
  if (Math.abs(box.left + box.width / 2 - viewport.width / 2) > eps) fail(`${label}: the canvas is not centred`);
  if (box.width < viewport.width - eps && box.height < viewport.height - eps) fail(`${label}: the canvas fills neither side`);
  const pixels = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  if (Math.abs(pixels[0] - box.width * phone.deviceScaleFactor) > 1 || Math.abs(pixels[1] - box.height * phone.deviceScaleFactor) > 1)
    fail(`${label}: the canvas has ${pixels[0]}x${pixels[1]} pixels for ${box.width}x${box.height} CSS pixels at 2x`);
}

// The native layout check (tests/app/layout_check.py) on what the page
// shows: texts inside their boxes, controls and the run's display apart,
// inside the safe area, at least 44 x 44 points. Any finding fails.
const layoutCheck = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'app', 'layout_check.py');
async function checkLayout(page, label) {
  const state = await dump(page);
  const run = spawnSync('python3', [layoutCheck, '-'], { input: JSON.stringify(state) + '\n', encoding: 'utf8' });
  const found = run.status === 0 ? [] : (run.stdout || run.stderr || `exit ${run.status}`).trim().split('\n');
  report.layout = report.layout || {};
  report.layout[label] = found;
  if (found.length) fail(`${label}: the layout check finds ${found.join('; ')}`);
  return state;
}

const screenNames = (state) => (state.screens || []).map((x) => x.name);

// Waits until the game shows the screen `name` (`shown`) or stops showing
// it, for up to ten seconds (a loaded or sanitized machine is slow to
// answer); returns the last dump, which the caller judges.
async function waitForScreen(page, name, shown) {
  const deadline = Date.now() + 10000;
  let state;
  do {
    await page.waitForTimeout(200);
    state = await dump(page);
  } while (screenNames(state).includes(name) !== shown && Date.now() < deadline);
  return state;
}

// Turns the page to `viewport` and waits until the game shows the prompt to
// turn the phone (`prompt`) or stops showing it; returns the dump then.
async function turnTo(page, viewport, prompt) {
  await page.setViewportSize(viewport);
  const state = await waitForScreen(page, 'TurnUI', prompt);
  await measureCanvas(page);
  return state;
}

// Opens a screen by the control whose words hold `opener`, checks its
// layout, and leaves it by the control whose words hold `leaver`.
async function checkScreenOver(other, label, screen, opener, leaver) {
  const open = controlFor(await dump(other.page), [opener], []);
  if (!open) return fail(`${label}: no ${opener} control to open ${screen}`);
  await tapControl(other.cdp, other.page, open);
  await waitForScreen(other.page, screen, true);
  await other.page.waitForTimeout(600); // its slide in
  const state = await checkLayout(other.page, `${label} ${screen}`);
  if (!screenNames(state).includes(screen)) return fail(`${label}: tapping ${open.name} opened no ${screen}`);
  const leave = controlFor(state, [leaver], []);
  if (!leave) return fail(`${label}: ${screen} offers no ${leaver}`);
  await tapControl(other.cdp, other.page, leave);
  await waitForScreen(other.page, screen, false);
  await other.page.waitForTimeout(600); // its slide out
}

// A phone held sideways: opened so, the game's prompt alone covers it
// (nothing under it to see or tap); turned upright the menu is there and a
// run begins; turned sideways in the run, the prompt again and the run
// paused; upright again, the run waits on its pause screen until resumed.
async function checkTurnPrompt(other, shape, viewport, label) {
  const upright = { width: shape.height, height: shape.width };
  const only = (state, when) => {
    const names = screenNames(state);
    if (names.length !== 1 || names[0] !== 'TurnUI') fail(`${label} ${when}: the game shows ${names.join(', ') || 'nothing'}, not only its prompt to turn upright`);
  };
  await waitForGame(other.page);
  let state = await turnTo(other.page, viewport, true);
  await checkCanvasShape(other.page, viewport, label);
  only(state, 'opened');
  await checkLayout(other.page, `${label} menu`);
  await other.page.screenshot({ path: path.join(outDir, `web-menu-${shape.width}x${shape.height}.png`) });

  state = await turnTo(other.page, upright, false);
  await waitForMenu(other.page);
  const how = await playBriefly(other.cdp, other.page, 3);
  if (!inRun(await dump(other.page))) fail(`${label}: no run began upright (${how})`);
  state = await turnTo(other.page, viewport, true);
  only(state, 'in a run');
  if (!(state.world && state.world.paused)) fail(`${label}: the run goes on under the prompt to turn upright`);
  await checkLayout(other.page, `${label} run`);
  await other.page.screenshot({ path: path.join(outDir, `web-run-${shape.width}x${shape.height}.png`) });

  state = await turnTo(other.page, upright, false);
  if (!screenNames(state).includes('PauseUI') || !(state.world && state.world.paused))
    fail(`${label}: turned upright, the run is not waiting on its pause screen (${screenNames(state).join(', ')})`);
  const resume = controlFor(state, ['resume'], []);
  if (!resume) fail(`${label}: the pause screen offers no resume`);
  else {
    await tapControl(other.cdp, other.page, resume);
    await other.page.waitForTimeout(600);
    if ((await dump(other.page)).world?.paused) fail(`${label}: resuming after the turn left the run paused`);
  }
  note(`${label}: the prompt to turn upright covered the menu and a run, which waited paused (${how})`);
}

// Into a run and a few seconds of it: pop-ups answered, a finger on the stick.
async function playBriefly(cdp, page, seconds) {
  const entered = await enterRun(cdp, page);
  const start = Date.now();
  while (Date.now() - start < seconds * 1000) {
    const popup = controlFor(await dump(page), accept, notAccept);
    if (popup) {
      await tapControl(cdp, page, popup);
      await page.waitForTimeout(600);
      continue;
    }
    const c = { x: canvasBox.left + canvasBox.width / 2, y: canvasBox.top + canvasBox.height * 0.7 };
    await steer(cdp, page, c, -Math.PI / 2, Math.min(60, canvasBox.width / 6), 1);
  }
  return entered;
}

// A first visit: a new browser profile, the network throttled as given
// (none: this machine's own speed); the first menu frame and the bytes sent.
async function firstVisit(browser, server, network) {
  const label = `first visit (${network ? network.name : 'localhost'})`;
  const { context, page, cdp } = await newPhone(browser, phone.viewport, label);
  try {
    if (network) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: network.latencyMs,
        downloadThroughput: (network.mbit * 1e6) / 8,
        uploadThroughput: (network.mbit * 1e6) / 8,
      });
    }
    const before = server.bytesSent();
    await page.goto(server.url);
    const gameMs = Math.round(await waitForGame(page));
    const menuMs = await waitForMenu(page);
    const bytes = server.bytesSent() - before;
    note(`${label}: the game ran at ${gameMs} ms, first menu frame at ${menuMs} ms, ${(bytes / 1e6).toFixed(2)} MB sent`);
    return { gameMs, menuMs, bytes };
  } finally {
    await context.close();
  }
}

// --- the test ------------------------------------------------------------

async function main() {
  for (const file of ['index.html', 'cinderfallow.js', 'cinderfallow.wasm', 'cinderfallow.data', 'sw.js', 'manifest.webmanifest']) {
    if (!fs.existsSync(path.join(buildDir, file))) throw new Error(`${file} is missing in ${buildDir}: run scripts/build web`);
  }
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve(buildDir);
  // SwiftShader: WebGL without a GPU. A container's small /dev/shm would crash Chromium.
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // Chromium refuses root otherwise
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args });
  try {
    // First visits on throttled networks, each in a new profile.
    report.load = {};
    for (const network of networks) report.load[network.name] = await firstVisit(browser, server, network);
    // A guard against shipping big files again (the PNG atlases alone were
    // 4.3 MB); the figures themselves go to the report.
    const slow = report.load[networks[0].name];
    if (slow.bytes > firstVisitBudget) fail(`a first visit downloads ${(slow.bytes / 1e6).toFixed(2)} MB, more than ${firstVisitBudget / 1e6} MB`);

    const { context, page, cdp } = await newPhone(browser, phone.viewport, 'phone');
    const beforeFirst = server.bytesSent();
    await page.goto(server.url);
    report.loadMs = Math.round(await waitForGame(page));
    report.firstMenuMs = await waitForMenu(page);
    report.load.localhost = { gameMs: report.loadMs, menuMs: report.firstMenuMs };
    note(`page ready in ${report.loadMs} ms, first menu frame at ${report.firstMenuMs} ms`);

    const screen = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    if (screen[0] !== phone.viewport.width * phone.deviceScaleFactor || screen[1] !== phone.viewport.height * phone.deviceScaleFactor)
      fail(`the canvas is ${screen[0]}x${screen[1]}, not the phone's device pixels`);
    await checkLayout(page, 'phone 390x844 menu');
    await page.screenshot({ path: path.join(outDir, 'web-menu-390x844.png') });

    // Installable: the manifest as Chromium reads it, and an active worker.
    const manifest = await cdp.send('Page.getAppManifest');
    if (manifest.errors && manifest.errors.length)
      fail(`the manifest has errors: ${manifest.errors.map((e) => e.message).join('; ')}`);
    let parsed = {};
    try {
      parsed = JSON.parse(manifest.data || '{}');
    } catch (e) {
      fail(`the manifest does not parse: ${e.message}`);
    }
    const sizes = (parsed.icons || []).map((i) => i.sizes);
    if (parsed.orientation !== 'portrait' || !parsed.name || !sizes.includes('192x192') || !sizes.includes('512x512'))
      fail(`the manifest lacks a name, portrait orientation or the 192 and 512 icons: ${manifest.data}`);
    const worker = await page.evaluate(() =>
      Promise.race([
        navigator.serviceWorker.ready.then((r) => (r.active ? r.active.state : 'none')),
        new Promise((r) => setTimeout(() => r('not ready in 30 s'), 30000)),
      ]),
    );
    if (worker !== 'activated') fail(`the service worker is not active (${worker})`);
    const installable = await cdp.send('Page.getInstallabilityErrors').catch(() => ({ installabilityErrors: [] }));
    // The test's profile is a private one, which Chromium never installs into.
    const errors = (installable.installabilityErrors || []).map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    if (errors.length) fail(`Chromium would not install the page: ${errors.join(', ')}`);
    else note(`installable: manifest "${parsed.name}", service worker ${worker}`);
    report.firstVisitBytes = server.bytesSent() - beforeFirst;
    note(`first visit: ${(report.firstVisitBytes / 1e6).toFixed(2)} MB from the server, the worker's copies included`);

    // Sound: the page's audio context waits for the first gesture.
    report.audioBeforeTap = await page.evaluate(() => (Module.cfAudioState ? Module.cfAudioState() : 'missing'));
    report.entered = await enterRun(cdp, page);
    report.audioAfterTaps = await page.evaluate(() => (Module.cfAudioState ? Module.cfAudioState() : 'missing'));
    note(`audio context ${report.audioBeforeTap} before the first tap, ${report.audioAfterTaps} after`);
    if (report.audioAfterTaps !== 'running') fail(`the page's audio context is ${report.audioAfterTaps} after the taps`);
    // Keys and the mouse first, while the hero is fresh; then the phone's way.
    if (heroAt(await dump(page))) await checkKeysAndMouse(cdp, page);
    const heroBefore = heroAt(await dump(page));
    const centre = { x: phone.viewport.width / 2, y: phone.viewport.height * 0.7 };
    const statsBefore = await page.evaluate(() => Module.cfFrameStats().frames);
    const played = Date.now();
    // Up, right, up, left: the hero ends two legs away from where it began.
    const legs = [-Math.PI / 2, 0, -Math.PI / 2, Math.PI];
    for (let i = 0; Date.now() - played < playSeconds * 1000; ++i) {
      // A pop-up of the run (first pick, level-up, box) waits for its tap.
      for (let popups = 0; popups < 3; ++popups) {
        const popup = controlFor(await dump(page), accept, notAccept);
        if (!popup) break;
        await tapControl(cdp, page, popup);
        report.popupsTapped = (report.popupsTapped || 0) + 1;
        await page.waitForTimeout(600);
      }
      const left = playSeconds - (Date.now() - played) / 1000;
      if (left <= 0) break;
      await steer(cdp, page, centre, legs[i % legs.length], 70, Math.min(2.5, left));
    }
    const total = await page.evaluate(() => Module.cfFrameStats(1).frames);
    report.frames = total - statsBefore;
    const stats = await page.evaluate((n) => Module.cfFrameStats(n), report.frames);
    report.fps = +(report.frames / ((Date.now() - played) / 1000)).toFixed(1);
    report.frameMs = { mean: stats.meanMs, p95: stats.p95Ms, max: stats.maxMs };
    note(`played ${playSeconds} s: ${report.frames} frames (${report.fps} fps), game time per frame mean ` +
      `${stats.meanMs.toFixed(2)} ms, p95 ${stats.p95Ms.toFixed(2)} ms, max ${stats.maxMs.toFixed(2)} ms`);
    if (report.frames < playSeconds * 5) fail(`only ${report.frames} frames in ${playSeconds} s`);
    // The drags steer the hero: after 20 s of them it stands somewhere else.
    const afterPlay = await dump(page);
    const heroAfter = heroAt(afterPlay);
    // The game reports what it plays: the run music and the effects of 20 s.
    const audio = afterPlay.audio || {};
    report.audio = { device: audio.device, started: audio.started, voices: audio.voices, music: audio.music, musicVoices: audio.musicVoices };
    note(`sound: ${audio.device}, ${audio.started} effects started, ${audio.voices} voices and ${audio.musicVoices} music voices now (${audio.music})`);
    if (audio.device !== 'openal') fail(`the game plays on '${audio.device}', not OpenAL`);
    if (!(audio.started > 0)) fail('no sound effect started in the run');
    if (!(audio.musicVoices > 0)) fail('no music voice playing in the run');
    if (afterPlay.run) {
      report.heroHp = `${afterPlay.run.hp}/${afterPlay.run.maxHp}`;
      report.runLevel = afterPlay.run.level;
    }
    if (heroBefore && heroAfter) {
      const moved = Math.hypot(heroAfter.x - heroBefore.x, heroAfter.y - heroBefore.y);
      report.heroMoved = +moved.toFixed(2);
      if (moved < 0.5) fail(`the touch drags did not move the hero (${moved.toFixed(2)} world units)`);
      else note(`the hero walked ${moved.toFixed(1)} world units away from where it started`);
    } else if (report.entered !== 'none') {
      note('no hero position in the dump: the steering is not checked');
    }

    await checkHiddenPage(page);
    await loseAndRestoreWebGL(page);

    // The picture a player sees: mid-run with a finger on the joystick.
    const shot = path.join(outDir, 'web-run.png');
    await touch(cdp, 'touchStart', centre);
    for (let i = 1; i <= 20; ++i) {
      await touch(cdp, 'touchMove', { x: centre.x + 3 * i, y: centre.y - 2 * i });
      await page.waitForTimeout(30);
    }
    await page.screenshot({ path: shot });
    fs.copyFileSync(shot, path.join(outDir, 'web-run-390x844.png'));
    await touch(cdp, 'touchEnd', centre);
    note(`screenshot ${shot}`);
    await checkLayout(page, 'phone 390x844 run');

    // The profile must survive a reload: the save folder reaches IndexedDB,
    // the page is loaded anew, and the game reads the same save back; the
    // run in progress is kept as the page goes and offered again.
    await page.evaluate(() => Module.cfFlushSave());
    await page.waitForFunction(() => Module.cfSavesFlushed > 0 && !Module.cfSaveBusy(), null, { timeout: 10000 });
    const readSave = () =>
      page.evaluate(() => {
        const files = {};
        for (const f of Module.FS.readdir('/save')) if (f.endsWith('.json')) files[f] = Module.FS.readFile('/save/' + f, { encoding: 'utf8' });
        return files;
      });
    const saved = await readSave();
    if (!saved['data.json']) fail('no data.json in the data folder after a run began');
    // The second visit: the service worker answers from its cache.
    const beforeReload = server.bytesSent();
    await page.reload();
    await waitForGame(page);
    report.secondVisitBytes = server.bytesSent() - beforeReload;
    note(`second visit: ${report.secondVisitBytes} bytes from the server`);
    if (!(await page.evaluate(() => !!navigator.serviceWorker.controller)))
      fail('after a reload the service worker does not answer the page');
    const reloaded = await readSave();
    // The kept run is written again as the page goes (pagehide), so it is newer, not the same.
    for (const [f, text] of Object.entries(saved))
      if (f !== 'run.json' && reloaded[f] !== text) fail(`${f} is not the same after a reload`);
    const profile = (await dump(page)).profile || {};
    let stored = {};
    try {
      stored = JSON.parse(saved['data.json'] || '{}');
    } catch (e) {
      fail(`data.json does not parse: ${e.message}`);
    }
    const differ = Object.keys(stored).filter((k) => k in profile && JSON.stringify(profile[k]) !== JSON.stringify(stored[k]));
    if (differ.length) fail(`after a reload the profile differs from the save in ${differ.join(', ')}`);
    else if (saved['data.json']) note(`profile kept across a reload (${Object.keys(stored).length} keys of data.json)`);

    // The run in progress outlives the reload: the start screen offers it,
    // and continuing brings it back as it was kept.
    let kept = null;
    try {
      kept = JSON.parse(reloaded['run.json'] || 'null');
    } catch (e) {
      fail(`run.json does not parse: ${e.message}`);
    }
    let offered = await dump(page);
    const loading = (state) => (state.screens || []).some((sc) => /^Loading/.test(sc.name));
    for (let i = 0; i < 20 && (loading(offered) || !elementsOf(offered.screens).some((e) => e.name === 'ContinueButton')); ++i) {
      await page.waitForTimeout(500); // the loading screen first: it takes the taps until it goes
      offered = await dump(page);
    }
    const go = elementsOf(offered.screens).find((e) => e.name === 'ContinueButton');
    if (!kept || !offered.keptRun || !go) {
      fail(`no run offered after a reload (run.json ${kept ? 'kept' : 'missing'}, offer ${offered.keptRun ? 'shown' : 'none'})`);
    } else {
      await tapControl(cdp, page, { ...go, screen: 'ContinueUI' });
      await page.waitForTimeout(800);
      const back = await dump(page);
      const run = back.run || {};
      const want = kept.run || {};
      const differ = ['level', 'exp', 'hp', 'gold', 'kills', 'weapons', 'items'].filter(
        (k) => JSON.stringify(run[k]) !== JSON.stringify(want[k]),
      );
      if (!back.run) fail('continuing after a reload made no run');
      else if (differ.length) fail(`the run continued after a reload differs from the kept one in ${differ.join(', ')}`);
      else note(`run continued after a reload at level ${run.level} with ${run.gold} gold`);
    }

    // Offline: the worker's cache alone starts the game, and a run plays.
    context.cfOffline = true;
    await context.setOffline(true);
    await page.reload();
    await waitForMenu(page);
    const offlineEntry = await playBriefly(cdp, page, 3);
    const offline = await dump(page);
    if (!inRun(offline) || offlineEntry === 'none') fail(`with the network off the game started but no run began (${offlineEntry})`);
    else note(`with the network off the game started and a run played (${offlineEntry})`);
    await context.setOffline(false);
    context.cfOffline = false;
    await context.close();

    // The other shapes: the menu and a run, each a screenshot.
    for (const shape of shapes) {
      const viewport = { width: shape.width, height: shape.height };
      const label = `${shape.name} ${shape.width}x${shape.height}`;
      const other = await newPhone(browser, viewport, label);
      await other.page.goto(server.url);
      if (shape.asksToTurn) {
        await checkTurnPrompt(other, shape, viewport, label);
      } else {
        await waitForMenu(other.page);
        await checkCanvasShape(other.page, viewport, label);
        const menu = await checkLayout(other.page, `${label} menu`);
        if (screenNames(menu).includes('TurnUI')) fail(`${label}: the game asks to turn a screen it fits`);
        await other.page.screenshot({ path: path.join(outDir, `web-menu-${shape.width}x${shape.height}.png`) });
        // The screens with the most controls in a row, at this density too.
        await checkScreenOver(other, label, 'SettingsUI', 'settings', 'done');
        const how = await playBriefly(other.cdp, other.page, 4);
        if (!inRun(await checkLayout(other.page, `${label} run`))) fail(`${label}: no run began (${how})`);
        await other.page.screenshot({ path: path.join(outDir, `web-run-${shape.width}x${shape.height}.png`) });
        if (!controlFor(await dump(other.page), accept, notAccept)) await checkScreenOver(other, label, 'PauseUI', 'pause', 'resume');
        note(`${label}: menu and run screenshots (${how})`);
      }
      await other.context.close();
      canvasBox = { left: 0, top: 0, ...phone.viewport };
    }
  } finally {
    await browser.close();
    await server.close();
  }
  fs.writeFileSync(path.join(outDir, 'web-report.json'), JSON.stringify(report, null, 2) + '\n');
}

main().then(
  () => {
    if (problems.length) {
      console.error(`web test: ${problems.length} problem(s)`);
      process.exit(1);
    }
    note('passed');
  },
  (e) => {
    console.error(`web test: FAIL ${e.stack || e}`);
    process.exit(1);
  },
);
