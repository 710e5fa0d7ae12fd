// What the page's tests and benchmarks share: a phone in landscape, its touches, a slow phone's
// CPU, waiting on what the page's async answers resolve to, the hat a seed's shop gives away, the
// save as the game holds it and as a test plants it, a site stamped anew from the build's plain
// files, what the screen shows, and the ok/FAIL lines.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const W = 844, H = 390;
export const PHONE = { viewport: { width: W, height: H }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
// This seed's shop, rolled at boot before any input, offers this hat for nothing in its first
// place; a new game has no hats.
export const FREE_HAT_SEED = 9;
export const FREE_HAT = 20;

// What the screen shows, as the compositor has it (the canvas may be WebGL2's, whose pixels a
// 2D context cannot read), decoded in the page into window.shown: {w, h, d (RGBA bytes)}.
export async function showScreen(page) {
  const png = (await page.screenshot()).toString('base64');
  await page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bmp = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                        { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    const c = new OffscreenCanvas(bmp.width, bmp.height).getContext('2d');
    c.drawImage(bmp, 0, 0);
    window.shown = { w: bmp.width, h: bmp.height, d: c.getImageData(0, 0, bmp.width, bmp.height).data };
  }, png);
}

// A finger down and, a little later, up, at a share of the view: buttons act on a release that
// follows a press. It returns `after` ms after the release.
export async function tap(page, fx, fy, after = 120) {
  const { width, height } = page.viewportSize();
  const cdp = await page.context().newCDPSession(page);
  const point = { x: Math.round(fx * width), y: Math.round(fy * height) };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  if (after > 0) await page.waitForTimeout(after);
  await cdp.detach();
}

// The CPU slowed down `rate` times, as a cheap phone's, for this page and its reloads.
export async function slowDown(page, rate = 4) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
}

// Whether `fn` gives a truthy value in the page within `timeout` ms, asked every 250 ms. Unlike
// waitForFunction, which takes the promise an async function returns for a truthy answer, it
// waits on what that promise resolves to.
export async function until(page, fn, arg = null, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(fn, arg).catch(() => false)) return true;
    if (Date.now() > end) return false;
    await page.waitForTimeout(250);
  }
}

// Whether the game holds the hat: its state as it wrote it at its room's start, read from its
// save or not.
export const holdsHat = (page, id = FREE_HAT) => page.evaluate((hat) => {
  try {
    return new RegExp('^itemid=' + hat + '$', 'm').test(FS.readFile('/save/Save.ini', { encoding: 'utf8' }));
  } catch { return false; }
}, id);

// Save.ini as the game holds it, '' when there is none.
export const savedIni = (page) => page.evaluate(() => {
  try { return FS.readFile('/save/Save.ini', { encoding: 'utf8' }); } catch { return ''; }
});
// A key's value in a Save.ini's section, null when it is not there.
export function iniValue(ini, section, key) {
  const part = ini.split(/^\[/m).find((s) => s.startsWith(section + ']')) || '';
  const m = new RegExp('^' + key + '=(.*)$', 'm').exec(part);
  return m ? m[1] : null;
}
// The hats a Save.ini's inventory holds.
export const hatsIn = (ini) => ini.split(/^\[/m).filter((s) => /^items\d+\]/.test(s))
    .map((s) => Number((/^itemid=(.*)$/m.exec(s) || [])[1] || 0)).filter((id) => id !== 0);

// Stores `ini` as the site's save (or another file of the save folder) before the game is
// opened, from a page of the site that is not the game's, as the game's file system keeps a file
// in IndexedDB.
export async function plantSave(context, url, ini, file = 'Save.ini') {
  const page = await context.newPage();
  await page.goto(url + 'manifest.webmanifest');
  await page.evaluate(([text, file]) => new Promise((done, failed) => {
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onerror = () => failed(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(text) },
                                      '/save/' + file);
      tx.oncomplete = () => {
        open.result.close();
        done();
      };
    };
  }), [ini, file]);
  await page.close();
}

// The page's folder made from a copy of the build's plain files (build/web/unstamped), which a
// test may change and stamp again, as a newer build would be served.
export function stampedSite(unstamped, name) {
  const work = mkdtempSync(join(tmpdir(), name + '-'));
  const input = join(work, 'in'), site = join(work, 'site');
  cpSync(unstamped, input, { recursive: true });
  const script = fileURLToPath(new URL('../../app/web/stamp.mjs', import.meta.url));
  const stamp = () => execFileSync('node', [script, input, site], { stdio: 'ignore' });
  stamp();
  return { input, site, stamp, remove: () => rmSync(work, { recursive: true, force: true }) };
}

// The ok/FAIL lines and the closing count.
export function checks() {
  let passed = 0, failed = 0;
  return {
    check(what, ok, detail = '') {
      if (ok) {
        passed++;
        console.log('ok   ' + what);
      } else {
        failed++;
        console.log('FAIL ' + what + (detail ? ': ' + detail : ''));
      }
      return ok;
    },
    close(name) {
      console.log(`${name}: ${passed} passed, ${failed} failed`);
      process.exit(failed ? 1 : 0);
    },
  };
}
