// Screenshots of every screen of the web page, to look at, as a phone in landscape (844x390)
// and as a desktop window of a phone's upright shape (390x844; a phone held so waits for its
// turn): the title, the run, the results, the name dialog, the highscores, the hub, the options,
// the wardrobe, the shop, the exit question; a phone turned upright in the hub (the turn
// screen) and back; and a window reshaped so in the hub and then the shop, whose start sizes
// the view anew.
//
// usage: node scripts/web_screenshots.mjs SITE_DIR OUT_DIR   (scripts/web.sh build makes SITE_DIR)
import { mkdirSync } from 'node:fs';

import { serve } from '../tests/web/serve.mjs';

const { chromium } = await import(new URL('../tests/web/node_modules/playwright-core/index.mjs', import.meta.url));
const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node scripts/web_screenshots.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}

const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

// A phone when landscape (touch), else a desktop window (the mouse).
async function open(w, h, query, touch = w > h) {
  const context = await browser.newContext({ viewport: { width: w, height: h }, hasTouch: touch, isMobile: touch,
                                              deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') console.log(m.type() + ': ' + m.text()); });
  const cdp = await context.newCDPSession(page);
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.room && document.body.dataset.room !== 'rmboot');
  const size = () => page.viewportSize();
  const tap = async (fx, fy, hold = 120) => {
    const { width, height } = size();
    const [x, y] = [Math.round(fx * width), Math.round(fy * height)];
    if (touch) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    } else {
      await page.mouse.move(x, y);
      await page.mouse.down();
    }
    await page.waitForTimeout(hold);
    if (touch) await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    else await page.mouse.up();
    await page.waitForTimeout(150);
  };
  const inRoom = (name) => page.waitForFunction((n) => document.body.dataset.room === n, name, { timeout: 20000 });
  return { context, page, tap, inRoom };
}

for (const [w, h] of [[844, 390], [390, 844]]) {
  const dir = `${out}/${w}x${h}`;
  mkdirSync(dir, { recursive: true });
  const shot = (page, name) => page.screenshot({ path: `${dir}/${name}.png` });

  let s = await open(w, h, '?seed=7');
  await s.page.waitForTimeout(600);
  await shot(s.page, 'title');
  await s.context.close();

  s = await open(w, h, '?seed=7&room=testlevel&bot=1');
  await s.page.waitForTimeout(6000);
  await shot(s.page, 'run');
  await s.context.close();

  // Without the bot the cat runs into the first obstacle: the results come soon.
  s = await open(w, h, '?seed=7&room=testlevel');
  await s.page.waitForTimeout(500);
  await s.tap(0.5, 0.5, 300);
  await s.page.waitForFunction(() => {
    try { return /^best=[1-9]|^cash=/m.test(FS.readFile('/save/Save.ini', { encoding: 'utf8' })) &&
                 Module.wd.frames.length > 0; } catch { return false; }
  });
  await s.page.waitForTimeout(20000);
  await shot(s.page, 'results');
  await s.tap(0.185, 0.8);
  await s.page.waitForSelector('#dialog:not([hidden])');
  await shot(s.page, 'name-dialog');
  await s.page.fill('#dialog-field', 'Zoë O\'Brien');
  await s.page.keyboard.press('Enter');
  await s.inRoom('highscores');
  await s.page.waitForTimeout(600);
  await shot(s.page, 'highscores');
  await s.context.close();

  for (const room of ['rm_character', 'rm_options', 'rm_hats', 'rm_shop']) {
    s = await open(w, h, '?seed=7&room=' + room);
    await s.page.waitForTimeout(700);
    await shot(s.page, room);
    if (room === 'rm_character') {
      await s.page.keyboard.press('Escape');
      await s.page.waitForSelector('#dialog:not([hidden])');
      await shot(s.page, 'exit-question');
    }
    await s.context.close();
  }
}

// A phone turned upright in the hub shows the turn screen, and the hub again once turned back.
mkdirSync(`${out}/turned`, { recursive: true });
const p = await open(844, 390, '?seed=7&room=rm_character');
await p.page.waitForTimeout(600);
await p.page.setViewportSize({ width: 390, height: 844 });
await p.page.waitForTimeout(600);
await p.page.screenshot({ path: `${out}/turned/phone-upright.png` });
await p.page.setViewportSize({ width: 844, height: 390 });
await p.page.waitForTimeout(600);
await p.page.screenshot({ path: `${out}/turned/phone-turned-back.png` });
await p.context.close();

// A window reshaped from landscape to upright in the hub: the hub keeps its view, stretched,
// until the next room starts and sizes it for the new shape.
const s = await open(844, 390, '?seed=7&room=rm_character', false);
await s.page.waitForTimeout(600);
await s.page.setViewportSize({ width: 390, height: 844 });
await s.page.waitForTimeout(600);
await s.page.screenshot({ path: `${out}/turned/hub-turned.png` });
await s.tap(0.8, 0.8);
await s.inRoom('rm_shop');
await s.page.waitForTimeout(600);
await s.page.screenshot({ path: `${out}/turned/shop-after-turn.png` });
await s.context.close();

await browser.close();
server.kill();
console.log('screenshots in ' + out);
