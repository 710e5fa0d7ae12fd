// The web page in Debian's chromium, headless, as a phone in landscape: the page boots, a tap
// leaves the title, the bot plays a run to its end (in seconds: the page's clock is run ahead
// through it), the name dialog takes a name, the highscore table shows it, the shop sells a hat,
// and after a reload the name, the cash and the hat are still there; the back key asks the exit
// question, whose yes ends the game. The console holds no error throughout; where the browser
// keeps no storage the game plays on in memory and says so once. (What the page draws, at every
// pixel ratio, is pictures_test.mjs's.)
//
// usage: node page_test.mjs SITE_DIR [SHOT_DIR]
import { mkdirSync } from 'node:fs';
import { serve } from './serve.mjs';
import { checks } from './phone.mjs';
import { chromium } from 'playwright-core';

const site = process.argv[2];
const shots = process.argv[3] || null;
if (!site) {
  console.error('usage: node page_test.mjs SITE_DIR [SHOT_DIR]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

const W = 844, H = 390;
// This seed's shop, rolled at boot before any input, offers a hat for nothing in its first
// place, so the purchase does not hang on how well the run went.
const SEED = 9;
const FREE_HAT_ID = 20;
// Markup shows as text, the accent comes through as UTF-8, and the name's cap of 15 characters
// cuts the rest.
const NAME = 'Kätzchen <b>"Q"</b>';
const SAVED_NAME = '"' + Array.from(NAME).slice(0, 15).join('').replace(/"/g, '\\"') + '"';
// The bot lives nearly three minutes on this seed; past eight the run is taken as endless.
const RUN_LIMIT_S = 8 * 60;

const { check, close } = checks();

// Runs the page's clock (installed before its load) ahead a second at a time, at most `seconds`,
// until `done` says so; whether it did.
async function runAhead(page, done, seconds) {
  for (let s = 0; s < seconds; ++s) {
    if (await done()) return true;
    await page.clock.runFor(1000);
  }
  return done();
}


const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const errors = [];
try {
  const context = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true, isMobile: true,
                                              deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await context.newCDPSession(page);

  // A finger down and, a little later, up: buttons act on a release that follows a press.
  async function tap(fx, fy) {
    const point = { x: Math.round(fx * W), y: Math.round(fy * H) };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await page.waitForTimeout(120);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(120);
  }
  const room = () => page.evaluate(() => document.body.dataset.room || '');
  async function inRoom(name, timeout = 15000) {
    try {
      await page.waitForFunction((n) => document.body.dataset.room === n, name, { timeout });
      return true;
    } catch {
      return false;
    }
  }
  const saved = () => page.evaluate(() => {
    try { return FS.readFile('/save/Save.ini', { encoding: 'utf8' }); } catch { return ''; }
  });
  const value = (ini, section, key) => {
    const part = ini.split(/^\[/m).find((s) => s.startsWith(section + ']')) || '';
    const m = new RegExp('^' + key + '=(.*)$', 'm').exec(part);
    return m ? m[1] : null;
  };
  const shot = async (name) => { if (shots) await page.screenshot({ path: shots + '/' + name + '.png' }); };
  // Whether a saved inventory slot holds the hat.
  const holds = (ini, id) => /^\[items\d+\]$/m.test(ini) &&
      ini.split(/^\[/m).some((s) => /^items\d+\]/.test(s) && new RegExp('^itemid=' + id + '$', 'm').test(s));

  // The page's clock is Playwright's, which goes at the real pace until it is run ahead: the bot's
  // run is played through that way, its frames coming as fast as the page makes them.
  await page.clock.install();
  await page.goto(url + '?bot=1&seed=' + SEED);
  check('the page boots into the title', await inRoom('rm_menu', 30000), 'room ' + await room());
  await page.waitForTimeout(500);
  await shot('title');
  const first = await saved();
  check('boot leaves a save in IndexedDB', value(first, 'money', 'cash') === '0', first.slice(0, 80));

  await tap(0.5, 0.6);
  check('a tap leaves the title for the run', await inRoom('testlevel'), 'room ' + await room());
  await page.waitForTimeout(3000);
  await shot('run');
  // The run ends when the cat has fallen out of the world: the run's end saves the best score.
  const runEnded = () => page.evaluate(() => {
    try { return /^best=[1-9]/m.test(FS.readFile('/save/Save.ini', { encoding: 'utf8' })); } catch { return false; }
  });
  check('the bot plays the run to its end', await runAhead(page, runEnded, RUN_LIMIT_S));
  await page.waitForTimeout(2500);
  await shot('results');
  const afterRun = await saved();
  const cash = value(afterRun, 'money', 'cash');
  check('the run earned cash', Number(cash) > 0, 'cash ' + cash);

  await tap(0.185, 0.8);
  const asked = await page.waitForSelector('#dialog:not([hidden]) #dialog-field', { timeout: 5000 })
      .then(() => true, () => false);
  check('the highscore button asks for a name', asked);
  await shot('name_dialog');
  await page.fill('#dialog-field', NAME);
  await page.keyboard.press('Enter');
  check('the name takes the player to the highscores', await inRoom('highscores'), 'room ' + await room());
  await page.waitForTimeout(800);
  await shot('highscores');
  check('the dialog is gone', await page.isHidden('#dialog'));
  check('the highscore table holds the name', (await saved()).includes(SAVED_NAME));

  await tap(0.3, 0.88);
  check('the hub', await inRoom('rm_character'), 'room ' + await room());
  await tap(0.8, 0.8);
  check('the shop', await inRoom('rm_shop'), 'room ' + await room());
  await page.waitForTimeout(500);
  await tap(0.15, 0.4 + 15 / H);
  await page.waitForTimeout(500);
  await shot('shop_bought');
  await tap(0.8, 0.86);
  check('back to the hub', await inRoom('rm_character'), 'room ' + await room());
  const bought = await saved();
  check('the shop sold the hat', holds(bought, FREE_HAT_ID));

  await page.reload();
  check('the reloaded page boots', await inRoom('rm_menu', 30000));
  const again = await saved();
  check('the name is still there', again.includes(SAVED_NAME));
  check('the cash is still there', value(again, 'money', 'cash') === cash, value(again, 'money', 'cash') + ' != ' + cash);
  check('the hat is still there', holds(again, FREE_HAT_ID));
  await shot('after_reload');
  // The back key asks the exit question; yes ends the game, and the page says so.
  await page.keyboard.press('Escape');
  const question = await page.waitForSelector('#dialog:not([hidden])', { timeout: 5000 }).then(() => true, () => false);
  check('the back key asks the exit question', question && await page.isHidden('#dialog-field'));
  await page.keyboard.press('Enter');
  check('yes ends the game', await page.waitForSelector('#ended', { timeout: 5000 }).then(() => true, () => false));
  await shot('ended');
  check('the console holds no error', errors.length === 0, errors.join(' | '));
  await context.close();

  // A browser that keeps no storage for the page: the game plays in memory and says so once.
  const bare = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true, isMobile: true });
  await bare.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
  const p = await bare.newPage();
  const said = [];
  p.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (/keeps no storage/.test(m.text())) said.push(m.text());
  });
  await p.goto(url + '?seed=3');
  const plays = await p.waitForFunction(() => document.body.dataset.room === 'rm_menu', null, { timeout: 30000 })
      .then(() => true, () => false);
  await p.waitForTimeout(500);
  const bareTap = await bare.newCDPSession(p);
  await bareTap.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: W / 2, y: H * 0.6 }] });
  await p.waitForTimeout(120);
  await bareTap.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const moved = await p.waitForFunction(() => document.body.dataset.room === 'testlevel', null, { timeout: 10000 })
      .then(() => true, () => false);
  check('without storage the game boots', plays);
  check('without storage the game plays in memory', moved, 'room ' + await p.evaluate(() => document.body.dataset.room));
  check('without storage the page says so once', said.length === 1, said.length + ' times');
  await bare.close();
  check('the console holds no error without storage', errors.length === 0, errors.join(' | '));

} finally {
  await browser.close();
  server.kill();
}
close('web');
