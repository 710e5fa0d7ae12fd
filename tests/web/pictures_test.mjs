// What the page draws, in Debian's chromium, headless (its WebGL2 is SwiftShader's), at the pixel
// ratios phones have. A table of rooms by ratios: the page's screenshot, in device pixels, against
// the headless runner's picture of the same frame at the same --pixel-ratio: the very pixels when
// the software renderer draws (the page without WebGL2), and within 8 of 255 on at least 99% of
// them when the GPU does. Then, at a ratio of 3: the letters are sharp (an edge about a device pixel
// wide, where the old page's, its picture stretched by the browser, spread over about three);
// taps land on what is drawn, on the whole picture and on one letterboxed after a reshape; and a
// WebGL context lost mid-run, and restored, leaves the run going on and drawn, in software
// meanwhile and on the GPU again after.
//
// usage: node pictures_test.mjs SITE_DIR HEADLESS_BINARY
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { checks } from './phone.mjs';
import { chromium } from 'playwright-core';

const site = process.argv[2];
const headless = process.argv[3];
if (!site || !headless) {
  console.error('usage: node pictures_test.mjs SITE_DIR HEADLESS_BINARY');
  process.exit(2);
}
const { check, close } = checks();
const W = 844, H = 390;

// The rooms: the page's address for a frame, and the headless runner's arguments for the same.
const ROOMS = [
  ['the title', '?seed=7&frames=41', ['--frames', '41', '--seed', '7']],
  ['the run', '?seed=7&frames=401&room=testlevel&bot=1', ['--frames', '401', '--seed', '7', '--room', 'testlevel', '--bot']],
  ['the shop', '?seed=9&frames=60&room=rm_shop', ['--frames', '60', '--seed', '9', '--room', 'rm_shop']],
  ['the highscores', '?seed=9&frames=60&room=highscores', ['--frames', '60', '--seed', '9', '--room', 'highscores']],
];
const RATIOS = [1, 2, 2.625, 3];
// A browser without WebGL2: the page draws with the software renderer.
const NO_WEBGL2 = () => {
  const get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : get.call(this, kind, ...rest);
  };
};

function headlessPicture(args, ratio, [w, h] = [W, H]) {
  const dir = mkdtempSync(join(tmpdir(), 'wd-pictures-'));
  try {
    execFileSync(headless, ['--headless', '--display', `${w}x${h}`, '--pixel-ratio', String(ratio), '--save-dir', dir,
                            '--screenshot', join(dir, 'frame.png'), ...args]);
    return readFileSync(join(dir, 'frame.png'));
  } finally {
    rmSync(dir, { recursive: true });
  }
}

const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const errors = [];
const watch = (p) => {
  p.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  p.on('pageerror', (e) => errors.push(String(e)));
};
// A page to read pictures in: PNGs are decoded there, as they are.
const lab = await (await browser.newContext()).newPage();
await lab.goto(url + 'manifest.webmanifest');
await lab.evaluate(() => {
  window.pixels = async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bmp = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                        { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    const c = new OffscreenCanvas(bmp.width, bmp.height).getContext('2d');
    c.drawImage(bmp, 0, 0);
    return { w: bmp.width, h: bmp.height, d: c.getImageData(0, 0, bmp.width, bmp.height).data };
  };
  // How wide the letters' edges are in a rectangle (shares of the picture) of white text on
  // black: along each row, the pixels between a dark one (luminance at most a quarter of the way
  // to white) and a light one (at least three quarters), all of them between the two, are the
  // middle half of that edge's rise, and their count is its width. The mean over every edge.
  window.edgeWidth = (p, [fx0, fy0, fx1, fy1]) => {
    const lum = (i) => (299 * p.d[i] + 587 * p.d[i + 1] + 114 * p.d[i + 2]) / 255000;
    const widths = [];
    for (let y = Math.round(fy0 * p.h); y < Math.round(fy1 * p.h); ++y) {
      let side = 0, from = 0;  // the last plateau (-1 dark, 1 light) and the column it ended at
      for (let x = Math.round(fx0 * p.w); x < Math.round(fx1 * p.w); ++x) {
        const l = lum((y * p.w + x) * 4);
        const now = l <= 0.25 ? -1 : l >= 0.75 ? 1 : 0;
        if (now === 0) continue;
        if (side !== 0 && now !== side) widths.push(x - from - 1);
        side = now;
        from = x;
      }
    }
    return { edges: widths.length, mean: widths.reduce((a, b) => a + b, 0) / widths.length };
  };
  window.upscaled = (p, k) => {
    const src = new OffscreenCanvas(p.w, p.h);
    src.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(p.d), p.w, p.h), 0, 0);
    const c = new OffscreenCanvas(p.w * k, p.h * k).getContext('2d');
    c.imageSmoothingQuality = 'low';  // bilinear, as a browser stretches a canvas
    c.drawImage(src, 0, 0, p.w * k, p.h * k);
    return { w: p.w * k, h: p.h * k, d: c.getImageData(0, 0, p.w * k, p.h * k).data };
  };
});
// How far apart two PNGs are: the pixels that differ at all, the share within 8 of 255 in every
// channel, and the most any channel differs.
const compare = (a, b) => lab.evaluate(async ([a64, b64]) => {
  const [p, q] = [await pixels(a64), await pixels(b64)];
  if (p.w !== q.w || p.h !== q.h) return { size: `${p.w}x${p.h} against ${q.w}x${q.h}` };
  let differ = 0, near = 0, worst = 0;
  for (let i = 0; i < p.d.length; i += 4) {
    const m = Math.max(Math.abs(p.d[i] - q.d[i]), Math.abs(p.d[i + 1] - q.d[i + 1]), Math.abs(p.d[i + 2] - q.d[i + 2]));
    if (m) ++differ;
    if (m <= 8) ++near;
    worst = Math.max(worst, m);
  }
  return { differ, near: near / (p.w * p.h), worst };
}, [a.toString('base64'), b.toString('base64')]);

// A page at a ratio, drawing on the GPU or (without WebGL2) in software.
async function open(ratio, gpu, { w = W, h = H, touch = true } = {}) {
  const context = await browser.newContext({ viewport: { width: w, height: h }, deviceScaleFactor: ratio,
                                             hasTouch: touch, isMobile: touch });
  if (!gpu) await context.addInitScript(NO_WEBGL2);
  const page = await context.newPage();
  watch(page);
  return { context, page };
}
async function pageFrame(query, ratio, gpu, shape) {
  const { context, page } = await open(ratio, gpu, shape);
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.stopped === '1', null, { timeout: 60000 });
  const shot = await page.screenshot();
  await context.close();
  return shot;
}

try {
  // The table: every room at every ratio, both ways; an upright desktop window on a screen of
  // ratio 2 (a laptop's) for two of them.
  const cases = ROOMS.flatMap(([what, query, args]) => RATIOS.map((r) => [what, query, args, r, [W, H], true]));
  for (const [what, query, args] of ROOMS.slice(0, 2)) cases.push([what, query, args, 2, [H, W], false]);
  for (const [what, query, args, ratio, [w, h], touch] of cases) {
    const theirs = headlessPicture(args, ratio, [w, h]);
    for (const gpu of [false, true]) {
      const ours = await pageFrame(query, ratio, gpu, { w, h, touch });
      const d = await compare(ours, theirs);
      const name = `${what} at ${w}x${h}, ratio ${ratio}, ${gpu ? 'on the GPU' : 'in software'},`;
      if (d.size) check(`${name} is the headless picture's size`, false, d.size);
      else if (gpu) check(`${name} is the headless picture within 8/255 on 99% of pixels`, d.near >= 0.99,
                          `${(100 * d.near).toFixed(2)}% within, worst ${d.worst}`);
      else check(`${name} is the headless picture`, d.differ === 0, `${d.differ} pixels differ, worst ${d.worst}`);
    }
  }

  // Sharpness: the highscores' times, white on black, at a ratio of 3 as the page draws them, and
  // as the old page showed them (the picture of a ratio of 1, stretched three times).
  const times = [0.78, 0.13, 0.88, 0.74];
  const gpuShot = await pageFrame(ROOMS[3][1], 3, true);
  const sharp = await lab.evaluate(async ([b64, r]) => edgeWidth(await pixels(b64), r), [gpuShot.toString('base64'), times]);
  const blurred = await lab.evaluate(async ([b64, r]) => edgeWidth(upscaled(await pixels(b64), 3), r),
                                     [headlessPicture(ROOMS[3][2], 1).toString('base64'), times]);
  check('at ratio 3 a letter\'s edge is about one device pixel wide', sharp.edges > 1000 && sharp.mean <= 1.5,
        `${sharp.mean.toFixed(2)} over ${sharp.edges} edges`);
  check('the old page\'s stretched picture spreads it over about three', blurred.mean >= 2.5,
        `${blurred.mean.toFixed(2)} over ${blurred.edges} edges`);

  // Taps at a ratio of 3 land on what is drawn: the hub's shop button, where the picture shows it
  // (the headless runner's button, three device pixels to each of its own), and after the window
  // is reshaped upright, where the letterboxed picture shows it.
  const hub = headlessPicture(['--frames', '30', '--seed', '3', '--room', 'rm_character'], 1);
  for (const [what, reshape] of [['the whole picture', false], ['the letterboxed picture', true]]) {
    const { context, page } = await open(3, true, { touch: false });
    await page.goto(url + '?seed=3&room=rm_character');
    await page.waitForFunction(() => document.body.dataset.room === 'rm_character', null, { timeout: 30000 });
    let at = { x: Math.round(0.8 * W), y: Math.round(0.8 * H) };
    let scale = 1, top = 0;
    if (reshape) {
      // The 844 x 390 picture stands 390 x 180 in the upright window, 332 pixels down.
      await page.setViewportSize({ width: H, height: W });
      await page.waitForTimeout(500);
      scale = H / W;
      top = 332;
      at = { x: Math.round(0.8 * H), y: Math.round(top + 0.8 * 180) };
    }
    await page.waitForTimeout(300);
    const shot = await page.screenshot();
    // The page's device pixel under the tap against the headless picture's pixel there.
    const seen = await lab.evaluate(async ([a64, b64, p, k, t]) => {
      const [ours, theirs] = [await pixels(a64), await pixels(b64)];
      const mine = (x, y) => Array.from(ours.d.slice((y * ours.w + x) * 4, (y * ours.w + x) * 4 + 3));
      const there = Array.from(theirs.d.slice((Math.round((p.y - t) / k) * theirs.w + Math.round(p.x / k)) * 4).slice(0, 3));
      const here = mine(p.x * 3, p.y * 3);
      return { same: here.every((v, i) => Math.abs(v - there[i]) <= 24), here, there,
               bars: t > 0 ? [mine(p.x * 3, 30), mine(p.x * 3, ours.h - 30)].every((c) => c.every((v) => v === 0)) : true };
    }, [shot.toString('base64'), hub.toString('base64'), at, scale, top]);
    check(`at ratio 3 the button is drawn where the tap goes on ${what}`, seen.same && seen.bars,
          `${seen.here} against ${seen.there}, bars black: ${seen.bars}`);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.waitForTimeout(120);
    await page.mouse.up();
    const reached = await page.waitForFunction(() => document.body.dataset.room === 'rm_shop', null, { timeout: 5000 })
        .then(() => true, () => false);
    check(`at ratio 3 a tap on ${what} reaches the button`, reached);
    await context.close();
  }

  // A context lost mid-run and restored: the run goes on, drawn in software meanwhile, and on the
  // GPU again once the context is back.
  {
    const { context, page } = await open(3, true);
    await page.goto(url + '?seed=7&room=testlevel&bot=1');
    await page.waitForFunction(() => document.body.dataset.room === 'testlevel', null, { timeout: 30000 });
    await page.waitForTimeout(1500);
    const steps = () => page.evaluate(() => Module.wd.frames.reduce((n, f) => n + f[2], 0));
    const soft = () => page.evaluate(() => {
      const c = document.getElementById('game-soft');
      return !!c && !c.hidden;
    });
    const before = await page.screenshot();
    const stepsBefore = await steps();
    await page.evaluate(() => {
      window.loss = document.getElementById('game').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loss.loseContext();
    });
    await page.waitForTimeout(1500);
    const lost = await page.screenshot();
    const stepsLost = await steps();
    check('with the context lost the page draws in software', await soft());
    check('with the context lost the run goes on', stepsLost > stepsBefore + 30 &&
          await page.evaluate(() => document.body.dataset.room) === 'testlevel', `${stepsBefore} -> ${stepsLost}`);
    check('with the context lost the run is drawn', (await compare(lost, before)).differ > 1000);
    await page.evaluate(() => window.loss.restoreContext());
    const back = await page.waitForFunction(() => {
      const c = document.getElementById('game-soft');
      return c && c.hidden;
    }, null, { timeout: 10000 }).then(() => true, () => false);
    check('with the context restored the page draws on the GPU again', back);
    await page.waitForTimeout(1000);
    const again = await page.screenshot();
    check('with the context restored the run goes on and is drawn', (await compare(again, lost)).differ > 1000 &&
          await steps() > stepsLost + 30);
    await context.close();
  }
  check('the console holds no error', errors.length === 0, errors.join(' | '));
} finally {
  await browser.close();
  server.kill();
}
close('pictures');
