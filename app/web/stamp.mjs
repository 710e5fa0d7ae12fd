// Makes the page's folder from its files under their plain names: every file a build may change
// is named by its contents, so that a newer build never mixes with what a browser or the service
// worker kept of an older one, and a file that did not change keeps its name and is not fetched
// again. The page (index.html) and the service worker are told the names; the service worker's
// script changes with every build, which is how a browser learns of one. Each file that packs is
// written beside itself with gzip and brotli, for the server to send as the browser accepts.
//
// usage: node app/web/stamp.mjs IN_DIR OUT_DIR
//   IN_DIR holds index.html, page.js, page.css, sw.js, manifest.webmanifest, icons/*.png,
//   whisker-dash.{js,wasm,data} (with SIMD), whisker-dash-plain.{js,wasm,data} (without) and the
//   art of each density, whisker-dash-art-D.{js,data} (a package and the script that loads it).
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node app/web/stamp.mjs IN_DIR OUT_DIR');
  process.exit(2);
}
const read = (name) => readFileSync(join(input, name));
const fill = (text, from, to) => {
  if (!text.includes(from)) throw new Error(`stamp.mjs: ${from} is not in the page`);
  return text.split(from).join(to);
};
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);

rmSync(output, { recursive: true, force: true });
mkdirSync(join(output, 'icons'), { recursive: true });
const written = [];
function put(name, bytes) {
  writeFileSync(join(output, name), bytes);
  written.push(name);
}
// `stem.HASH.ext`: the server lets a browser keep such a file for good.
function stamped(stem, ext, bytes) {
  const name = `${stem}.${digest(bytes)}.${ext}`;
  if (!written.includes(name)) put(name, bytes);
  return name;
}

const pageJs = stamped('page', 'js', read('page.js'));
const pageCss = stamped('page', 'css', read('page.css'));
// Both programs read the same assets: where their packages are the same bytes, one file serves.
const variant = (base) => ({
  js: stamped(base, 'js', read(base + '.js')),
  wasm: stamped(base, 'wasm', read(base + '.wasm')),
  data: stamped('whisker-dash', 'data', read(base + '.data')),
});
const simd = variant('whisker-dash');
const plain = variant('whisker-dash-plain');
// The art by density: the page fetches the one its screen wants. The loader script finds its
// package by the plain name, which the page maps to this one (page.js, locateFile).
const art = Object.fromEntries(readdirSync(input).map((f) => /^whisker-dash-art-(\d+)\.js$/.exec(f)).filter(Boolean)
    .map(([, d]) => [d, { js: stamped(`whisker-dash-art-${d}`, 'js', read(`whisker-dash-art-${d}.js`)),
                          data: stamped(`whisker-dash-art-${d}`, 'data', read(`whisker-dash-art-${d}.data`)) }]));
if (!art[1]) throw new Error('stamp.mjs: no art of density 1 in ' + input);
// The icons too, which the page and the manifest name: a newer build does not fetch them again.
const iconNames = new Map(readdirSync(join(input, 'icons')).filter((f) => f.endsWith('.png')).sort()
    .map((f) => ['icons/' + f, stamped('icons/' + f.slice(0, -4), 'png', read('icons/' + f))]));
const icons = [...iconNames.values()];
const named = (text) => {
  for (const [plain, name] of iconNames) text = text.split(plain).join(name);
  return text;
};

const version = digest(Buffer.from(JSON.stringify([pageJs, pageCss, simd, plain, art, icons, String(read('index.html')),
                                                   String(read('manifest.webmanifest')), String(read('sw.js'))])));
const program = JSON.stringify({ version, simd, plain, art });
let index = String(read('index.html'));
index = fill(index, 'href="page.css"', `href="${pageCss}"`);
index = fill(index, 'src="page.js"', `src="${pageJs}"`);
index = fill(index, '<script type="application/json" id="program">{}</script>',
             `<script type="application/json" id="program">${program}</script>`);
put('index.html', named(index));
put('manifest.webmanifest', named(String(read('manifest.webmanifest'))));
// What the service worker keeps: the page (with the icon its loading screen shows), the program of
// the kind this browser runs and the art of the density its screen wants; and, once a browser
// first asks for them, the icons it shows only when the page is installed, which a first visit
// would otherwise fetch for nothing.
const pageIcon = iconNames.get('icons/icon-192.png');
if (!pageIcon) throw new Error('stamp.mjs: no icons/icon-192.png in ' + input);
const shell = ['index.html', pageJs, pageCss, 'manifest.webmanifest', pageIcon];
const later = icons.filter((name) => name !== pageIcon);
const keep = JSON.stringify({ version, shell, later, simd: Object.values(simd), plain: Object.values(plain),
                              art: Object.fromEntries(Object.entries(art).map(([d, a]) => [d, Object.values(a)])) });
put('sw.js', fill(String(read('sw.js')), 'const BUILD = {};', `const BUILD = ${keep};`));

for (const name of written) {
  if (name.endsWith('.png')) continue;  // already packed
  const bytes = readFileSync(join(output, name));
  const gz = gzipSync(bytes, { level: 9 });
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                   [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  if (gz.length < bytes.length) writeFileSync(join(output, name + '.gz'), gz);
  if (br.length < bytes.length) writeFileSync(join(output, name + '.br'), br);
}
console.log(`web page ${version}: ${written.length} files in ${output}`);
