// The page's frame drawn two ways in Debian's chromium, headless, at 844x390, without and with
// the CPU slowed down 4x through DevTools: our renderer with its changed rows put onto the
// canvas by putImageData (as the page draws), and the canvas's own drawImage from ImageBitmaps
// of the same pictures. Both replay the draw calls the game made in real frames (the run room
// with the bot, the title, the shop; bench/traffic.cpp), one frame per animation frame, and
// are timed the same way: the script's time, the main thread's whole task for the animation
// frame (which includes painting the canvas) and that again with a pixel read back, which waits
// for all of the canvas's drawing; an animation frame that draws nothing is timed alongside.
// Chromium draws a 2D canvas in software here unless told to use its GPU process, which on this
// machine is SwiftShader's emulated GPU: both are measured, the second for the main thread's
// share of the work (what the emulated GPU's drawing costs says nothing of a phone's GPU).
// Then how far apart the two ways' pixels come out.
//
// usage: bench/web_media.sh draw   (builds what it needs, then runs
//        node bench/web_draw.mjs TRAFFIC_DIR REPLAY_DIR ASSET_DIR [FRAMES])
import { mkdtempSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { serve } from '../tests/web/serve.mjs';
const { chromium } = await import(new URL('../tests/web/node_modules/playwright-core/index.mjs', import.meta.url));
const [trafficDir, replayDir, assetDir] = process.argv.slice(2, 5);
const count = Number(process.argv[5] || 300);
if (!assetDir) {
  console.error('usage: node bench/web_draw.mjs TRAFFIC_DIR REPLAY_DIR ASSET_DIR [FRAMES]');
  process.exit(2);
}
const W = 844, H = 390;
const views = ['run', 'title', 'shop'];

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
};

// The benchmark's page, its script, the replay program, the pictures and the traffic, in one folder.
const site = mkdtempSync(join(tmpdir(), 'wd-draw-'));
const here = new URL('./web/', import.meta.url).pathname;
symlinkSync(join(here, 'draw.html'), join(site, 'index.html'));
symlinkSync(join(here, 'draw.js'), join(site, 'draw.js'));
symlinkSync(resolve(replayDir), join(site, 'replay'));
symlinkSync(resolve(assetDir), join(site, 'assets'));
symlinkSync(resolve(trafficDir), join(site, 'traffic'));
const { server, url } = await serve(site);
const modes = [
  ['software canvas', []],
  ['GPU canvas (SwiftShader)', ['--enable-gpu', '--ignore-gpu-blocklist', '--use-angle=swiftshader',
                                '--enable-unsafe-swiftshader']],
];
let browser = null;

async function fresh(rate) {
  const context = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error('page error: ' + e.message));
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return { context, page };
}

async function measure(rate, view, way) {
  const { context, page } = await fresh(rate);
  const { setupMs } = await page.evaluate(([w, v]) => bench[w](v), [way, view]);
  await page.evaluate((n) => bench.run(n, false), 60);  // the first frames make what later ones keep
  const plain = await page.evaluate((n) => bench.run(n, false), count);
  const flushed = await page.evaluate((n) => bench.run(n, true), count);
  await context.close();
  return { setupMs, plain, flushed };
}

const ms = (x) => x.toFixed(2);
const pair = (xs) => `${ms(quantile(xs, 0.5))} / ${ms(quantile(xs, 0.99))}`;
const ways = [['ours', 'ours + putImageData'], ['theirs', 'canvas drawImage']];
console.log(`${count} frames each, ${W}x${H}; times in ms, p50 / p99`);
for (const [mode, args] of modes) {
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', ...args] });
  console.log(`\n${mode}\nCPU  view   way                   set-up  script          frame task      ` +
              'with read-back  frame interval p99');
  for (const rate of [1, 4]) {
    for (const [view, way, label] of [['', 'idle', 'nothing drawn'],
                                      ...views.flatMap((v) => ways.map(([w, l]) => [v, w, l]))]) {
      const { setupMs, plain, flushed } = await measure(rate, view, way);
      console.log(`${rate}x`.padEnd(5) + view.padEnd(7) + label.padEnd(22) + setupMs.toFixed(0).padStart(6) + '  ' +
                  pair(plain.js).padEnd(16) + pair(plain.task).padEnd(16) + pair(flushed.task).padEnd(16) +
                  ms(quantile(plain.interval, 0.99)));
    }
  }
  if (mode === modes[0][0]) {
    console.log('\nthe last frame drawn both ways: pixels that differ, by more than 8 of 255, the most, the mean');
    for (const view of views) {
      const { context, page } = await fresh(1);
      const d = await page.evaluate(([v, n]) => bench.compare(v, n), [view, count]);
      await context.close();
      console.log(view.padEnd(7) + `${(100 * d.differ).toFixed(1)} %`.padEnd(10) +
                  `${(100 * d.over8).toFixed(1)} %`.padEnd(10) + String(d.worst).padEnd(6) + d.mean.toFixed(2));
    }
  }
  await browser.close();
}
server.kill();
rmSync(site, { recursive: true });
