// The page in Debian's chromium, headless on software GL, as a phone held sideways (640x360, touch,
// pixel ratio 2): from the title through the hero choice into the town by taps, the left joystick
// dragged with a finger moves the hero while a second finger attacks, the battle screen's save button
// keeps the game through a reload (resumed from the slot screen), a slot damaged in the browser's
// storage is restored from its backup there, no page error, and a screenshot that is not blank, with
// the battle screen drawn where it is touched and no drawing file missing.
//   node page_test.mjs WEB_DIR OUT_DIR
// Widgets are found where a finger finds them through the page's vardenhall_widgets hook; the game's
// state is read with the console's dump commands (vardenhall_console), as the F1 overlay would.
import { chromium } from 'playwright-core';
import { writeFile, mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { launchChromium, phoneContext, servePage } from './phone_page.mjs';

const [webDir, outDir] = process.argv.slice(2);
if (!webDir || !outDir) {
  console.error('usage: node page_test.mjs WEB_DIR OUT_DIR');
  process.exit(2);
}
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
};

const { server, url } = await servePage(webDir, (missing) => console.log(`not found: ${missing}`));
const browser = await launchChromium(chromium);
const context = await phoneContext(browser);
const page = await context.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
page.on('console', (m) => {
  if (m.type() === 'error') errors.push(`console error: ${m.text()}`);
  // The client's fallbacks when a file of its drawing is missing from the page's data.
  else if (/plain shapes|without icons|built-in font/.test(m.text())) errors.push(`the page lacks a file: ${m.text()}`);
});
const cdp = await context.newCDPSession(page);

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
async function until(what, test, ms = 30000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}
const consoleLine = (line) => page.evaluate((l) => Module.ccall('vardenhall_console', 'string', ['string'], [l]), line);
const dump = async (what) => JSON.parse(await consoleLine(`dump ${what}`));
const scene = async () => (await dump('scene')).scene;
const widget = async (path) => {
  const all = JSON.parse(await page.evaluate(() => Module.ccall('vardenhall_widgets', 'string', [], [])));
  return all.find((w) => w.path === path || w.path.endsWith(`/${path}`));
};
async function tap(path) {
  const w = await until(`${path} on the screen`, () => widget(path));
  await page.touchscreen.tap(w.x, w.y);
}
async function loaded() {
  await page.waitForFunction(() => window.vardenhallFirstFrameMs !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.vardenhallFirstFrameMs);
}

try {
  // A new player: the title finds no save and opens the hero choice.
  await page.goto(url);
  const firstMs = await loaded();
  console.log(`first frame ${firstMs.toFixed(0)} ms after navigation`);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === 1280 && canvas[1] === 720, `the canvas is drawn at the pixel ratio (${canvas})`);
  check(await until('the hero choice', async () => (await scene()) === 'HeroSelect'), 'the title opens the hero choice');
  await tap('ZiMoButton');
  await tap('DetailBroad/Confirm');
  check(await until('the town', async () => (await scene()) === 'Scene_1'), 'hero choice and Confirm lead into the town');

  // The town's opening plays (ten seconds of game time); then the left joystick, by a finger.
  const opened = (await dump('state')).time;
  await until('the end of the opening', async () => (await dump('state')).time > opened + 10.6, 60000);
  const before = (await dump('state')).hero.position;
  const stick = await until('the left joystick', () => widget('LeftJoystick'));
  // CDP takes every finger on the glass with a start or a move, and the fingers lifted with an end.
  const fingers = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const held = (dy) => ({ x: stick.x, y: stick.y - dy, id: 1 });
  await fingers('touchStart', [held(0)]);
  for (let i = 1; i <= 10; i++) await fingers('touchMove', [held(4 * i)]);
  await sleep(700);
  // A second finger presses attack while the first still holds the stick.
  const attack = await until('the attack button', () => widget('AttackButton'));
  await fingers('touchStart', [held(40), { x: attack.x, y: attack.y, id: 2 }]);
  await sleep(80);
  await fingers('touchEnd', [{ x: attack.x, y: attack.y, id: 2 }]);
  const swing = await until('the attack', async () => {
    const state = (await dump('state')).battle.state;
    return /attack/.test(state) ? state : null;
  }, 5000).catch(() => null);
  check(Boolean(swing), `a second finger attacks while the first holds the joystick (${swing})`);
  await sleep(700);
  await fingers('touchEnd', []);
  const after = (await dump('state')).hero.position;
  const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
  check(moved > 1, `the joystick drag moves the hero (${moved.toFixed(2)} units, from z ${before[2].toFixed(2)} to ${after[2].toFixed(2)})`);

  // The battle screen's save button; the page hands the data folder to IndexedDB afterwards.
  await page.evaluate(() => { window.persisted = 0; Module.onDataPersisted = () => { window.persisted++; }; });
  const clock = (await dump('state')).wordTimer;
  await tap('Menu/SaveButton');
  await until('the save in IndexedDB', () => page.evaluate(() => window.persisted > 0));
  const shot = await page.screenshot({ path: join(outDir, 'town.png') });
  const colours = await page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
    c.drawImage(image, 0, 0);
    const px = c.getImageData(0, 0, image.width, image.height).data, seen = new Set();
    for (let i = 0; i < px.length; i += 16) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, shot.toString('base64'));
  check(colours > 50, `the screenshot of the town is not blank (${colours} colours)`);
  // The screens are drawn where a finger finds them, at the device's pixel ratio: a little inside the
  // attack button's left edge (clear of its icon) the picture shows the button's own colour.
  const button = await widget('AttackButton');
  const at = { x: Math.round((button.x - button.width * 0.35) * 2), y: Math.round(button.y * 2) };
  const pixel = await page.evaluate(async ([png, x, y]) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
    c.drawImage(image, 0, 0);
    return Array.from(c.getImageData(x, y, 1, 1).data.slice(0, 3));
  }, [shot.toString('base64'), at.x, at.y]);
  const want = [0.9, 0.75, 0.6].map((v) => Math.round(v * 255)); // its colour in the battle screen's data
  check(pixel.every((v, i) => Math.abs(v - want[i]) <= 30),
        `the attack button is drawn where it is touched (pixel ${pixel} at ${at.x},${at.y}, wanted ${want})`);

  // A reload: the title now offers to resume, and the slot holds the game as saved.
  await page.reload();
  await loaded();
  check(await until('the title', async () => (await scene()) === 'Welcome'), 'after a reload the title shows (a save exists)');
  await tap('ResumeGame');
  await until('the slot screen', async () => (await scene()) === 'SaveDataSelect');
  const level = await until('slot 1', () => widget('Lot1/Choose'));
  check(Boolean(level), 'slot 1 can be loaded');
  await tap('Lot1/Choose');
  check(await until('the town again', async () => (await scene()) === 'Scene_1'), 'the resumed slot leads into the town');
  const resumed = await dump('state');
  check(resumed.wordTimer >= clock && clock > 0,
        `the resumed game keeps the saved world clock (saved ${clock}, resumed ${resumed.wordTimer})`);

  // The slot damaged in IndexedDB while no game runs: the next game restores it from its backup
  // (the new game's save) and writes the good copy back to the storage.
  const slotKey = '/data/data/load/load.txt';
  const storage = (change) => page.evaluate(async ([key, change]) => {
    const db = await new Promise((ok, no) => {
      const r = indexedDB.open('/data');
      r.onsuccess = () => ok(r.result);
      r.onerror = () => no(r.error);
    });
    const store = db.transaction('FILE_DATA', change ? 'readwrite' : 'readonly').objectStore('FILE_DATA');
    const entry = await new Promise((ok) => { const r = store.get(key); r.onsuccess = () => ok(r.result); });
    if (change && entry) {
      entry.contents = new TextEncoder().encode('this is no save');
      await new Promise((ok) => { const r = store.put(entry, key); r.onsuccess = ok; });
    }
    db.close();
    return entry ? new TextDecoder().decode(entry.contents) : null;
  }, [slotKey, change]);
  await page.goto(url.replace('index.html', 'blank.html'));
  check((await storage(true)) !== null, 'the slot is in the browser storage');
  await page.goto(url);
  await loaded();
  await until('the title', async () => (await scene()) === 'Welcome');
  await tap('ResumeGame');
  await until('the slot screen', async () => (await scene()) === 'SaveDataSelect');
  const lot = await until('slot 1 restored', () => widget('Lot1/Choose'), 10000).catch(() => null);
  check(Boolean(lot), 'the damaged slot 1 is restored from its backup and can be loaded');
  await tap('Lot1/Choose');
  await until('the town', async () => (await scene()) === 'Scene_1');
  const restored = await dump('state');
  check(restored.wordTimer < clock, `the restored game is the backup's (world clock ${restored.wordTimer}, the damaged save had ${clock})`);
  const stored = await until('the good copy in the storage', async () => {
    const text = await storage(false);
    return text !== null && text !== 'this is no save' ? text : null;
  }, 10000).catch(() => null);
  check(stored !== null, 'the restored slot is written back to the browser storage');
} catch (e) {
  failures.push(String(e && e.stack || e));
  console.log(`FAILED: ${e && e.stack || e}`);
  await page.screenshot({ path: join(outDir, 'failure.png') }).catch(() => {});
} finally {
  check(errors.length === 0, `no page error${errors.length ? ':\n  ' + errors.join('\n  ') : ''}`);
  await browser.close();
  server.close();
}
console.log(`${failures.length === 0 ? 1 : 0} passed, ${failures.length === 0 ? 0 : 1} failed`);
process.exit(failures.length === 0 ? 0 : 1);
