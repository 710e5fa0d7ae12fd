// The web page in Debian's chromium, headless, as a phone in landscape: the page boots, a tap
// leaves the title, the bot plays a run to its end (in seconds: the page's clock is run ahead
// through it), the name dialog takes a name, the highscore table shows it, the shop sells a hat,
// and after a reload the name, the cash and the hat are still there; the back key asks the exit
// question, whose yes ends the game. The console holds no error throughout; where the browser
// keeps no storage the game plays on in memory and says so once. And the page draws what the
// desktop draws: its title and a frame of the bot's run are the headless runner's pictures of
// the same frames, pixel for pixel, in landscape and in portrait.
//
// usage: node page_test.mjs SITE_DIR HEADLESS_BINARY [SHOT_DIR]
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { checks } from './phone.mjs';
import { chromium } from 'playwright-core';

const site = process.argv[2];
const headless = process.argv[3];
const shots = process.argv[4] || null;
if (!site || !headless) {
  console.error('usage: node page_test.mjs SITE_DIR HEADLESS_BINARY [SHOT_DIR]');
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

  // The same frames from the headless runner and from the page, which stands still on the last
  // frame asked for: the seed, the display and, for the run, the bot's touches are the same.
  const pictures = [['the title', '?seed=7&frames=41', ['--frames', '41', '--seed', '7']],
                    ['the run', '?seed=7&frames=401&room=testlevel&bot=1',
                     ['--frames', '401', '--seed', '7', '--room', 'testlevel', '--bot']]];
  for (const [what, query, args] of pictures) {
    for (const [w, h] of [[W, H], [H, W]]) {
      const dir = mkdtempSync(join(tmpdir(), 'wd-web-'));
      execFileSync(headless, ['--headless', '--display', `${w}x${h}`, '--save-dir', dir,
                              '--screenshot', join(dir, 'frame.png'), ...args]);
      const png = readFileSync(join(dir, 'frame.png')).toString('base64');
      rmSync(dir, { recursive: true });
      // Upright, a phone would wait for its turn: that shape is a desktop window's.
      const c = await browser.newContext({ viewport: { width: w, height: h }, hasTouch: w > h, isMobile: w > h,
                                           deviceScaleFactor: 1 });
      const p = await c.newPage();
      p.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      await p.clock.install();
      await p.goto(url + query);
      await p.waitForFunction(() => !!document.body.dataset.room, null, { timeout: 30000 });
      if (!await runAhead(p, () => p.evaluate(() => document.body.dataset.stopped === '1'), 60))
        throw new Error(`${what} at ${w}x${h}: the page never stood still`);
      // Both pictures are opaque, so the canvas hands back exactly the pixels put on it.
      const r = await p.evaluate(async (b64) => {
        const bytes = Uint8Array.from(atob(b64), (ch) => ch.charCodeAt(0));
        const bmp = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                            { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
        const off = new OffscreenCanvas(bmp.width, bmp.height).getContext('2d');
        off.drawImage(bmp, 0, 0);
        const theirs = off.getImageData(0, 0, bmp.width, bmp.height).data;
        const game = document.getElementById('game');
        if (game.width !== bmp.width || game.height !== bmp.height)
          return { differ: -1, size: `${game.width}x${game.height} against ${bmp.width}x${bmp.height}` };
        const ours = game.getContext('2d').getImageData(0, 0, game.width, game.height).data;
        let differ = 0;
        for (let i = 0; i < ours.length; i += 4)
          if (ours[i] !== theirs[i] || ours[i + 1] !== theirs[i + 1] || ours[i + 2] !== theirs[i + 2]) ++differ;
        return { differ, size: '' };
      }, png);
      check(`${what} at ${w}x${h} is the headless runner's picture`, r.differ === 0,
            r.differ < 0 ? r.size : r.differ + ' pixels differ');
      await c.close();
    }
  }
  check('the console holds no error in the pictures', errors.length === 0, errors.join(' | '));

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

  // A window reshaped from a phone's landscape to its upright shape in the hub (a phone itself
  // waits for its turn back: fit_test.mjs): the hub's picture stands whole in the new shape until
  // the next room starts, between black bars above and below it, and a click lands on what it
  // shows there.
  // The hub's music is asked for when the hub starts, before any sound is decoded: it starts
  // once its sound is ready, which the sound sources started tell.
  const turned = await browser.newContext({ viewport: { width: W, height: H } });
  await turned.addInitScript(() => {
    window.loopsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      if (this.loop) ++window.loopsStarted;
      return start.apply(this, args);
    };
  });
  const t = await turned.newPage();
  t.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await t.goto(url + '?seed=3&room=rm_character');
  await t.waitForFunction(() => document.body.dataset.room === 'rm_character', null, { timeout: 30000 });
  const music = await t.waitForFunction(() => window.loopsStarted === 1, null, { timeout: 5000 })
      .then(() => true, () => false);
  check('the hub\'s music starts once its sound is decoded', music);
  await t.setViewportSize({ width: H, height: W });
  await t.waitForTimeout(300);
  // The 844 x 390 picture, 390 x 180 now, 332 pixels down; the shop button at (0.8, 0.8) of it.
  const shop = { x: Math.round(0.8 * 390), y: Math.round(332 + 0.8 * 180) };
  const lit = await t.evaluate(() => {
    const c = document.getElementById('game').getContext('2d');
    return [[195, 100], [195, 744], [195, 420]].map(([x, y]) => Array.from(c.getImageData(x, y, 1, 1).data.slice(0, 3)).some((v) => v > 0));
  });
  check('after a reshape the old picture stands between black bars', !lit[0] && !lit[1] && lit[2], lit.join(' '));
  await t.mouse.move(shop.x, shop.y);
  await t.mouse.down();
  await t.waitForTimeout(120);
  await t.mouse.up();
  const reached = await t.waitForFunction(() => document.body.dataset.room === 'rm_shop', null, { timeout: 5000 })
      .then(() => true, () => false);
  check('after a reshape a click on the letterboxed picture reaches its button', reached);
  const canvas = await t.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  check('the canvas follows the turn', canvas[0] === H && canvas[1] === W, canvas.join('x'));
  await turned.close();
} finally {
  await browser.close();
  server.kill();
}
close('web');
