// The browser test of the web build: serves build-web/ on 127.0.0.1, opens it in Debian's
// headless Chromium through playwright-core with a phone's viewport and touch screen, and
// plays it as a player would: the loader, the consent answer, the home screen, main level 1
// solved by touch (a drag that must not count, then the committed solution's taps), the win
// screen, a reload that keeps the progress, and Arabic laid out right to left. Each check
// reads the game's own state and a screenshot; the screenshots are written to docs/web/.
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { colourCount, decodePng } from './png.mjs';

const [site = 'build-web', shots = 'docs/web'] = process.argv.slice(2);
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 390, height: 844, deviceScaleFactor: 2 };
mkdirSync(shots, { recursive: true });

let passed = 0;
let failed = 0;
const figures = {};

async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    ++passed;
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message}`);
    throw error;
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const server = await serve(site, { slowDataBytesPerSecond: 24 * 1024 * 1024 });
const profile = mkdtempSync(path.join(tmpdir(), 'pondra-chromium-'));
const args = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  // WebGL without a GPU, and sound only after a touch, as on a phone.
  '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const context = await chromium.launchPersistentContext(profile, {
  executablePath: browserPath,
  headless: true,
  args,
  viewport: { width: phone.width, height: phone.height },
  deviceScaleFactor: phone.deviceScaleFactor,
  isMobile: true,
  hasTouch: true,
});
// Nothing but the test server may be reached.
await context.route(/^(?!http:\/\/127\.0\.0\.1:)/, (route) => route.abort());

const page = context.pages()[0] || (await context.newPage());
const logs = [];
page.on('console', (m) => logs.push(m.text()));
page.on('pageerror', (e) => logs.push('page error: ' + e.message));
const touch = await context.newCDPSession(page);

const state = () => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pondra_state())));
const texts = () => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pondra_texts())));
async function pointOf(objectPath) {
  const point = await page.evaluate((p) => {
    const at = Module.ccall('pondra_screen_point', 'number', ['string'], [p]);
    return JSON.parse(Module.UTF8ToString(at));
  }, objectPath);
  expect(point, `no active object ${objectPath} on the screen`);
  return canvasToPage(point);
}
async function canvasBox() {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}
let box = null;
function canvasToPage(fraction) {
  return { x: box.x + fraction.x * box.width, y: box.y + fraction.y * box.height };
}
async function waitFor(what, predicate, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await state();
    if (predicate(last)) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; the game: ${JSON.stringify(last)}`);
    await page.waitForTimeout(100);
  }
}
async function touchPoints(type, points) {
  await touch.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 })),
  });
}
async function tap(point) {
  await touchPoints('touchStart', [point]);
  await page.waitForTimeout(60);
  await touchPoints('touchEnd', []);
}
async function drag(from, to, steps = 12) {
  await touchPoints('touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(20);
    await touchPoints('touchMove', [{ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }]);
  }
  await touchPoints('touchEnd', []);
}
/// Plays the lines of a replay file that a player's finger can: "<frame> down|move|up <id> x y",
/// "tap <at>", "drag <at> -> <at>", "wait <s>" (a frame number may lead any line); <at> is
/// an object path or "x,y" in the replay's screen pixels. Any other event fails the test.
async function playSolution(text) {
  const [, w, h] = text.match(/^screen (\d+) (\d+)$/m).map(Number);
  const at = async (where) => {
    const pixel = where.match(/^(\d+(?:\.\d+)?),(\d+(?:\.\d+)?)$/);
    if (pixel) return canvasToPage({ x: Number(pixel[1]) / w, y: Number(pixel[2]) / h });
    return pointOf(where.replace(/^"|"$/g, ''));
  };
  let frame = 0;
  for (const raw of text.split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#') || /^(pondra-replay\/|seed |screen )/.test(line)) continue;
    const framed = line.match(/^(\d+) (.*)$/);
    const body = framed ? framed[2] : line;
    if (framed) {
      const next = Number(framed[1]);
      if (next > frame) await page.waitForTimeout(((next - frame) * 1000) / 60);
      frame = next;
    }
    let m;
    if (body === 'end') break;
    if ((m = body.match(/^(down|move|up) \d+ (\S+) (\S+)$/))) {
      const point = canvasToPage({ x: Number(m[2]) / w, y: Number(m[3]) / h });
      await touchPoints({ down: 'touchStart', move: 'touchMove', up: 'touchEnd' }[m[1]], m[1] === 'up' ? [] : [point]);
    } else if ((m = body.match(/^wait (\d+(?:\.\d+)?)$/))) {
      await page.waitForTimeout(Number(m[1]) * 1000);
    } else if ((m = body.match(/^tap (.+)$/))) {
      await tap(await at(m[1]));
    } else if ((m = body.match(/^drag (.+) -> (.+?)(?: in \S+)?$/))) {
      await drag(await at(m[1]), await at(m[2]));
    } else {
      throw new Error(`the solution has a line the browser test cannot play: "${line}"`);
    }
  }
}

async function screenshot(name) {
  const png = await page.screenshot({ path: path.join(shots, name + '.png') });
  return decodePng(png);
}
const settle = (ms = 600) => page.waitForTimeout(ms);

try {
  await check('the loader shows a filling bar while the data downloads', async () => {
    await page.goto(server.url);
    await page.waitForFunction(() => window.pondraPage && pondraPage.progress > 0.15 && pondraPage.progress < 0.85,
                               null, { timeout: 60000, polling: 20 });
    const shown = await page.evaluate(() => ({
      gone: document.getElementById('loader').classList.contains('gone'),
      fill: document.getElementById('fill').getBoundingClientRect().width,
      bar: document.getElementById('bar').getBoundingClientRect().width,
    }));
    await screenshot('loader');
    expect(!shown.gone, 'the loader is hidden while data downloads');
    expect(shown.fill > 0 && shown.fill < shown.bar, `the bar is not part-filled (${shown.fill} of ${shown.bar})`);
  });

  await check('the first frame replaces the loader', async () => {
    await page.waitForFunction(() => pondraPage.firstFrameMs !== null || pondraPage.error, null, { timeout: 90000 });
    const loaded = await page.evaluate(() => ({ ...pondraPage }));
    expect(!loaded.error, 'the page stopped: ' + loaded.error);
    figures.firstFrameMs = Math.round(loaded.firstFrameMs);
    box = await canvasBox();
    expect(Math.abs(box.width - phone.width) < 1 && Math.abs(box.height - phone.height) < 1,
           `the canvas does not fill the phone's screen (${box.width}×${box.height})`);
  });

  await check('the consent question is answered by touch', async () => {
    await waitFor('the consent dialog', (s) => s.screens?.includes('Consent Dialog'));
    await settle();
    const picture = await screenshot('consent');
    expect(colourCount(picture) > 20, 'the consent screen looks blank');
    const sound = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    // As a phone's browser keeps it before any touch (headless Chromium lets pages play).
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    const before = await sound();
    await tap(await pointOf('Consent Dialog/View/Buttons/Accept').catch(() => pointOf('Accept')));
    const answered = await waitFor('the consent answer', (s) => s.consent !== '' && !s.screens.includes('Consent Dialog'));
    expect(answered.consent === '1~2878', `the stored consent is "${answered.consent}"`);
    const after = await sound();
    expect(before !== 'running' && after === 'running', `sound was "${before}" before the first touch and "${after}" after`);
  });

  await check('the home screen comes up', async () => {
    const home = await waitFor('the home screen', (s) => s.homeReady && s.screens.includes('Home'));
    await settle(1200);
    const picture = await screenshot('home');
    expect(colourCount(picture) > 40, 'the home screen looks blank');
    figures.unlockedBefore = home.unlocked;
    // A figure for the README, not a check: frames the game ran in three seconds of the home
    // screen (software WebGL on a shared machine says little of a phone).
    const first = await state();
    const started = Date.now();
    await page.waitForTimeout(3000);
    const last = await state();
    figures.homeFps = Math.round(((last.frame - first.frame) * 1000) / (Date.now() - started));
    expect(last.frame > first.frame, 'the home screen stopped running');
  });

  await check('main level 1 is solved by touch', async () => {
    await tap(await pointOf('Home/Play'));
    await waitFor('level 1', (s) => s.level === 1 && s.mode === 'VizirIrav' && s.canTap && !s.screens.includes('Home'));
    await settle(800);
    await screenshot('level1');
    // A drag across the sky touches no answer: the level goes on.
    await drag(canvasToPage({ x: 0.2, y: 0.2 }), canvasToPage({ x: 0.8, y: 0.3 }));
    await settle();
    let s = await state();
    expect(!s.levelDone && s.wins === 0 && s.losses === 0, 'the drag ended the level: ' + JSON.stringify(s));
    // The committed solution, played as the replay player plays it: pixel touches scaled
    // from its screen to this one, named lines aimed at the objects they name.
    const replay = readFileSync(path.join(repo, 'content/solutions/VizirIrav/Level 1.replay'), 'utf8');
    await playSolution(replay);
    s = await waitFor('the win', (t) => t.wins === 1);
    expect(s.losses === 0, 'the level was lost first');
  });

  await check('the win screen shows', async () => {
    await waitFor('the result panel', (s) => s.screens.includes('ResultPanel'), 15000);
    await settle(1500);
    const picture = await screenshot('win');
    expect(colourCount(picture) > 40, 'the win screen looks blank');
  });

  await check('a reload keeps the progress', async () => {
    const before = await state();
    expect(before.unlocked > figures.unlockedBefore, `the win unlocked nothing (${before.unlocked})`);
    await page.reload();
    await page.waitForFunction(() => pondraPage.firstFrameMs !== null, null, { timeout: 90000 });
    figures.reloadFirstFrameMs = Math.round(await page.evaluate(() => pondraPage.firstFrameMs));
    const after = await waitFor('the home screen after the reload', (s) => s.homeReady && s.screens.includes('Home'));
    expect(after.unlocked === before.unlocked, `unlocked levels went from ${before.unlocked} to ${after.unlocked}`);
    expect(after.coins === before.coins, `coins went from ${before.coins} to ${after.coins}`);
    expect(after.consent === '1~2878' && !after.screens.includes('Consent Dialog'), 'the consent was asked again');
  });

  await check('Arabic is drawn right to left', async () => {
    await page.goto(server.url + '?lang=ar');
    await page.waitForFunction(() => pondraPage.firstFrameMs !== null, null, { timeout: 90000 });
    await waitFor('the Arabic home screen', (s) => s.homeReady && s.language === 'ar' && s.screens.includes('Home'));
    await settle(1200);
    const picture = await screenshot('home_ar');
    expect(colourCount(picture) > 40, 'the Arabic home screen looks blank');
    const arabic = (await texts()).filter((t) => t.language === 'ar' && /[\u0600-\u06ff]/.test(t.text));
    expect(arabic.length > 0, 'no Arabic text on the home screen');
    for (const t of arabic) {
      const runs = t.runs.filter((r) => /[\u0600-\u06ff]/.test(r.utf8));
      expect(runs.every((r) => r.rightToLeft), `${t.path}: an Arabic run laid out left to right`);
    }
    // Where a line mixes Arabic with digits or Latin, the Arabic that comes first is drawn
    // to the right of what follows it.
    const mixed = arabic.filter((t) => t.runs.length > 1 && t.runs.some((r) => !/[\u0600-\u06ff]/.test(r.utf8)));
    for (const t of mixed) {
      const order = t.runs.filter((r) => r.y === t.runs[0].y).map((r) => ({ r, at: t.text.indexOf(r.utf8.trim()) }))
        .filter((o) => o.at >= 0).sort((a, b) => a.at - b.at);
      if (order.length < 2) continue;
      expect(order[0].r.x > order[order.length - 1].r.x, `${t.path}: "${t.text}" is laid out left to right`);
    }
    figures.arabicTexts = arabic.length;
    figures.mixedArabicTexts = mixed.length;
  });
} catch {
  // the failing check has said why
} finally {
  const downloads = server.requests.filter((r) => r.status === 200);
  figures.requests = downloads.map((r) => `${r.path} ${r.bytes} ${r.encoding}`);
  writeFileSync(path.join(site, 'web-test-figures.json'), JSON.stringify(figures, null, 2) + '\n');
  if (failed) console.log(logs.slice(-40).join('\n'));
  await context.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
