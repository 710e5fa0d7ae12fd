// The world table from the page, in Debian's chromium, headless, as a phone in landscape, against
// a world server this test starts on loopback (the page's setting, its <meta>, names it): with
// the switch on (World.ini beside the save, in IndexedDB) the page asks for seeds, a run played
// by touch is sent through fetch, replayed and kept by the server (201), which lists it under the
// player's name. Offline, with the server stopped, the next run waits in the queue beside the save
// in IndexedDB, through a reload, and goes once the server answers again: the table then lists
// both runs. The switch off, nothing is asked.
//
// usage: node world_test.mjs UNSTAMPED_DIR SERVER_BINARY ASSETS_DIR [SHOT_DIR]
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { PHONE, checks, iniValue, plantSave, savedIni, stampedSite, tap, until } from './phone.mjs';
import { chromium } from 'playwright-core';

const [unstamped, serverBinary, assets, shots] = process.argv.slice(2);
if (!unstamped || !serverBinary || !assets) {
  console.error('usage: node world_test.mjs UNSTAMPED_DIR SERVER_BINARY ASSETS_DIR [SHOT_DIR]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });
const NAME = 'Pia Page';
const { check, close } = checks();
const work = mkdtempSync(join(tmpdir(), 'wd-world-page-'));

// The world server on the test's own database, on `port` (0: one the system picks); resolves to
// { process, port } once it listens.
function startServer(port = 0) {
  return new Promise((resolve, reject) => {
    const args = ['--listen', '127.0.0.1:' + port, '--database', join(work, 'world.db'), '--assets', assets,
                  '--workers', '2'];
    const p = spawn(serverBinary, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    p.stdout.on('data', (d) => {
      const m = /127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve({ process: p, port: Number(m[1]) });
    });
    p.on('exit', (code) => reject(new Error('the world server stopped (' + code + ')')));
  });
}
const stopServer = (s) => new Promise((done) => {
  if (s.process.exitCode !== null || s.process.signalCode !== null) return done();
  s.process.removeAllListeners('exit');
  s.process.on('exit', done);
  s.process.kill('SIGTERM');
});

let world = await startServer();
const top = async () => (await fetch(`http://127.0.0.1:${world.port}/api/top?n=5`)).json();
// A site of the test's own whose page names this server as its world table.
const { input, site, stamp, remove } = stampedSite(unstamped, 'wd-world');
const page_html = join(input, 'index.html');
writeFileSync(page_html, readFileSync(page_html, 'utf8')
  .replace(/(<meta name="world-table" content=")[^"]*/, `$1http://127.0.0.1:${world.port}`));
stamp();
const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const errors = [];
const asked = [];
try {
  const context = await browser.newContext(PHONE);
  await plantSave(context, url, `[world]\non=1\nname="${NAME}"\n`, 'World.ini');
  const page = await context.newPage();
  page.on('console', (m) => {
    // A request to a server that is not there is the browser's own line; the game says nothing.
    if (m.type() === 'error' && !/ERR_CONNECTION_REFUSED|Failed to fetch/.test(m.text())) errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => { if (r.url().includes('/api/')) asked.push(r.method() + ' ' + new URL(r.url()).pathname); });
  const shot = async (name) => { if (shots) await page.screenshot({ path: join(shots, name + '.png') }); };
  const file = (name) => page.evaluate((n) => {
    try { return FS.readFile('/save/' + n, { encoding: 'utf8' }); } catch { return null; }
  }, name);
  // What IndexedDB holds of a file of the save folder: what a reload finds.
  const stored = (name) => page.evaluate((n) => new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/' + n);
      get.onsuccess = () => {
        open.result.close();
        resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
      };
      get.onerror = () => resolve(null);
    };
  }), name);
  const inRoom = (name) => page.waitForFunction((n) => document.body.dataset.room === n, name, { timeout: 30000 })
      .then(() => true, () => false);
  const seeds = async () => ((iniValue(await file('World.ini') || '', 'world', 'seeds') || '""').match(/\d+/g) || [])
      .length;
  const queued = async () => ((await file('WorldQueue.jsonl')) ?? '').split('\n').filter(Boolean).length;
  // A run played by touch: held to start, a few jumps, then left to meet what comes; whether
  // `over` says it has ended within a minute.
  async function playRun(over) {
    await page.waitForTimeout(400);
    await tap(page, 0.5, 0.5, 1500);
    for (let i = 0; i < 4; ++i) await tap(page, 0.5, 0.5, 700);
    for (const end = Date.now() + 60000; Date.now() < end; await page.waitForTimeout(250))
      if (await over()) return true;
    return false;
  }

  await page.clock.install();
  await page.goto(url + '?seed=3');
  check('the page boots into the title with the switch on', await inRoom('rm_menu'));
  check('the page asks the server for seeds', await until(page, () => {
    try { return /seeds="\d+( \d+){4}"/.test(FS.readFile('/save/World.ini', { encoding: 'utf8' })); } catch { return false; }
  }), await file('World.ini'));
  await tap(page, 0.5, 0.6);
  check('a tap leaves the title for the run', await inRoom('testlevel'));
  // Its end writes its record into the queue beside the save, which the server's answer may
  // empty again at once: the file is there from then on.
  check('the run is played and its record queued', await playRun(async () => (await file('WorldQueue.jsonl')) !== null));
  check('the server keeps the run and the queue empties', await until(page, () => {
    try { return FS.readFile('/save/WorldQueue.jsonl', { encoding: 'utf8' }) === ''; } catch { return false; }
  }, null, 60000));
  await page.waitForTimeout(1500);
  await shot('results-world-rank');
  const best = Number(iniValue(await savedIni(page), 'points', 'best'));
  const rows = await top();
  check('the world table lists the run under the name', rows.length === 1 && rows[0].name === NAME &&
        rows[0].points === best && rows[0].rank === 1, JSON.stringify(rows));
  check('the run went as a POST to /api/runs', asked.includes('POST /api/runs'), asked.join(', '));

  // Offline: the retry's run waits in the queue, in IndexedDB too, through a reload.
  await stopServer(world);
  const held = await seeds();
  await tap(page, 0.5, 0.8);
  check('the retry starts a run', await inRoom('testlevel'));
  check('offline, the run is queued', await playRun(async () => (await queued()) === 1));
  await page.waitForTimeout(2000);
  await shot('results-world-offline');
  check('it waits in IndexedDB beside the save', ((await stored('WorldQueue.jsonl')) || '').includes(`"name":"${NAME}"`));
  check('its seed left the hand', (await seeds()) === held - 1, `${await seeds()} of ${held}`);
  await page.reload();
  check('the reloaded page boots', await inRoom('rm_menu'));
  check('the run still waits', (await queued()) === 1);
  world = await startServer(world.port);
  // The page tries again after a pause that grows while the server was away: its clock is run
  // ahead through it.
  let sent = false;
  for (let s = 0; s < 120 && !sent; ++s) {
    sent = (await file('WorldQueue.jsonl')) === '';
    if (!sent) await page.clock.runFor(1000);
  }
  check('with the server back the queued run is sent and kept', sent);
  check('the world table lists both runs', (await top()).length === 2, JSON.stringify(await top()));
  check('the console holds no error', errors.length === 0, errors.join(' | '));
  await context.close();

  // The switch off (no World.ini), nothing goes to the world table.
  const quiet = await browser.newContext(PHONE);
  const before = asked.length;
  const p = await quiet.newPage();
  p.on('request', (r) => { if (r.url().includes('/api/')) asked.push(r.url()); });
  await p.goto(url + '?seed=3');
  await p.waitForFunction(() => document.body.dataset.room === 'rm_menu', null, { timeout: 30000 });
  await tap(p, 0.5, 0.6);
  await tap(p, 0.5, 0.5, 4000);
  check('with the switch off nothing is asked', asked.length === before, asked.slice(before).join(', '));
  await quiet.close();
} finally {
  await browser.close();
  server.kill();
  await stopServer(world).catch(() => {});
  remove();
  rmSync(work, { recursive: true, force: true });
}
close('world_test');
