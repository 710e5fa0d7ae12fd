// Returning visits to the web page, as a phone in landscape (844x390) in Debian's chromium: how
// often a visit with nothing in the browser's cache finds the player's progress, at 1x and with
// the CPU slowed down 4x, over a network with 100 ms of latency; the first title frame on such a
// cold visit and on one served from the service worker's cache; and the bytes the server sent on
// a first visit at pixel ratios 3 and 1 and on an update (a newer page script and program script: a newer wasm would add
// its own packed size).
//
// usage: node bench/web_visits.mjs UNSTAMPED_DIR [LOADS]   (bench/web.sh builds it first)
import { appendFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../tests/web/serve.mjs';
import { FREE_HAT_SEED as SEED, H, PHONE, holdsHat, stampedSite, tap } from '../tests/web/phone.mjs';
const { chromium } = await import(new URL('../tests/web/node_modules/playwright-core/index.mjs', import.meta.url));
const unstamped = process.argv[2];
const loads = Number(process.argv[3] || 10);
if (!unstamped) {
  console.error('usage: node bench/web_visits.mjs UNSTAMPED_DIR [LOADS]');
  process.exit(2);
}
const { input, site, stamp, remove } = stampedSite(unstamped, 'wd-bench-visits');
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};

let sent = 0;
const { server, url } = await serve(site, 0, (path, bytes) => { sent += bytes; });
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const inTitle = (page) => page.waitForFunction(() => document.body.dataset.room === 'rm_menu', null, { timeout: 90000 });
const firstTitleMs = (page) => page.evaluate(() => performance.getEntriesByName('wd-first-title-frame')[0].startTime);
async function conditions(page, rate, { cold = true } = {}) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  if (cold) {
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  }
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 100, downloadThroughput: -1, uploadThroughput: -1 });
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  return { cdp, bytes: () => bytes };
}

try {
  // A first visit on a phone of pixel ratio 3: its art is the densest.
  {
    const dense = await browser.newContext({ ...PHONE, deviceScaleFactor: 3 });
    const page = await dense.newPage();
    sent = 0;
    const wire = await conditions(page, 1, { cold: false });
    await page.goto(url + '?seed=3');
    await inTitle(page);
    await page.waitForTimeout(3000);
    console.log(`first visit at ratio 3: ${(wire.bytes() / 1e6).toFixed(2)} MB over the wire to the page, ` +
                `${(sent / 1e6).toFixed(2)} MB sent by the server in all (the service worker's included)`);
    await dense.close();
  }
  // A first visit at ratio 1: what comes over the wire, then the progress put in place.
  const context = await browser.newContext(PHONE);
  const first = await context.newPage();
  sent = 0;
  const wire = await conditions(first, 1, { cold: false });  // a new browser profile: nothing cached yet
  await first.goto(url + '?seed=3');
  await inTitle(first);
  await first.waitForTimeout(3000);  // the service worker, where there is one, fills its cache
  console.log(`first visit at ratio 1: ${(wire.bytes() / 1e6).toFixed(2)} MB over the wire to the page, ` +
              `${(sent / 1e6).toFixed(2)} MB sent by the server in all (the service worker's included)`);
  // Progress of the player's own: this seed's shop gives its first hat away.
  await first.goto(url + '?seed=' + SEED + '&room=rm_shop');
  await first.waitForFunction(() => document.body.dataset.room === 'rm_shop', null, { timeout: 30000 });
  await first.waitForTimeout(500);
  await tap(first, 0.15, 0.4 + 15 / H);
  await first.waitForTimeout(500);
  await tap(first, 0.8, 0.86);
  await first.waitForFunction(() => document.body.dataset.room === 'rm_character', null, { timeout: 10000 });
  await first.waitForTimeout(1000);
  await first.close();

  for (const rate of [1, 4]) {
    let kept = 0;
    const titles = [];
    for (let i = 0; i < loads; ++i) {
      const page = await context.newPage();
      await conditions(page, rate);
      await page.goto(url + '?seed=3');
      await inTitle(page);
      titles.push(await firstTitleMs(page));
      if (await holdsHat(page)) ++kept;
      await page.close();
    }
    console.log(`cold returning visits at ${rate}x: progress kept in ${kept} of ${loads}; ` +
                `first title frame median ${median(titles).toFixed(0)} ms`);
  }
  for (const rate of [1, 4]) {
    const titles = [];
    for (let i = 0; i < Math.min(loads, 5); ++i) {
      const page = await context.newPage();
      await conditions(page, rate, { cold: false });
      await page.goto(url + '?seed=3');
      await inTitle(page);
      titles.push(await firstTitleMs(page));
      await page.close();
    }
    const sw = await context.serviceWorkers().length;
    console.log(`warm visits at ${rate}x (${sw ? "from the service worker's cache" : 'no service worker'}): ` +
                `first title frame median ${median(titles).toFixed(0)} ms`);
  }
  // An update: a newer build at the same address, found at one load and run by the next.
  appendFileSync(join(input, 'page.js'), '\n// a newer build\n');
  appendFileSync(join(input, 'whisker-dash.js'), '\n// a newer build\n');
  stamp();
  sent = 0;
  let runs = '';
  for (let i = 0; i < 2; ++i) {
    const page = await context.newPage();
    await page.goto(url + '?seed=3');
    await inTitle(page);
    await page.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return r && !r.installing && !r.waiting;
    }, null, { timeout: 30000 }).catch(() => {});
    await page.waitForTimeout(4000);
    runs = await page.evaluate(() => document.documentElement.dataset.build);
    await page.close();
  }
  console.log(`update: ${(sent / 1e3).toFixed(0)} kB sent by the server over the two loads that found and ran it ` +
              `(build ${runs})`);
  await context.close();
} finally {
  await browser.close();
  server.kill();
  remove();
}
