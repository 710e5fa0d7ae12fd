// The web page's size and speed in Debian's chromium, headless, as a phone in landscape
// (844x390): the transfer size with gzip, the first title frame after navigation at pixel
// ratios 1 and 3, and at a ratio of 3 the frame script time and frame rate in the run with the
// bot, the shop and the highscores, each without and with the CPU slowed down 4x through
// DevTools, and each drawn on the GPU (WebGL2, SwiftShader's emulated GPU here) and by the
// software renderer (the page without WebGL2), as the page drew before it had the GPU.
//
// usage: node bench/web_page.mjs SITE_DIR [SECONDS]   (bench/web.sh builds the site first)
import { existsSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { serve } from '../tests/web/serve.mjs';
const { chromium } = await import(new URL('../tests/web/node_modules/playwright-core/index.mjs', import.meta.url));
const site = process.argv[2];
const seconds = Number(process.argv[3] || 20);
if (!site) {
  console.error('usage: node bench/web_page.mjs SITE_DIR [SECONDS]');
  process.exit(2);
}
const W = 844, H = 390;

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
};
const median = (xs) => quantile(xs, 0.5);

// Transfer size: every file the page loads, each gzipped as a server would send it.
// Transfer size: every file of the site, as stored and as the server sends it packed (the
// build writes each one's gzip and brotli beside it; a file without them goes as it is). A
// browser loads the page and one of its two programs: bench/web_visits.mjs counts what
// actually comes over the wire.
let raw = 0, packed = 0;
const rows = [];
const sizeOf = (path) => (existsSync(path) ? statSync(path).size : null);
for (const f of readdirSync(site, { recursive: true }).sort()) {
  const path = join(site, f);
  if (statSync(path).isDirectory() || /\.(gz|br)$/.test(f)) continue;
  const bytes = sizeOf(path);
  const br = sizeOf(path + '.br') ?? bytes, gz = sizeOf(path + '.gz') ?? bytes;
  raw += bytes;
  packed += br;
  rows.push([f, bytes, gz, br]);
}
console.log('file                                    bytes     gzip   brotli');
for (const [f, b, g, r] of rows)
  console.log(f.padEnd(36) + String(b).padStart(9) + String(g).padStart(9) + String(r).padStart(9));
console.log('total (both programs)'.padEnd(36) + String(raw).padStart(9) + ''.padStart(9) + String(packed).padStart(9) +
            `   (${(packed / 1e6).toFixed(2)} MB brotli)`);

const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
// A browser without WebGL2, whose page draws with the software renderer.
const NO_WEBGL2 = () => {
  const get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
  };
};

async function fresh(rate, ratio, gpu) {
  const context = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true, isMobile: true,
                                              deviceScaleFactor: ratio });
  if (!gpu) await context.addInitScript(NO_WEBGL2);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return { context, page, cdp };
}

async function firstTitleFrame(rate, ratio, gpu) {
  const { context, page } = await fresh(rate, ratio, gpu);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('wd-first-title-frame').length > 0,
                             null, { timeout: 60000 });
  const ms = await page.evaluate(() => performance.getEntriesByName('wd-first-title-frame')[0].startTime);
  await context.close();
  return ms;
}

// The run with the bot, entered from the title by a tap as a player does; the shop and the
// highscores opened by the address.
const ROOMS = [['run', '?bot=1&seed=3', 'testlevel'], ['shop', '?seed=9&room=rm_shop', 'rm_shop'],
               ['highscores', '?seed=9&room=highscores', 'highscores']];
async function inRoom(rate, ratio, gpu, [name, query, room]) {
  const { context, page, cdp } = await fresh(rate, ratio, gpu);
  await page.goto(url + query);
  if (name === 'run') {
    await page.waitForFunction(() => document.body.dataset.room === 'rm_menu', null, { timeout: 60000 });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: W / 2, y: H * 0.6 }] });
    await page.waitForTimeout(150);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  await page.waitForFunction((r) => document.body.dataset.room === r, room, { timeout: 60000 });
  // A room's first seconds make backdrop rows and put pictures up: measured from then on.
  await page.waitForTimeout(3000);
  const from = await page.evaluate(() => performance.now());
  await page.waitForTimeout(seconds * 1000);
  const frames = await page.evaluate((t) => Module.wd.frames.filter((f) => f[0] >= t), from);
  const left = await page.evaluate(() => document.body.dataset.room);
  await context.close();
  const span = (frames[frames.length - 1][0] - frames[0][0]) / 1000;
  const drawn = frames.filter((f) => f[2] > 0);
  const stepped = frames.reduce((n, f) => n + f[2], 0);
  return {
    left: left === room ? '' : '   (left for ' + left + ')',
    p50: quantile(drawn.map((f) => f[1]), 0.5),
    p99: quantile(drawn.map((f) => f[1]), 0.99),
    one50: quantile(drawn.map((f) => f[3]), 0.5),
    one99: quantile(drawn.map((f) => f[3]), 0.99),
    drawnPerSecond: drawn.length / span,
    steppedPerSecond: stepped / span,
  };
}

const way = (gpu) => (gpu ? 'WebGL2' : 'software');
console.log('\nfirst title frame after navigation, median of 5');
console.log('ratio  CPU   WebGL2     software');
for (const ratio of [1, 3])
  for (const rate of [1, 4]) {
    const cells = [];
    for (const gpu of [true, false]) {
      const firsts = [];
      for (let i = 0; i < 5; ++i) firsts.push(await firstTitleFrame(rate, ratio, gpu));
      cells.push(`${median(firsts).toFixed(0)} ms`.padEnd(11));
    }
    console.log(`${ratio}`.padEnd(7) + `${rate}x`.padEnd(6) + cells.join(''));
  }
console.log(`\nat ratio 3 (${W}x${H} CSS, ${W * 3}x${H * 3} device pixels), ${seconds} s in each room: main-thread ` +
            'script time per animation frame (p50 / p99) and of the game frame it stepped and drew; frames drawn and ' +
            'game frames stepped per second. Where the screen shows fewer frames than the game runs (the emulated ' +
            'GPU cannot fill this many pixels 60 times a second), an animation frame steps several game frames and ' +
            'draws the last: the drawn one is what a frame costs where each is shown.');
console.log('room        CPU   way        animation frame p50 / p99   drawn game frame p50 / p99   drawn/s   game frames/s');
for (const room of ROOMS)
  for (const rate of [1, 4])
    for (const gpu of [false, true]) {
      const r = await inRoom(rate, 3, gpu, room);
      console.log(room[0].padEnd(12) + `${rate}x`.padEnd(6) + way(gpu).padEnd(11) +
                  `${r.p50.toFixed(2)} / ${r.p99.toFixed(2)} ms`.padEnd(28) +
                  `${r.one50.toFixed(2)} / ${r.one99.toFixed(2)} ms`.padEnd(29) + r.drawnPerSecond.toFixed(1).padEnd(10) +
                  r.steppedPerSecond.toFixed(1) + r.left);
    }
await browser.close();
server.kill();
