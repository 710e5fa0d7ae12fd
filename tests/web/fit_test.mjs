// The page on the screens it meets, in Debian's chromium, headless: a tablet reports the
// large-screen class and a phone or a desktop window does not; a phone's first tap asks for full
// screen and landscape and reaches the game once the page has its new shape, a desktop's click
// asks for neither; a phone held upright shows the turn screen and the game waits under it until
// it is turned, a run turned back then waiting for a touch, while a desktop window of that shape
// plays; the dialog's field and buttons are a finger's size apart.
//
// usage: node fit_test.mjs SITE_DIR
import { serve } from './serve.mjs';
import { checks } from './phone.mjs';
import { chromium } from 'playwright-core';

const site = process.argv[2];
if (!site) {
  console.error('usage: node fit_test.mjs SITE_DIR');
  process.exit(2);
}

const { check, close } = checks();

const phone = (width, height) => ({ viewport: { width, height }, screen: { width, height }, hasTouch: true,
                                    isMobile: true, deviceScaleFactor: 1 });
const desktop = (width, height) => ({ viewport: { width, height }, screen: { width, height }, deviceScaleFactor: 1 });

const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const errors = [];
async function open(options, query = '?seed=3', init = null) {
  const context = await browser.newContext(options);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url + query);
  return page;
}
const inRoom = (page, name, timeout = 30000) =>
  page.waitForFunction((n) => document.body.dataset.room === n, name, { timeout }).then(() => true, () => false);
const room = (page) => page.evaluate(() => document.body.dataset.room || '');
async function tap(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(120);
  await cdp.detach();
}
// The game's animation frames that stepped it: none while it waits.
const steps = (page) => page.evaluate(() => Module.wd.frames.reduce((n, f) => n + f[2], 0));
// What the screen shows, as the bytes of its picture: the same while the game stands still.
const picture = async (page) => (await page.screenshot()).toString('base64');
const turnShown = (page) => page.evaluate(() => !document.getElementById('turn').hidden);
// Every full-screen and orientation request the page makes, in order.
const recordRequests = () => {
  window.asked = [];
  Element.prototype.requestFullscreen = function () {
    window.asked.push('fullscreen');
    return Promise.resolve();
  };
  ScreenOrientation.prototype.lock = function (how) {
    window.asked.push('lock ' + how);
    return Promise.resolve();
  };
};

try {
  for (const [what, options, expected] of [['a tablet at 1024x768', phone(1024, 768), 'large'],
                                           ['a tablet at 2048x1536', phone(2048, 1536), 'large'],
                                           ['a phone at 844x390', phone(844, 390), 'ordinary'],
                                           ['a desktop window at 1024x768', desktop(1024, 768), 'ordinary']]) {
    const page = await open(options);
    await inRoom(page, 'rm_menu');
    const found = await page.evaluate(() => document.body.dataset.screenClass || '');
    check(`${what} is of the ${expected} class`, found === expected, found);
    await page.context().close();
  }

  const p = await open(phone(844, 390), '?seed=3', recordRequests);
  await inRoom(p, 'rm_menu');
  await p.waitForTimeout(300);
  await tap(p, 422, 234);
  check('a phone\'s first tap still leaves the title', await inRoom(p, 'testlevel', 5000), 'room ' + await room(p));
  await tap(p, 422, 234);
  const asked = await p.evaluate(() => window.asked.join(', '));
  check('a phone\'s first tap asks for full screen, then landscape, once', asked === 'fullscreen, lock landscape',
        asked);
  await p.context().close();

  // The tap's release waits for the full screen's shape, a second at most when it never comes.
  for (const settles of [true, false]) {
    const s = await open(phone(844, 390), '?seed=3', () => {
      Element.prototype.requestFullscreen = () => new Promise((resolve) => { window.enterFullScreen = resolve; });
    });
    await inRoom(s, 'rm_menu');
    await s.waitForTimeout(300);
    await tap(s, 422, 234);
    if (settles) {
      await s.waitForTimeout(300);
      check('the first tap waits while the page goes full screen', (await room(s)) === 'rm_menu', 'room ' + await room(s));
      await s.setViewportSize({ width: 900, height: 420 });
      await s.evaluate(() => window.enterFullScreen());
    }
    check(settles ? 'the first tap leaves the title once the page is full screen'
                  : 'the first tap leaves the title when full screen never comes',
          await inRoom(s, 'testlevel', 5000), 'room ' + await room(s));
    await s.context().close();
  }

  const d = await open(desktop(844, 390), '?seed=3', recordRequests);
  await inRoom(d, 'rm_menu');
  await d.waitForTimeout(300);
  await d.mouse.move(422, 234);
  await d.mouse.down();
  await d.waitForTimeout(120);
  await d.mouse.up();
  check('a desktop\'s click leaves the title', await inRoom(d, 'testlevel', 5000), 'room ' + await room(d));
  check('a desktop\'s click asks for no full screen', (await d.evaluate(() => window.asked.length)) === 0);
  await d.context().close();

  // Turned upright in the hub and back: the game stands still under the turn screen.
  const t = await open(phone(844, 390), '?seed=3&room=rm_character');
  await inRoom(t, 'rm_character');
  check('a phone in landscape shows no turn screen', !(await turnShown(t)));
  await t.setViewportSize({ width: 390, height: 844 });
  await t.waitForTimeout(200);
  check('a phone turned upright shows the turn screen', await turnShown(t));
  const before = await steps(t);
  await t.waitForTimeout(600);
  check('the game waits under the turn screen', (await steps(t)) === before, (await steps(t)) - before + ' steps');
  await t.setViewportSize({ width: 844, height: 390 });
  await t.waitForTimeout(600);
  check('turned back, the turn screen is gone', !(await turnShown(t)));
  check('turned back, the game goes on', (await steps(t)) > before);
  await t.context().close();

  // A run turned upright and back: it waits under "Tap to go on", as one back from a hidden tab
  // does, its picture standing still until a tap wakes it.
  const r = await open(phone(844, 390), '?seed=3&room=testlevel', recordRequests);
  await inRoom(r, 'testlevel');
  await r.waitForTimeout(1000);
  await tap(r, 422, 234);
  await r.waitForTimeout(300);
  await r.setViewportSize({ width: 390, height: 844 });
  await r.waitForTimeout(300);
  await r.setViewportSize({ width: 844, height: 390 });
  await r.waitForTimeout(300);
  const held = await picture(r);
  await r.waitForTimeout(800);
  check('a run turned back waits for a touch', (await picture(r)) === held);
  await tap(r, 422, 234);
  await r.waitForTimeout(300);
  check('a tap wakes it', (await picture(r)) !== held);
  await r.context().close();

  // Opened upright, the game does not start until the phone is turned.
  const u = await open(phone(390, 844));
  await u.waitForTimeout(3000);
  check('a phone opened upright shows the turn screen', await turnShown(u));
  check('a phone opened upright does not start the game', (await room(u)) === '', 'room ' + await room(u));
  await u.setViewportSize({ width: 844, height: 390 });
  check('turned, the game starts', await inRoom(u, 'rm_menu'), 'room ' + await room(u));
  await u.context().close();

  const w = await open(desktop(390, 844));
  check('a desktop window of a phone\'s upright shape plays', await inRoom(w, 'rm_menu'), 'room ' + await room(w));
  check('a desktop window shows no turn screen', !(await turnShown(w)));
  await w.context().close();

  // The field and the buttons of a text dialog, as the page lays them out on a phone.
  const f = await open(phone(844, 390));
  await inRoom(f, 'rm_menu');
  const boxes = await f.evaluate(() => {
    Module.wd.showText(99, 'Your name?', 'Cat', 15);
    return ['dialog-field', 'dialog-cancel', 'dialog-ok'].map((id) => document.getElementById(id).getBoundingClientRect());
  });
  const [field, cancel, ok] = boxes;
  check('the dialog\'s field and buttons are at least 44 px tall', boxes.every((b) => b.height >= 44),
        boxes.map((b) => b.height).join(', '));
  check('the dialog\'s buttons are at least 8 px apart', ok.left - cancel.right >= 8, ok.left - cancel.right + ' px');
  check('the buttons are at least 8 px below the field', Math.min(ok.top, cancel.top) - field.bottom >= 8,
        Math.min(ok.top, cancel.top) - field.bottom + ' px');
  await f.context().close();
  check('the console holds no error', errors.length === 0, errors.join(' | '));
} finally {
  await browser.close();
  server.kill();
}
close('fit');
