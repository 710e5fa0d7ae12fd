// What the page's tests and benchmarks share: a phone in landscape, its touches, waiting on what
// the page's async answers resolve to, the hat a seed's shop gives away, a site stamped anew from
// the build's plain files, and the ok/FAIL lines.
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

// A finger down and, a little later, up, at a share of the view: buttons act on a release that
// follows a press.
export async function tap(page, fx, fy) {
  const { width, height } = page.viewportSize();
  const cdp = await page.context().newCDPSession(page);
  const point = { x: Math.round(fx * width), y: Math.round(fy * height) };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(120);
  await cdp.detach();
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
