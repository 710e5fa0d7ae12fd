// The page across visits, in Debian's chromium, headless, as a phone in landscape: what the player
// has is never lost. A hat bought in the shop is there on every return with nothing in the
// browser's cache, 100 ms of network latency and the CPU slowed down 4x; it is there after the
// page was closed in the shop, and after it was reloaded or closed, or the browser quit, at once;
// a case comes back with its coins or its prize, never neither and never both; a save that cannot
// be read is left as it was, and without localStorage IndexedDB keeps the save; after one visit
// the game loads and plays with the server gone; a newer build served at the same address takes
// over whole at the next load and keeps the save, and one whose page the server does not hand out
// yet waits, whole, until it does; a second tab waits while the first holds the save and takes
// over once it is closed; a browser without WebAssembly SIMD plays the build without it, and one
// without WebAssembly is told so.
//
// usage: node visits_test.mjs UNSTAMPED_DIR   (scripts/web.sh build makes build/web/unstamped)
import { appendFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { FREE_HAT, FREE_HAT_SEED as SEED, H, PHONE as phone, W, checks, hatsIn, holdsHat, iniValue, plantSave, savedIni,
         slowDown, stampedSite, tap, until } from './phone.mjs';
import { chromium } from 'playwright-core';

const unstamped = process.argv[2];
if (!unstamped) {
  console.error('usage: node visits_test.mjs UNSTAMPED_DIR');
  process.exit(2);
}
const COLD_LOADS = 5;
const LEAVE_TRIES = 6;
const CHROMIUM = { executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] };
// The shop's offers at 844x390: the first hat's and the Hot Chest's (50 coins), as the shop
// places them.
const FIRST_OFFER = [0.15, 0.4 + 15 / H];
const HOT_CHEST = [(0.15 * W + 3 * 128) / W, 0.4 + 15 / H];
const { check, close } = checks();
const { input, site, stamp, remove } = stampedSite(unstamped, 'wd-visits');

let { server, url } = await serve(site);
const browser = await chromium.launch(CHROMIUM);
const errors = [];

async function open(context, query = '?seed=' + SEED) {
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (query !== null) await page.goto(url + query);
  return page;
}
const inRoom = (page, name, timeout = 30000) =>
  page.waitForFunction((n) => document.body.dataset.room === n, name, { timeout }).then(() => true, () => false);
const booted = (page) => page.waitForFunction(() => !!document.body.dataset.room, null, { timeout: 90000 })
    .then(() => true, () => false);
const room = (page) => page.evaluate(() => document.body.dataset.room || '');
const build = (page) => page.evaluate(() => document.documentElement.dataset.build);
// The service worker holds the build this page runs, whole.
const offlineReady = (page) => until(page, async () => {
  const version = JSON.parse(document.getElementById('program').textContent).version;
  if (!navigator.serviceWorker.controller) return false;
  const cache = await caches.open('whisker-dash-' + version);
  return (await cache.keys()).length >= 8;
});

// The page asks for a newer service worker as it starts, and the browser looks in its own time,
// late on a busy machine: the test asks as well, and waits until the browser is done with what it
// found: with `installs`, until the build the server's service worker names is in whole, after
// which the next load is that build.
async function lookForNewer(page, installs = true) {
  await page.evaluate(async () => {
    await (await navigator.serviceWorker.getRegistration()).update().catch(() => {});
  });
  await until(page, async (installs) => {
    const r = await navigator.serviceWorker.getRegistration();
    if (!r || r.installing || r.waiting) return false;
    if (!installs) return true;
    const served = /"version":"([0-9a-f]+)"/.exec(await (await fetch('sw.js', { cache: 'no-store' })).text());
    return !!served && await caches.has('whisker-dash-' + served[1]);
  }, installs, 60000);
}

// Loads in `context` until one runs another build than `from`, two at most: that page, left
// open (null when none did), and the builds seen.
async function loadsUntilBuild(context, from) {
  const seen = [];
  for (let i = 0; i < 2; ++i) {
    const page = await open(context);
    const ok = await inRoom(page, 'rm_menu');
    const now = await build(page);
    seen.push(now);
    if (ok && now !== from) return { page, seen };
    await lookForNewer(page);
    await page.close();
  }
  const page = await open(context);
  console.log('     the service worker then: ' + await page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return JSON.stringify({ active: r && r.active && r.active.state, waiting: !!(r && r.waiting),
                            installing: !!(r && r.installing), caches: await caches.keys() });
  }));
  await page.close();
  return { page: null, seen };
}

// Every file of a build is named by its contents: whether the style the page runs holds `mark`,
// and what it loaded that is not its own build's.
const wholeBuild = (page, mark) => page.evaluate(async (mark) => {
  const program = JSON.parse(document.getElementById('program').textContent);
  const css = document.querySelector('link[rel=stylesheet]').href;
  const named = [...document.querySelectorAll('link[href], script[src]')].map((e) => e.href || e.src);
  const art = Object.values(program.art).flatMap((a) => Object.values(a));
  const own = new Set([...named, ...Object.values(program.simd), ...Object.values(program.plain), ...art]
                          .map((n) => new URL(n, location.href).href));
  const loaded = performance.getEntriesByType('resource').map((e) => e.name)
      .filter((n) => /\.[0-9a-f]{12}\.[a-z]+$/.test(n));
  return { marked: (await (await fetch(css)).text()).includes(mark), strays: loaded.filter((n) => !own.has(n)) };
}, mark);

try {
  const context = await browser.newContext(phone);

  // The hat is bought and the page closed at once, in the shop: leaving the page saves.
  const first = await open(context, '?seed=' + SEED + '&room=rm_shop');
  check('the shop opens', await inRoom(first, 'rm_shop'), 'room ' + await room(first));
  await first.waitForTimeout(500);
  await tap(first, 0.15, 0.4 + 15 / H);
  await first.waitForTimeout(300);
  check('the service worker keeps the build after one visit', await offlineReady(first));
  await first.close({ runBeforeUnload: true });
  const back = await open(context);
  check('a hat bought just before the page closed is there on return',
        await inRoom(back, 'rm_menu') && await holdsHat(back));
  await back.close();

  // The page left soon after a hat is bought, on a slow phone: reloaded, closed, or closed with
  // the browser quit at once, 300 ms after the tap's release; and reloaded the moment the game
  // has written the hat into its file, while that write is on its way to IndexedDB. Each try is a
  // new player, in a browser profile of its own.
  const reload = async (page) => {
    await page.reload();
    return page;
  };
  const close = async (page, context) => {
    await page.close({ runBeforeUnload: true });
    return open(context);
  };
  const quit = async (page, context, relaunch) => {
    await page.close({ runBeforeUnload: true });
    await context.close();
    return open(await relaunch());
  };
  const written = (page) => page.waitForFunction(
      (hat) => new RegExp('^itemid=' + hat + '$', 'm').test(FS.readFile('/save/Save.ini', { encoding: 'utf8' })),
      FREE_HAT, { timeout: 30000, polling: 'raf' });
  const leavings = [
    ['reloaded 300 ms after', (page) => page.waitForTimeout(300), reload],
    ['closed 300 ms after', (page) => page.waitForTimeout(300), close],
    ['closed with the browser quit 300 ms after', (page) => page.waitForTimeout(300), quit],
    ['reloaded the moment it is written', written, reload],
  ];
  for (const [how, settle, leave] of leavings) {
    let kept = 0;
    for (let i = 0; i < LEAVE_TRIES; ++i) {
      const profile = mkdtempSync(join(tmpdir(), 'wd-profile-'));
      const launch = () => chromium.launchPersistentContext(profile, { ...CHROMIUM, ...phone });
      let context = await launch();
      const page = await open(context, null);
      await slowDown(page);
      await page.goto(url + '?seed=' + SEED + '&room=rm_shop');
      if (await inRoom(page, 'rm_shop', 90000)) {
        await page.waitForTimeout(500);
        await tap(page, ...FIRST_OFFER, 0);
        await settle(page);
        const next = await leave(page, context, async () => (context = await launch()));
        if (await booted(next) && await holdsHat(next)) ++kept;
      }
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
    check(`a hat bought, the page ${how}, is kept at 4x`, kept === LEAVE_TRIES,
          `${kept} of ${LEAVE_TRIES}`);
  }

  // A case paid for and the page reloaded during its roll, or just after its prize is shown: the
  // next load has the coins or the prize, never neither and never both. (The same tap brings the
  // prize in the second case: the first did buy the case.)
  for (const [when, settled, expected] of [
    ['during its roll', (page) => page.waitForTimeout(1000), { cash: '1000', hats: 0 }],
    ['just after its prize is shown',
     (page) => page.waitForFunction(() => /^itemid=[1-9]/m.test(FS.readFile('/save/Save.ini', { encoding: 'utf8' })),
                                    null, { timeout: 30000, polling: 'raf' }), { cash: '950', hats: 1 }],
  ]) {
    const c = await browser.newContext(phone);
    await plantSave(c, url, '[money]\ncash=1000\n');
    const page = await open(c, null);
    await slowDown(page);
    await page.goto(url + '?seed=' + SEED + '&room=rm_shop');
    let found = 'no shop';
    if (await inRoom(page, 'rm_shop', 90000)) {
      await page.waitForTimeout(500);
      await tap(page, ...HOT_CHEST);
      await settled(page);
      await page.reload();
      found = await inRoom(page, 'rm_shop', 90000) ? await savedIni(page) : 'no shop after the reload';
    }
    const got = { cash: iniValue(found, 'money', 'cash'), hats: hatsIn(found).length };
    check(`a case reloaded ${when} comes back with ${expected.hats ? 'its prize' : 'its coins'}`,
          got.cash === expected.cash && got.hats === expected.hats, JSON.stringify(got));
    await c.close();
  }

  // Returning with nothing cached, the service worker bypassed, a slow network and a slow CPU.
  let kept = 0;
  for (let i = 0; i < COLD_LOADS; ++i) {
    const page = await open(context, null);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 100, downloadThroughput: -1, uploadThroughput: -1 });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url + '?seed=' + SEED);
    if (await inRoom(page, 'rm_menu', 90000) && await holdsHat(page)) ++kept;
    await page.close();
  }
  check('every cold return at 4x finds the hat', kept === COLD_LOADS, `${kept} of ${COLD_LOADS}`);

  // Two tabs: the second waits and says why; it plays once the first is closed.
  const one = await open(context);
  check('the first tab plays', await inRoom(one, 'rm_menu'));
  const two = await open(context);
  const waits = await two.waitForFunction(() => document.body.dataset.waiting === 'tab', null, { timeout: 30000 })
      .then(() => true, () => false);
  const said = await two.evaluate(() => document.getElementById('status').textContent);
  check('a second tab says the game is open in another', waits && /open in another tab/.test(said), said);
  await two.waitForTimeout(2000);
  check('the second tab does not play meanwhile', await room(two) === '', 'room ' + await room(two));
  await one.close();
  check('the second tab takes over once the first is closed', await inRoom(two, 'rm_menu') && await holdsHat(two));
  const version = await build(two);
  await two.close();

  // Offline: the server is gone, the service worker serves the game, which plays.
  server.kill();
  const offline = await open(context);
  check('with no server the game loads from the service worker', await inRoom(offline, 'rm_menu'),
        'room ' + await room(offline));
  await offline.waitForTimeout(500);
  await tap(offline, 0.5, 0.6);
  check('and plays', await inRoom(offline, 'testlevel', 10000), 'room ' + await room(offline));
  check('and keeps the hat', await holdsHat(offline));
  await offline.close();

  // A newer build at the same address: the load after it is found runs it whole.
  appendFileSync(join(input, 'page.css'), '\n/* a newer build */\n');
  stamp();
  ({ server, url } = await serve(site, Number(new URL(url).port)));
  const newer = await loadsUntilBuild(context, version);
  check('a newer build takes over within two loads', newer.page !== null, `${version} then ${newer.seen.join(', ')}`);
  const newerVersion = newer.seen.at(-1);
  if (newer.page) {
    const whole = await wholeBuild(newer.page, 'a newer build');
    check('the newer build is whole: its style and nothing of the old one', whole.marked && !whole.strays.length,
          JSON.stringify(whole));
    check('the newer build keeps the save', await holdsHat(newer.page));
    await newer.page.close();
  }

  // A deploy half done: the service worker of the build after is up, but the server still hands
  // out the page before it. The loads stay on the build they have, whole, and fetch nothing of the
  // next, until its page is there; then the next load runs it whole.
  const pageFiles = ['index.html', 'index.html.gz', 'index.html.br'];
  const readPages = () => pageFiles.map((name) => [name, readFileSync(join(site, name))]);
  const writePages = (pages) => { for (const [name, bytes] of pages) writeFileSync(join(site, name), bytes); };
  const shownPages = readPages();
  appendFileSync(join(input, 'page.css'), '\n/* the build after */\n');
  stamp();
  const afterPages = readPages();
  const afterVersion = JSON.parse(/id="program">([^<]*)</.exec(String(afterPages[0][1]))[1]).version;
  writePages(shownPages);
  const stayed = [];
  for (let i = 0; i < 3; ++i) {
    const page = await open(context);
    const ok = await inRoom(page, 'rm_menu');
    const whole = await wholeBuild(page, 'a newer build');
    await lookForNewer(page, false);
    const fetched = await page.evaluate((v) => caches.has('whisker-dash-' + v), afterVersion);
    stayed.push({ ok, build: await build(page), whole: whole.marked && !whole.strays.length, fetched });
    await page.close();
  }
  check('while the page served is the build before, the loads stay on the build they have, whole',
        stayed.every((s) => s.ok && s.build === newerVersion && s.whole && !s.fetched), JSON.stringify(stayed));
  writePages(afterPages);
  const buildAfter = await loadsUntilBuild(context, newerVersion);
  check('once its page is there, the build after takes over within two loads', buildAfter.page !== null,
        `${newerVersion} then ${buildAfter.seen.join(', ')}`);
  if (buildAfter.page) {
    const whole = await wholeBuild(buildAfter.page, 'the build after');
    check('and it is whole', whole.marked && !whole.strays.length, JSON.stringify(whole));
    await buildAfter.page.close();
  }
  await context.close();

  // Without WebAssembly SIMD: the build without it, which plays.
  const noSimd = await browser.newContext(phone);
  await noSimd.addInitScript(() => {
    const validate = WebAssembly.validate;
    WebAssembly.validate = (bytes) => (new Uint8Array(bytes.buffer || bytes).includes(253) ? false : validate(bytes));
  });
  const plain = await open(noSimd);
  check('without SIMD the page takes the build without it', / plain$/.test(await build(plain) || ''),
        await build(plain));
  check('and it plays', await inRoom(plain, 'rm_menu'));
  await noSimd.close();

  // A save that is there but cannot be read, in IndexedDB or in its copy in localStorage: the
  // player is told, and neither is ever written over.
  const record = () => new Promise((done) => {
    const open = indexedDB.open('/save');
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/Save.ini');
      get.onsuccess = () => done(JSON.stringify([get.result, localStorage.getItem('whisker-dash-save:Save.ini')]));
    };
  });
  for (const [where, damage] of [
    ['IndexedDB', () => new Promise((done) => {
      const open = indexedDB.open('/save');
      open.onsuccess = () => {
        const tx = open.result.transaction('FILE_DATA', 'readwrite');
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: 42 }, '/save/Save.ini');
        tx.oncomplete = done;
      };
    })],
    ['localStorage', () => localStorage.setItem('whisker-dash-save:Save.ini', '{"generation":7,"bytes":')],
  ]) {
    const damaged = await browser.newContext(phone);
    const before = await open(damaged);
    check(`a new visitor plays (${where})`, await inRoom(before, 'rm_menu'));
    await before.close();
    // Damaged while no game runs (a running one saves as it closes), from a page of the same site.
    const other = await damaged.newPage();
    await other.goto(url + 'manifest.webmanifest');
    await other.evaluate(damage);
    const stored = await other.evaluate(record);
    await other.close();
    const after = await open(damaged);
    const toldUnread = await after.waitForFunction(() => !document.getElementById('notice').hidden, null,
                                                   { timeout: 30000 }).then(() => true, () => false);
    const words = await after.evaluate(() => document.getElementById('notice').textContent);
    check(`a save in ${where} that cannot be read is said on the page`, toldUnread && /could not be read/.test(words),
          words);
    check('and the game plays on', await inRoom(after, 'rm_menu'));
    await tap(after, 0.5, 0.6);
    await inRoom(after, 'testlevel', 10000);
    await after.waitForTimeout(1000);
    check('and the save is left as it was, in both', await after.evaluate(record) === stored);
    await after.close();
    await damaged.close();
  }

  // Without localStorage, or with no room left in it, IndexedDB keeps the save alone; and a copy
  // in localStorage that fell behind IndexedDB's (no room for the newest) is never taken over it.
  for (const [what, init] of [
    ['refused', () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('refused', 'SecurityError'); },
    })],
    ['full', () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; }],
  ]) {
    const c = await browser.newContext(phone);
    const first = await open(c);
    await inRoom(first, 'rm_menu');
    await first.close();
    const without = await open(c, null);
    await without.addInitScript(init);
    await without.goto(url + '?seed=' + SEED + '&room=rm_shop');
    await inRoom(without, 'rm_shop');
    await without.waitForTimeout(500);
    await tap(without, ...FIRST_OFFER);
    await without.waitForTimeout(1000);
    await without.close({ runBeforeUnload: true });
    const back = await open(c);
    check(`with localStorage ${what}, the hat is kept`, await inRoom(back, 'rm_menu') && await holdsHat(back));
    await c.close();
  }

  // Without WebAssembly: the page says so in words.
  const noWasm = await browser.newContext(phone);
  await noWasm.addInitScript(() => { delete window.WebAssembly; });
  const bare = await noWasm.newPage();
  await bare.goto(url + '?seed=' + SEED);
  const told = await bare.evaluate(() => document.getElementById('status').textContent);
  check('without WebAssembly the page says so', /no WebAssembly/.test(told), told);
  await noWasm.close();

  check('the console holds no error', errors.length === 0, errors.join(' | '));
} finally {
  await browser.close();
  server.kill();
  remove();
}
close('visits');
