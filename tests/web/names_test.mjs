// Names in any script in the page's highscore table, from the browser's own fonts: each name's
// cell shows ink, two names of one script draw differently, emoji and flags keep their colours
// and letters stay white; on a screen of one device pixel to a CSS pixel and on a phone's of three.
//   node names_test.mjs SITE_DIR [SHOT_DIR]
import { mkdirSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { checks, PHONE, showScreen, W, H } from './phone.mjs';

const site = process.argv[2];
const shots = process.argv[3] || null;
if (!site) {
  console.error('usage: node names_test.mjs SITE_DIR [SHOT_DIR]');
  process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

// Two tables of one name a row, script by script.
const SCRIPTS = ['Japanese', 'Chinese', 'Korean', 'Arabic', 'Hebrew', 'Devanagari', 'Thai', 'emoji', 'family', 'flag'];
const TABLES = [
  ['猫のタマ', '小猫咪', '고양이', 'قطة', 'חתול', 'बिल्ली', 'แมวเหมียว', '🐱', '👨‍👩‍👧', '🇯🇵'],
  ['タマ猫', '大花猫', '나비야', 'مشمش', 'מיצי', 'टॉमी', 'ส้มโอ', '😺', '👩‍👩‍👦', '🇰🇷'],
];
const saveFile = (names) => names.map((n, i) =>
  `[highscore${i}]\nname="${n}"\npoints=${1000 - i * 50}\ntime=${60 + i}\n`).join('');

const { check, close } = checks();
const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  const errors = [];
  for (const ratio of [1, 3]) {
    const context = await browser.newContext({ ...PHONE, deviceScaleFactor: ratio });
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    const cells = [];
    for (const [t, names] of TABLES.entries()) {
      // The save goes into the page's own save folder, which the next visit's boot reads.
      await page.goto(url + '?room=rm_options');
      await page.waitForFunction(() => Module.wd && Module.wd.saveFolderIn() && document.body.dataset.room === 'rm_options',
                                 null, { timeout: 60000 });
      await page.evaluate((text) => new Promise((done) => {
        FS.writeFile('/save/Save.ini', text);
        FS.syncfs(false, done);
      }), saveFile(names));
      await page.goto(url + '?room=highscores');
      await page.waitForFunction(() => document.body.dataset.room === 'highscores', null, { timeout: 60000 });
      await page.waitForTimeout(500);
      if (shots) await page.screenshot({ path: `${shots}/names-${t}-x${ratio}.png` });
      // The name column of each row, as the screen shows it (rows as the table places them, in
      // CSS pixels: `ratio` device pixels each).
      await showScreen(page);
      cells.push(await page.evaluate(([w, h, k]) => {
        const s = window.shown;
        const crop = (x0, y0, cw, ch) => {
          const d = new Uint8ClampedArray(cw * ch * 4);
          for (let y = 0; y < ch; ++y)
            d.set(s.d.subarray(((y0 + y) * s.w + x0) * 4, ((y0 + y) * s.w + x0 + cw) * 4), y * cw * 4);
          return d;
        };
        const out = [];
        for (let i = 0; i < 10; ++i) {
          const y = Math.round((0.05 + (i + 1) * 0.065) * h), x = Math.round(0.09 * w);
          const d = crop(x * k, (y + 2) * k, Math.round(0.3 * w) * k, (Math.round(0.06 * h) - 4) * k);
          let lit = 0, coloured = 0, sum = 0;
          for (let p = 0; p < d.length; p += 4) {
            const [r, gg, b] = [d[p], d[p + 1], d[p + 2]];
            lit += r + gg + b > 3 * 96;
            coloured += Math.max(r, gg, b) - Math.min(r, gg, b) > 80;
            sum = (sum * 31 + r + 7 * gg + 13 * b) % 1000000007;
          }
          out.push({ lit, coloured, sum });
        }
        return out;
      }, [W, H, ratio]));
    }
    for (const [i, script] of SCRIPTS.entries()) {
      const [a, b] = [cells[0][i], cells[1][i]];
      const at = `${script} at ratio ${ratio}`;
      check(`${at}: both names show`, a.lit > 20 && b.lit > 20, `${a.lit}, ${b.lit} lit pixels`);
      check(`${at}: two names draw differently`, a.sum !== b.sum);
      if (script === 'emoji' || script === 'flag') check(`${at}: in colour`, a.coloured > 20, `${a.coloured}`);
      else if (script !== 'family') check(`${at}: white letters`, a.coloured === 0, `${a.coloured}`);
    }
    await context.close();
  }
  check('no page errors', errors.length === 0, errors.join('; '));
} finally {
  await browser.close();
  server.kill();
}
close('names_test');
