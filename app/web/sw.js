// The page's service worker: after one visit the game loads and plays with no network. It keeps
// one build whole, the page, the program this browser runs and the art of the density its screen
// wants, in a cache named by the build; the icons only an installed page shows go in it the first
// time the browser asks for them.
// A newer build is fetched whole beside it (a file whose name it already has is copied, not
// fetched: names are the files' contents) and takes over at once, so the next load is the new
// build throughout; a load still under way keeps finding the old build's files, whose cache goes
// only when the build after next comes. A newer build is taken only with its own page: a deploy
// that puts the new service worker up before the new index.html leaves the old build in place
// until the new page is there. The player's save lives in IndexedDB, which none of this touches.
'use strict';

const BUILD = {};  // filled in by stamp.mjs: {version, shell, later, simd, plain, art}
const CACHE = 'whisker-dash-' + BUILD.version;
const PREFIX = 'whisker-dash-';
// The same test the page makes (page.js): the smallest module with a SIMD instruction.
const SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
                                   65, 0, 253, 15, 253, 98, 11]);
const simd = () => { try { return WebAssembly.validate(SIMD_PROBE); } catch (e) { return false; } };
// Names without a hash may change under the same name: those are always asked of the server.
const hashed = (name) => /\.[0-9a-f]{12}\.[a-z]+$/.test(name);
// The page names its build in its program list (stamp.mjs).
const PROGRAM = /<script type="application\/json" id="program">([^<]*)<\/script>/;
const PAGE_TRIES = 3;
const PAGE_RETRY_MS = 1000;

// This build's page. A server (or a cache on the way) still handing out the page of another build
// is asked again, past any cache, a little later; if it keeps doing so, the install fails, so
// the build kept so far stays, and the next look tries again.
async function ownPage() {
  for (let i = 0; i < PAGE_TRIES; ++i) {
    if (i > 0) await new Promise((later) => setTimeout(later, PAGE_RETRY_MS));
    const address = i === 0 ? 'index.html' : 'index.html?build=' + BUILD.version + '&try=' + i;
    const response = await fetch(address, { cache: i === 0 ? 'no-cache' : 'reload' });
    if (!response.ok) throw new Error('index.html: ' + response.status);
    const named = PROGRAM.exec(await response.clone().text());
    let version = null;
    try { version = named && JSON.parse(named[1]).version; } catch (e) { /* not a page of ours */ }
    if (version === BUILD.version) return response;
  }
  throw new Error('index.html is not of build ' + BUILD.version + ' yet');
}

// The art of the density the page registered this worker for (its address's ?art=D).
const ART = new URL(self.location.href).searchParams.get('art') || '1';

self.addEventListener('install', function (event) {
  event.waitUntil((async function () {
    const files = BUILD.shell.concat(simd() ? BUILD.simd : BUILD.plain, BUILD.art[ART] || BUILD.art['1'])
        .filter((name) => name !== 'index.html');
    // The page first: there is no fetching a build whose page is not there yet.
    const page = await ownPage();
    const cache = await caches.open(CACHE);
    try {
      await cache.put('index.html', page);
      await Promise.all(files.map(async function (name) {
        if (await cache.match(name)) return;
        let response = hashed(name) ? await caches.match(name) : undefined;
        if (!response) {
          response = await fetch(name, { cache: hashed(name) ? 'default' : 'no-cache' });
          if (!response.ok) throw new Error(name + ': ' + response.status);
        }
        await cache.put(name, response);
      }));
    } catch (e) {
      // A build half fetched is no build: the old one stays, and the next look starts afresh,
      // leaving only whole builds' caches for the clearing at activation to count.
      await caches.delete(CACHE);
      throw e;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', function (event) {
  event.waitUntil((async function () {
    const older = (await caches.keys()).filter((n) => n.startsWith(PREFIX) && n !== CACHE);
    // Caches list in the order they were made: the last of the others is the build just replaced.
    for (const n of older.slice(0, -1)) await caches.delete(n);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async function () {
    const cache = await caches.open(CACHE);
    // Any address of the page (its test aids are in the query) is this build's page.
    if (request.mode === 'navigate') return (await cache.match('index.html')) || fetch(request);
    const kept = (await cache.match(request, { ignoreSearch: true })) || (await caches.match(request, { ignoreSearch: true }));
    if (kept) return kept;
    const response = await fetch(request);
    const name = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
    if (response.ok && BUILD.later.includes(name)) await cache.put(name, response.clone());
    return response;
  })());
});
