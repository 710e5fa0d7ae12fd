// The page's sound two ways in Debian's chromium, headless, without and with the CPU slowed down
// 4x through DevTools: as the page plays it (each sound decoded once into an AudioBuffer, a play
// a buffer source through a gain node) and through one audio worklet mixing 16 voices itself
// from PCM handed over once. Both replay, in real time, the sound calls of a minute of the run
// room played by the bot (bench/traffic.cpp). Measured: the set-up (decoding every sound, and
// for the worklet loading it and handing the PCM over), the PCM's memory, the CPU time per
// second of the page's main thread, of its audio threads (where Web Audio renders: the output
// device's thread for buffers, the worklet's own thread for the worklet) and of the browser's
// audio service, read from each thread's scheduler statistics, with a page that plays nothing
// for comparison; and the worklet's message round trip. DevTools slows the main thread down by
// keeping it busy, so with the CPU slowed down its CPU time says little: the script's own time
// in the sound calls does.
//
// usage: bench/web_media.sh sound   (builds what it needs, then runs
//        node bench/web_sound.mjs SOUND_CALLS.json SOUND_DIR [SECONDS])
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { serve } from '../tests/web/serve.mjs';
const { chromium } = await import(new URL('../tests/web/node_modules/playwright-core/index.mjs', import.meta.url));
const [traffic, soundDir] = process.argv.slice(2, 4);
const seconds = Number(process.argv[4] || 20);
if (!soundDir) {
  console.error('usage: node bench/web_sound.mjs SOUND_CALLS.json SOUND_DIR [SECONDS]');
  process.exit(2);
}
const list = readFileSync(join(soundDir, 'sounds.txt'), 'utf8').split('\n')
  .map((l) => l.trim().split(/\s+/)).filter((f) => f.length >= 2 && !f[0].startsWith('#'));

const site = mkdtempSync(join(tmpdir(), 'wd-sound-'));
const here = new URL('./web/', import.meta.url).pathname;
symlinkSync(join(here, 'sound.html'), join(site, 'index.html'));
for (const f of ['sound.js', 'mixer.js']) symlinkSync(join(here, f), join(site, f));
symlinkSync(resolve(soundDir), join(site, 'sounds'));
symlinkSync(resolve(traffic), join(site, 'traffic.json'));
const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                        args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });

// Nanoseconds on the CPU so far of the threads of this browser (this script's child), by group: the
// renderers' main threads, their audio threads, the audio service.
function threadTimes() {
  const parent = new Map();
  for (const pid of readdirSync('/proc').filter((x) => /^\d+$/.test(x))) {
    try {
      parent.set(pid, readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
    } catch { /* gone */ }
  }
  const ours = (pid) => {
    for (let p = pid; p && p !== '0'; p = parent.get(p)) if (p === String(process.pid)) return true;
    return false;
  };
  const times = { main: 0, audio: 0, service: 0 };
  for (const pid of parent.keys()) {
    if (!ours(pid)) continue;
    let cmd, tasks;
    try {
      cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      tasks = readdirSync(`/proc/${pid}/task`);
    } catch { continue; }
    const renderer = cmd.includes('--type=renderer'), service = cmd.includes('audio.mojom.AudioService');
    for (const tid of tasks) {
      let comm, ns;
      try {
        comm = readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim();
        ns = Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
      } catch { continue; }
      if (service) times.service += ns;
      else if (renderer && tid === pid) times.main += ns;
      else if (renderer && /Audio/.test(comm)) times.audio += ns;
    }
  }
  return times;
}

async function measure(rate, way) {
  const context = await browser.newContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error('page error: ' + e.message));
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluate(([t, l]) => bench.load(t, l), ['traffic.json', list]);
  const setup = await page.evaluate((w) => bench.start(w), way);
  await page.evaluate(() => bench.run(2));  // the first plays make what later ones use
  const before = threadTimes();
  const run = await page.evaluate((s) => bench.run(s), seconds);
  const after = threadTimes();
  const cpu = Object.fromEntries(Object.keys(before).map((k) => [k, (after[k] - before[k]) / 1e6 / run.seconds]));
  const trips = way === 'worklet' ? await page.evaluate(() => bench.pings(50)) : [];
  const latency = await page.evaluate(() => bench.latency());
  await context.close();
  return { setup, run, cpu, trips, latency };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const f1 = (x) => (x === undefined ? '-' : x.toFixed(1));
let latency = null, trips = null;
console.log(`${seconds} s of the run room's sound calls each; CPU in ms per second`);
console.log('\nCPU  way       calls/s plays/s  decode ms  hand-over ms  PCM MB (effects)  script  main thread  ' +
            'audio threads  audio service');
for (const rate of [1, 4]) {
  for (const way of ['silent', 'buffers', 'worklet']) {
    const r = await measure(rate, way);
    latency = r.latency;
    if (r.trips.length) trips = r.trips;
    const mb = r.setup.bytes ? `${(r.setup.bytes / 1e6).toFixed(1)} (${(r.setup.effects / 1e6).toFixed(2)})` : '-';
    console.log(`${rate}x`.padEnd(5) + way.padEnd(10) + f1(r.run.made / r.run.seconds).padStart(7) +
                f1(r.run.plays / r.run.seconds).padStart(8) + f1(r.setup.decodeMs).padStart(11) +
                f1(r.setup.handOverMs).padStart(14) + mb.padStart(18) +
                f1(r.run.js / r.run.seconds).padStart(8) + f1(r.cpu.main).padStart(13) +
                f1(r.cpu.audio).padStart(15) + f1(r.cpu.service).padStart(15));
  }
}
console.log(`\n${latency.rate} Hz; the context's base latency ${f1(latency.base)} ms, output latency ` +
            `${f1(latency.output)} ms; the worklet's message round trip, median ${f1(median(trips))} ms`);
await browser.close();
server.kill();
rmSync(site, { recursive: true });
