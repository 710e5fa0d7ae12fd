// The page around the game: loading with a progress bar, the save folder in IndexedDB, the
// canvas, sound through Web Audio, the dialog overlays and the browser's back gesture, the
// screen's class, full screen and the turn screen. The game calls in through Module.wd; the page
// answers through the program's exported functions.
'use strict';

(function () {
  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const statusLine = document.getElementById('status');
  const dialog = document.getElementById('dialog');
  const dialogForm = document.getElementById('dialog-form');
  const dialogPrompt = document.getElementById('dialog-prompt');
  const dialogField = document.getElementById('dialog-field');
  const dialogOk = document.getElementById('dialog-ok');
  const dialogCancel = document.getElementById('dialog-cancel');
  const notice = document.getElementById('notice');
  const turn = document.getElementById('turn');
  const SAVE_FOLDER = '/save';
  const SAVE_LOCK = 'whisker-dash-save';
  // The program's files, named by their contents (stamp.mjs).
  const builds = JSON.parse(document.getElementById('program').textContent || '{}');
  // The backdrops and glyph sheets come at a few densities, one package each: the page fetches
  // the least at least as dense as the screen's pixel ratio (the densest where none is), and the
  // game draws from it. A ratio that changes later (a zoom, another monitor) keeps that art.
  const densities = Object.keys(builds.art || {1: null}).map(Number).sort((a, b) => a - b);
  const wantedDensity = Math.max(1, Math.ceil((window.devicePixelRatio || 1) - 1e-9));
  const density = densities.find((d) => d >= wantedDensity) || densities[densities.length - 1];
  const art = (builds.art || {})[density] ||
              {js: 'whisker-dash-art-' + density + '.js', data: 'whisker-dash-art-' + density + '.data'};
  // Beside each file in localStorage, its copy: 'whisker-dash-save:' and the file's name.
  const COPY_PREFIX = 'whisker-dash-save:';
  // In the save folder, the number of the last write, which reaches IndexedDB with the files.
  const GENERATION_FILE = SAVE_FOLDER + '/generation';

  // The address may ask for a seed, the bot, a first room and a last frame (test aids): only
  // exact forms are taken. The program is told the density of the art the page fetched.
  function programArguments() {
    const query = new URLSearchParams(window.location.search);
    const args = ['--density', String(density)];
    if (query.get('bot') === '1') args.push('--bot');
    const seed = query.get('seed');
    if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
    const room = query.get('room');
    if (room !== null && /^[a-z_]{1,32}$/.test(room)) args.push('--room', room);
    const frames = query.get('frames');
    if (frames !== null && /^[1-9][0-9]{0,8}$/.test(frames)) args.push('--frames', frames);
    // The world table's server is the page's own setting, never the address's: a link cannot
    // send a player's runs elsewhere. The program checks it is https (or http on this machine).
    const world = document.querySelector('meta[name="world-table"]');
    if (world && world.content) args.push('--world', world.content);
    return args;
  }

  // The world table's server, asked without cookies, following no redirect; each request is
  // answered once, with the server's status and body, or with status 0 when no answer came.
  const WORLD_MOST_SECONDS = 90;
  // The server's answers are a few kilobytes; the text goes into the program on its stack.
  const WORLD_MOST_ANSWER = 1 << 18;
  function worldRequest(id, url, body) {
    const options = {method: body === null ? 'GET' : 'POST', cache: 'no-store', credentials: 'omit', redirect: 'error'};
    if (body !== null) {
      options.headers = {'Content-Type': 'application/json'};
      options.body = body;
    }
    if (window.AbortSignal && AbortSignal.timeout) options.signal = AbortSignal.timeout(WORLD_MOST_SECONDS * 1000);
    const answer = (status, text) =>
      Module.ccall('wd_world_answer', null, ['number', 'number', 'string'], [id, status, text]);
    fetch(url, options)
        .then((r) => r.text().then((text) => (text.length > WORLD_MOST_ANSWER ? answer(0, '') : answer(r.status, text))))
        .catch(() => answer(0, ''));
  }

  let context2d = null;
  let softCanvas = canvas;  // where the software renderer's frames go
  let frameData = null;
  let framePtr = 0;
  let titleShown = false;
  let audioAsked = false;
  let storageOk = true;
  let saveFolderIn = false;
  let storageSaid = false;
  let flushing = false;
  let flushAgain = false;
  let copies = null;  // localStorage, once this tab holds the save, where the browser has it
  let copiesSaid = false;
  let generation = 0;  // the number of the last write, in either copy
  let gameStarted = false;

  function sayStorageOnce(why) {
    storageOk = false;
    if (storageSaid) return;
    storageSaid = true;
    console.warn('whisker-dash: the browser keeps no storage for this page (' + why +
                 '): the game goes on in memory, without saving');
    tell('This browser keeps nothing for this page, so the game plays without saving.');
  }

  // Sound. Making the audio context holds the page up for a long moment, so it is made once
  // the first room past boot (the title) is on the screen, or at the first touch if that comes
  // first, and the sounds are decoded into it then. It starts suspended until the player first
  // touches the page, as browsers ask: a one-off sound played before then is let go. A loop
  // asked for before its sound is ready (the title's music) starts when it is.
  let audio = null;
  const pendingLoads = [];  // [buffer number, path], until there is a context
  const buffers = [];
  const voices = [];  // per voice: {buffer, loop, gain, source, level}; source null until it plays
  let audioAllowed = false;
  let audioPaused = false;  // the game's pause (a hidden tab, the game's end)
  // The game is silent while it waits for a phone to be turned, as well as when it pauses.
  const soundHeld = () => audioPaused || waitsForTurn;
  function ensureAudio() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    if (soundHeld()) audio.suspend();
    for (const [n, path] of pendingLoads.splice(0)) decodeSound(n, path);
  }
  function holdSound() {
    if (!audio) return;
    if (soundHeld()) audio.suspend();
    else if (audioAllowed) audio.resume();
  }
  function unlockAudio() {
    audioAllowed = true;
    ensureAudio();
    if (audio && !soundHeld() && audio.state !== 'running') audio.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown', 'mousedown'])
    window.addEventListener(type, unlockAudio, {capture: true, passive: true});

  function startVoice(n, v) {
    const source = audio.createBufferSource();
    source.buffer = buffers[v.buffer];
    source.loop = v.loop;
    const level = audio.createGain();
    level.gain.value = v.gain;
    source.connect(level).connect(audio.destination);
    source.onended = function () { if (voices[n] === v) voices[n] = null; };
    v.source = source;
    v.level = level;
    source.start();
  }
  function decodeSound(n, path) {
    const bytes = FS.readFile(path);
    audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
        .then(function (b) {
          buffers[n] = b;
          voices.forEach(function (v, k) { if (v && !v.source && v.buffer === n) startVoice(k, v); });
        }, () => console.warn('whisker-dash: cannot decode ' + path));
  }
  function stopVoice(n) {
    const v = voices[n];
    voices[n] = null;
    if (!v || !v.source) return;
    v.source.onended = null;
    try { v.source.stop(); } catch (e) { /* it had ended already */ }
    v.source.disconnect();
  }

  // While the browser is idle between frames the game decodes the pictures it has not drawn
  // yet, each one only when the time left is enough for it (and puts up on the GPU what its
  // workers decoded): the frame that first draws a picture, a new obstacle in the run, then only
  // takes it. It starts once the first room past boot is painted, so as not to hold that room's
  // first frame up. A browser without idle callbacks leaves each picture to the frame that first
  // draws it. When none fitted, the next look waits a while: asking at every idle moment would
  // cost more than it finds. A browser whose frames wait on its GPU may have no idle moment at
  // all: after a while without one the callback comes anyway, and takes a few milliseconds.
  const AHEAD_WAIT_MS = 100, AHEAD_FORCED_MS = 4;
  function decodeAheadWhenIdle() {
    if (!window.requestIdleCallback) return;
    const decodeAhead = function (idle) {
      let decoded = false;
      const until = performance.now() + AHEAD_FORCED_MS;
      const left = () => (idle.didTimeout ? Math.max(0, until - performance.now()) : idle.timeRemaining());
      while (Module._wd_decode_ahead(left())) decoded = true;
      if (decoded) requestIdleCallback(decodeAhead, {timeout: AHEAD_WAIT_MS});
      else setTimeout(() => requestIdleCallback(decodeAhead, {timeout: AHEAD_WAIT_MS}), 250);
    };
    requestIdleCallback(decodeAhead, {timeout: AHEAD_WAIT_MS});
  }

  // Assets come as one package whose download the bar follows.
  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) progress.style.width = Math.min(100, 100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    if (text && !document.body.dataset.waiting) statusLine.textContent = m ? 'Loading' : text;
  }

  const Module = {
    canvas: canvas,
    arguments: programArguments(),
    print: (text) => console.log(text),
    // What the game says on stderr is what its desktop says there: notices, not page errors.
    printErr: (text) => console.warn(text),
    setStatus: setStatus,
    // Once everything is downloaded the bar has no more to show; without it the runtime starts
    // the program at once instead of a timer's turn later.
    preRun: [function () { delete Module.setStatus; }],
    locateFile: function (path) {
      if (path.endsWith('.wasm')) return program.wasm;
      if (path.startsWith('whisker-dash-art-')) return art.data;
      if (path.endsWith('.data')) return program.data;
      return path;
    },
    // The save folder is read in only now that the program's memory exists (the runtime's file
    // system copies what it reads into that memory), and only once this tab holds the save; the
    // game starts once it is in, and meanwhile sets itself up.
    onRuntimeInitialized: function () {
      progress.style.width = '100%';
      decodeArtAhead();
      holdSave.then(readSaveFolder);
      Module.callMain(Module.arguments);
    },
  };
  window.Module = Module;

  // The save folder is IndexedDB's. Without IndexedDB at all the file system would stop the
  // program, so it is not mounted: the folder stays in memory. A save that is there but cannot
  // be read is never written over: the tab plays in memory and the player is told.
  function readSaveFolder() {
    FS.mkdir(SAVE_FOLDER);
    let idb = null;
    try { idb = window.indexedDB; } catch (e) { /* refused outright */ }
    if (!idb) {
      sayStorageOnce('no IndexedDB');
      saveFolderIn = true;
      return;
    }
    try {
      FS.mount(IDBFS, {}, SAVE_FOLDER);
    } catch (e) {
      sayStorageOnce(String(e));
      saveFolderIn = true;
      return;
    }
    FS.syncfs(true, function (err) {
      if (err) sayUnreadable(err);
      else takeNewestCopies();
      saveFolderIn = true;
    });
  }

  function sayUnreadable(why) {
    storageOk = false;
    console.warn('whisker-dash: cannot read the saved game (' + why + '): the game goes on without saving');
    tell('Your saved game could not be read, so this visit plays without saving and leaves it as it is. ' +
         'Reload the page to try again.');
  }

  // IndexedDB may lose a write still under way when the page goes (reloaded, closed, the browser
  // quit, a phone ending it), so each write is also copied at once into localStorage, which holds
  // it from the moment it is set, whatever becomes of the page. Both copies carry the write's
  // number (IndexedDB's in a file synced with the save in the same transaction); the load takes,
  // file by file, the copy of the newest write, before the game reads anything. Each copy is
  // written whole in one step, so neither is ever torn, and a copy that is there but cannot be
  // read is never written over. Without localStorage (refused, or no room left in it) IndexedDB
  // keeps the save alone.
  function takeNewestCopies() {
    try {
      copies = window.localStorage || null;
    } catch (e) { /* refused outright */ }
    let kept = 0;
    try {
      kept = numberOfWrite(FS.readFile(GENERATION_FILE, { encoding: 'utf8' }));
    } catch (e) { /* none yet: a save from before the copies, or a new game */ }
    if (kept < 0) return sayUnreadable('its number is damaged');
    generation = kept;
    const newer = [];
    for (const [key, text] of storedCopies()) {
      const name = key.slice(COPY_PREFIX.length);
      let copy = null;
      try { copy = JSON.parse(text); } catch (e) { /* told below */ }
      const n = copy ? numberOfWrite(String(copy.generation)) : -1;
      const bytes = copy && typeof copy.bytes === 'string' && /^[\x00-\xff]*$/.test(copy.bytes) ? copy.bytes : null;
      // Only the game's own file names, never a path.
      if (n < 1 || bytes === null || !/^[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name))
        return sayUnreadable('the copy of ' + name + ' is damaged');
      if (n > kept) newer.push([name, bytes]);
      generation = Math.max(generation, n);
    }
    for (const [name, bytes] of newer)
      FS.writeFile(SAVE_FOLDER + '/' + name, Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
  }
  const numberOfWrite = (text) => (/^[0-9]{1,15}$/.test(text) ? Number(text) : -1);
  function storedCopies() {
    const found = [];
    if (!copies) return found;
    try {
      for (let i = 0; i < copies.length; ++i) {
        const key = copies.key(i);
        if (key && key.startsWith(COPY_PREFIX)) found.push([key, copies.getItem(key)]);
      }
    } catch (e) {
      sayCopiesOnce(e);
      copies = null;
      return [];
    }
    return found;
  }
  function sayCopiesOnce(why) {
    if (copiesSaid) return;
    copiesSaid = true;
    console.warn('whisker-dash: no copy of the save in localStorage (' + why + '): IndexedDB keeps it alone');
  }
  // Each byte as one character, so that any bytes come back as they were.
  function byteText(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  }

  // One tab holds the save at a time: a second one says so and waits, and takes over once the
  // first is gone (its lock goes with it). A browser without locks plays as it always did.
  let letSaveGo = null;
  const holdSave = new Promise(function (held) {
    if (!navigator.locks) return held();
    navigator.locks.request(SAVE_LOCK, { ifAvailable: true }, function (lock) {
      if (lock) {
        held();
        return new Promise((done) => { letSaveGo = done; });
      }
      statusLine.textContent = 'Whisker Dash is open in another tab. Close it to play here.';
      document.body.dataset.waiting = 'tab';
      return navigator.locks.request(SAVE_LOCK, function () {
        delete document.body.dataset.waiting;
        statusLine.textContent = 'Loading';
        held();
        return new Promise((done) => { letSaveGo = done; });
      });
    }).catch(function (e) {
      console.warn('whisker-dash: no lock on the save (' + e + ')');
      held();
    });
  });

  // A phone may end a hidden page at any moment: it saves as it goes out of sight.
  function saveNow() { if (Module._wd_save_now && gameStarted) Module._wd_save_now(); }
  document.addEventListener('visibilitychange', function () { if (document.hidden) saveNow(); });
  window.addEventListener('pagehide', saveNow);

  // The program this browser runs: with WebAssembly SIMD where it has it, else the build
  // without; with no WebAssembly at all the page says so.
  const SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
                                     65, 0, 253, 15, 253, 98, 11]);
  const hasWasm = typeof WebAssembly === 'object' && typeof WebAssembly.validate === 'function';
  let simd = false;
  try { simd = hasWasm && WebAssembly.validate(SIMD_PROBE); } catch (e) { /* no SIMD */ }
  const program = (simd ? builds.simd : builds.plain) ||
                  {js: 'whisker-dash.js', wasm: 'whisker-dash.wasm', data: 'whisker-dash.data'};
  document.documentElement.dataset.build = (builds.version || 'unstamped') + (simd ? '' : ' plain');
  if (hasWasm) {
    // The art's package is loaded first (scripts put in with async off run in order), so that its
    // files are in before the program starts; both download side by side.
    for (const src of [art.js, program.js]) {
      const script = document.createElement('script');
      script.src = src;
      script.async = false;
      document.body.appendChild(script);
    }
  } else {
    statusLine.textContent = 'This browser cannot run Whisker Dash: it has no WebAssembly. ' +
                             'A recent Chrome, Firefox, Safari or Edge plays it.';
    progress.parentNode.hidden = true;
  }

  // Asks the browser to keep the save when space runs short, at the first touch (some browsers
  // ask the player, which only makes sense once they play).
  let persistAsked = false;
  function askToPersist() {
    if (persistAsked) return;
    persistAsked = true;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }
  window.addEventListener('pointerdown', askToPersist, {capture: true, passive: true, once: true});

  // The service worker keeps the game for offline play; it is brought in once the game runs, so
  // as not to compete with the first load for the network.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !builds.version) return;
    // Asking the server for its newest service worker at every visit is how a newer build is
    // found: it is fetched whole meanwhile and the next load is that build. (Registering again
    // would wait behind the browser's own look, which may come late or not at all.)
    // It keeps the art of this screen's density, which its address names; a screen that wants
    // another registers it anew with that one.
    const script = 'sw.js?art=' + density;
    navigator.serviceWorker.getRegistration()
        .then(function (registration) {
          const active = registration && (registration.active || registration.waiting || registration.installing);
          if (active && new URL(active.scriptURL).search === '?art=' + density) return registration.update();
          return navigator.serviceWorker.register(script);
        })
        .catch((e) => console.warn('whisker-dash: no offline play (' + e + ')'));
  }

  // A touch screen is one whose main pointer is a finger. Such a screen is a tablet's, for the
  // game's large-screen class, when its shorter side is at least 600 CSS px, where phone and
  // tablet apps draw the line; the screen's size, not the window's, so a turn or the browser's
  // bars never change the class. A desktop browser is never in that class, as the desktop's window.
  const coarse = window.matchMedia('(pointer: coarse)');
  const upright = window.matchMedia('(orientation: portrait)');
  const largeScreen = coarse.matches && Math.min(screen.width, screen.height) >= 600;

  // A touch screen held upright shows the turn screen and the game waits under it (it asks at
  // every animation frame); a desktop window of any shape plays as the desktop's window does.
  let waitsForTurn = false;
  if (largeScreen) document.getElementById('turn-words').textContent = 'Turn your tablet on its side to play';
  function followTurn() {
    waitsForTurn = coarse.matches && upright.matches;
    turn.hidden = !waitsForTurn;
    holdSound();
  }
  followTurn();
  for (const query of [coarse, upright]) {
    if (query.addEventListener) query.addEventListener('change', followTurn);
    else query.addListener(followTurn);  // Safari before 14
  }

  // The browser's bars coming and going resize the visible area, which a resize of the window
  // does not always tell; before the game starts, it takes the size it finds.
  const followDisplay = () => { if (gameStarted) Module._wd_follow_display(); };
  if (window.visualViewport) window.visualViewport.addEventListener('resize', followDisplay);
  document.addEventListener('fullscreenchange', followDisplay);
  // The pixel ratio changes with a zoom or a move to another monitor, which only a query for the
  // ratio as it is tells: it is asked anew after each change.
  (function followRatio() {
    if (!window.matchMedia) return;
    const now = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    const changed = function () {
      now.removeEventListener('change', changed);
      followDisplay();
      followRatio();
    };
    if (now.addEventListener) now.addEventListener('change', changed);
  })();

  // On a touch screen the first tap asks for full screen, then for landscape, where the browser
  // lets a page ask (not on an iPhone, where the canvas fits the area the bars leave, page.css).
  // A tap's release is the first moment a browser grants that; the game holds the tap's release
  // back until the screen has its new shape (or a second has gone by), so that a room the tap
  // starts is sized by the full screen and not by the page as it was.
  let reshaping = false;
  let fullScreenAsked = false;
  function askFullScreen(e) {
    if (fullScreenAsked || e.pointerType === 'mouse' || !coarse.matches) return;
    fullScreenAsked = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    reshaping = true;
    const done = () => { reshaping = false; };
    const timer = setTimeout(done, 1000);
    new Promise((resolve) => resolve(request.call(root, {navigationUI: 'hide'})))
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {})
        .then(() => requestAnimationFrame(() => requestAnimationFrame(function () {
          clearTimeout(timer);
          done();
          followDisplay();
        })));
  }
  window.addEventListener('pointerup', askFullScreen, {capture: true, passive: true});
  window.addEventListener('touchend', askFullScreen, {capture: true, passive: true});

  let noticeTimer = 0;
  function tell(text) {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { notice.hidden = true; }, 15000);
  }
  notice.addEventListener('pointerdown', () => { notice.hidden = true; });

  const graphemes = new Intl.Segmenter(undefined, {granularity: 'grapheme'});
  const clusters = (text) => Array.from(graphemes.segment(text), (g) => g.segment);

  // Names the game's glyph sheets cannot draw, in the browser's own fonts. Each emoji is drawn
  // on its own from an emoji face, in its colours; the text between emoji is drawn a stretch at
  // a time, so that the browser joins its letters, shapes its marks and orders right-to-left
  // words, and in white, to be tinted as the sheets' glyphs are. The stretches follow the
  // direction of the text's first strong letter.
  const emojiFaces = '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", emoji';
  const pictograph = /\p{Extended_Pictographic}|\p{Regional_Indicator}|\u20E3|\uFE0F/u;
  const textOnly = /\uFE0E/u;
  const firstStrong = /[\p{L}]/u;
  const rightToLeft = /[\p{Script=Hebrew}\p{Script=Arabic}\p{Script=Syriac}\p{Script=Thaana}\p{Script=Nko}]/u;
  let textPicture = null;
  let textPieces = [];
  function layOutText(text, family, bold, size, ascent, height) {
    textPicture = textPicture || document.createElement('canvas');
    const g = textPicture.getContext('2d', {willReadFrequently: true});
    const letter = text.match(firstStrong);
    const rtl = !!letter && rightToLeft.test(letter[0]);
    const weight = bold ? 'bold ' : '';
    const textFont = weight + size + 'px "' + family + '", sans-serif';
    const emojiFont = size + 'px ' + emojiFaces + ', "' + family + '", sans-serif';
    const stretches = [];
    for (const c of clusters(text)) {
      const emoji = pictograph.test(c) && !textOnly.test(c);
      const last = stretches[stretches.length - 1];
      if (!emoji && last && !last.emoji) last.text += c;
      else stretches.push({text: c, emoji: emoji});
    }
    if (rtl) stretches.reverse();
    textPieces = [];
    let pen = 0;
    for (const s of stretches) {
      g.font = s.emoji ? emojiFont : textFont;
      g.direction = rtl ? 'rtl' : 'ltr';
      const m = g.measureText(s.text);
      const w = Math.max(1, Math.ceil(m.width) + 2);
      // A new size clears the picture and the way it draws.
      textPicture.width = w;
      textPicture.height = height;
      g.font = s.emoji ? emojiFont : textFont;
      g.direction = rtl ? 'rtl' : 'ltr';
      g.textAlign = 'left';
      g.textBaseline = 'alphabetic';
      g.fillStyle = '#fff';
      g.fillText(s.text, 1, ascent);
      textPieces.push({x: pen - 1, w: w, h: height, colour: s.emoji, pixels: g.getImageData(0, 0, w, height).data});
      pen += m.width;
    }
    textPieces.width = pen;
    return textPieces.length;
  }

  Module.wd = {
    // Run-time text: laid out, then each piece's place and pixels fetched (straight ARGB, as the
    // game's pictures are).
    textLayOut: layOutText,
    textWidth: () => Math.round(textPieces.width * 64),
    textPiece: function (k, out) {
      const p = textPieces[k];
      HEAP32.set([Math.round(p.x * 64), p.w, p.h, p.colour ? 1 : 0], out >> 2);
    },
    textPixels: function (k, out) {
      const p = textPieces[k];
      const px = p.pixels;
      const dst = new Uint32Array(HEAPU8.buffer, out, p.w * p.h);
      for (let i = 0; i < p.w * p.h; ++i)
        dst[i] = ((px[4 * i + 3] << 24) | (px[4 * i] << 16) | (px[4 * i + 1] << 8) | px[4 * i + 2]) >>> 0;
    },

    // The canvas is as tall as the page's visible area (page.css): its size is the display's.
    displayWidth: () => canvas.clientWidth || document.documentElement.clientWidth || window.innerWidth,
    displayHeight: () => canvas.clientHeight || document.documentElement.clientHeight || window.innerHeight,
    // The canvas holds the screen's own pixels: this many to a CSS pixel.
    pixelRatio: () => window.devicePixelRatio || 1,
    largeScreen: () => largeScreen,
    // The class the game took, on the page's body as data-screen-class: a test reads it.
    screenClass: function (large) { document.body.dataset.screenClass = large ? 'large' : 'ordinary'; },
    waits: () => waitsForTurn,
    reshaping: () => reshaping,
    saveFolderIn: () => saveFolderIn,
    started: function () {
      performance.mark('wd-game-started');
      gameStarted = true;
      loading.remove();
      keepForOffline();
      // The browser's back gesture is the game's back key: one page of history stands in for
      // it, and is put back each time it is used.
      history.pushState({whiskerDash: true}, '');
      window.addEventListener('popstate', function () {
        history.pushState({whiskerDash: true}, '');
        Module._wd_back();
      });
    },

    // The canvas holds the GPU's context (WebGL2): the software renderer, drawing while that is
    // lost, draws on a canvas laid over it, which touches go through to the one beneath.
    gpuCanvas: function () {
      softCanvas = document.createElement('canvas');
      softCanvas.id = 'game-soft';
      softCanvas.hidden = true;
      canvas.after(softCanvas);
      // Pictures come as the GPU takes them: premultiplied by the browser's decoder, and not
      // converted between colour spaces, as our own decoder gives them.
      GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
    },
    drawingOnGpu: function (gpu) { if (softCanvas !== canvas) softCanvas.hidden = gpu; },
    canvasSize: function (w, h) {
      softCanvas.width = w;
      softCanvas.height = h;
      context2d = softCanvas.getContext('2d', {alpha: false});
    },
    canvasPut: function (ptr, w, h, y0, y1) {
      // The ImageData is a view of the frame in the program's memory, made once: a new one
      // each frame is garbage to collect. It is made again when the memory grows, which
      // replaces the buffer it views, or when the frame moves or changes size.
      if (!frameData || frameData.data.buffer !== HEAPU8.buffer || framePtr !== ptr || frameData.width !== w ||
          frameData.height !== h) {
        frameData = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, ptr, w * h * 4), w, h);
        framePtr = ptr;
      }
      context2d.putImageData(frameData, 0, 0, 0, y0, w, y1 - y0);
    },

    // The GPU renderer's pictures, decoded by the browser on threads of its own from the files
    // the program has (lossless WebP, so the very pixels of the desktop's PNGs), premultiplied as
    // the GPU blends them. (Premultiplied by createImageBitmap: WebGL's own premultiplying flag is
    // not applied to an ImageBitmap.) Each is let go once its texture holds it.
    picturePrepare: function (image, path) {
      if (!pictures.has(image)) pictures.set(image, decodePicture(path));
    },
    // 0 until it is decoded (or when it cannot be, which the program then finds out itself).
    pictureSize: function (image, which) {
      const e = pictures.get(image);
      return e && e.bitmap ? (which ? e.bitmap.height : e.bitmap.width) : 0;
    },
    pictureUpload: function (image, x, y, w, h, toX, toY) {
      GLctx.pixelStorei(GLctx.UNPACK_SKIP_PIXELS, x);
      GLctx.pixelStorei(GLctx.UNPACK_SKIP_ROWS, y);
      GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, toX, toY, w, h, GLctx.RGBA, GLctx.UNSIGNED_BYTE,
                          pictures.get(image).bitmap);
      GLctx.pixelStorei(GLctx.UNPACK_SKIP_PIXELS, 0);
      GLctx.pixelStorei(GLctx.UNPACK_SKIP_ROWS, 0);
    },
    pictureRelease: function (image) {
      const e = pictures.get(image);
      pictures.delete(image);
      if (!e) return;
      decoding.delete(e.path);
      if (e.bitmap) e.bitmap.close();
      e.closed = true;
    },
    // No GPU after all: the software renderer reads its own pictures.
    noGpu: function () {
      for (const e of decoding.values()) {
        if (e.bitmap) e.bitmap.close();
        e.closed = true;
      }
      decoding.clear();
      for (const worker of decoders || []) worker.terminate();
      decoders = [];
    },

    // The game wrote a file into the save folder: copied at once, then flushed to IndexedDB
    // with the number of the write.
    keepFile: function (name, bytes) {
      if (!storageOk) return;
      ++generation;
      if (copies) {
        try {
          copies.setItem(COPY_PREFIX + name, JSON.stringify({ generation: generation, bytes: byteText(bytes) }));
        } catch (e) {
          sayCopiesOnce(e);
        }
      }
      FS.writeFile(GENERATION_FILE, String(generation));
      Module.wd.flushStorage();
    },
    flushStorage: function () {
      if (!storageOk) return;
      if (flushing) {
        flushAgain = true;
        return;
      }
      flushing = true;
      FS.syncfs(false, function (err) {
        flushing = false;
        if (err) sayStorageOnce(String(err));
        if (flushAgain) {
          flushAgain = false;
          Module.wd.flushStorage();
        }
      });
    },

    audioLoad: function (n, path) {
      if (audio) decodeSound(n, path);
      else pendingLoads.push([n, path]);
    },
    audioPlaying: (n) => !!voices[n],
    audioStart: function (n, buffer, loop, gain) {
      stopVoice(n);
      const ready = audio && buffers[buffer];
      if (!loop && (!ready || !audioAllowed || soundHeld())) return;
      const v = {buffer: buffer, loop: loop, gain: gain, source: null, level: null};
      voices[n] = v;
      if (ready) startVoice(n, v);
    },
    audioStop: stopVoice,
    audioGain: function (n, gain) {
      const v = voices[n];
      if (!v) return;
      v.gain = gain;
      if (v.level) v.level.gain.value = gain;
    },
    audioPause: function (paused) {
      audioPaused = paused;
      holdSound();
    },

    // The room on show, on the page's body as data-room: a test waits on it. Said once the
    // room's first frame is on the canvas. The first room past boot's (the title, most often)
    // brings the sound in once painted, so that the long moment that takes does not hold it up,
    // and then the decoding in idle moments.
    room: function (name, pastBoot) {
      document.body.dataset.room = name;
      if (!titleShown && name === 'rm_menu') {
        titleShown = true;
        performance.mark('wd-first-title-frame');
      }
      if (pastBoot && !audioAsked) {
        audioAsked = true;
        requestAnimationFrame(() => setTimeout(function () {
          ensureAudio();
          decodeAheadWhenIdle();
        }, 0));
      }
    },
    // The player left the game (the exit question's yes): the page says how to come back.
    ended: function () {
      if (letSaveGo) letSaveGo();
      const note = document.createElement('div');
      note.id = 'ended';
      note.textContent = 'Whisker Dash has ended. Reload the page to play again.';
      document.body.appendChild(note);
      document.body.dataset.room = '';
    },
    // The last frame asked for by ?frames=N is on the canvas.
    stopped: function () { document.body.dataset.stopped = '1'; },
    // How long each animation frame's script took, how many game frames it stepped and how long
    // the last of them, the one it drew, took, for the benchmarks: the last ten minutes of them.
    // (A screen that shows fewer frames than the game runs, as an emulated GPU does, has each
    // animation frame step several: the drawn one is what a frame costs where every one shows.)
    frames: [],
    frameTime: function (ms, steps, drawnMs) {
      const f = Module.wd.frames;
      if (f.length >= 36000) f.shift();
      f.push([performance.now(), ms, steps, drawnMs]);
    },

    openAddress: (url) => window.open(url, '_blank', 'noopener,noreferrer'),
    worldRequest: worldRequest,

    // Dialogs: the prompt is shown as text, never as markup; the answer goes back by id.
    showText: function (id, prompt, text, maxChars) { openDialog(id, prompt, true, text, maxChars); },
    showQuestion: function (id, prompt) { openDialog(id, prompt, false, '', 0); },
    hideDialog: function () {
      shownId = -1;
      dialog.hidden = true;
      dialogField.blur();
    },
  };

  // The pictures being decoded for the GPU, by path, and those the program asked for, by its
  // image's number. They are decoded by workers, side by side and off the page's own thread, which
  // a slow phone's is busy enough without (and which the browser's decoder, asked from the page,
  // takes turns on): each hands back the ImageBitmap it made, as it is.
  const decoding = new Map();
  const pictures = new Map();
  const DECODER = 'onmessage = function (e) {\n' +
                  '  createImageBitmap(new Blob([e.data.bytes], {type: "image/webp"}),\n' +
                  '                    {premultiplyAlpha: "premultiply", colorSpaceConversion: "none"})\n' +
                  '      .then(function (b) { postMessage({path: e.data.path, bitmap: b}, [b]); },\n' +
                  '            function () { postMessage({path: e.data.path, bitmap: null}); });\n' +
                  '};\n';
  let decoders = null;
  function decoder() {
    if (!decoders) {
      decoders = [];
      const n = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
      const url = window.Worker ? URL.createObjectURL(new Blob([DECODER], {type: 'text/javascript'})) : null;
      for (let i = 0; url && i < n; ++i) {
        const worker = new Worker(url);
        worker.pending = 0;
        worker.onmessage = function (e) {
          --worker.pending;
          const entry = decoding.get(e.data.path);
          if (!e.data.bitmap) {
            if (entry) entry.failed = true;
          } else if (!entry || entry.closed) {
            e.data.bitmap.close();
          } else {
            entry.bitmap = e.data.bitmap;
          }
        };
        decoders.push(worker);
      }
    }
    return decoders.reduce((a, b) => (b.pending < a.pending ? b : a), decoders[0]);
  }
  function decodePicture(path) {
    if (decoding.has(path)) return decoding.get(path);
    const entry = {path: path, bitmap: null, failed: false, closed: false};
    decoding.set(path, entry);
    let bytes = null;
    try { bytes = FS.readFile(path); } catch (e) { entry.failed = true; return entry; }
    const worker = decoder();
    if (worker) {
      ++worker.pending;
      worker.postMessage({path: path, bytes: bytes}, [bytes.buffer]);
      return entry;
    }
    // Without workers the page's own thread asks the browser's decoder.
    createImageBitmap(new Blob([bytes], {type: 'image/webp'}), {premultiplyAlpha: 'premultiply',
                                                                colorSpaceConversion: 'none'})
        .then(function (bitmap) {
          if (entry.closed) bitmap.close();
          else entry.bitmap = bitmap;
        }, function () { entry.failed = true; });
    return entry;
  }
  // The backdrops and glyph sheets, which nearly every screen draws, are decoded from the moment
  // their files are in, while the program starts: a browser that turns out to have no WebGL2 lets
  // them go (noGpu).
  function decodeArtAhead() {
    if (!window.WebGL2RenderingContext || !window.createImageBitmap) return;
    const folder = '/assets/' + (density === 1 ? '' : 'x' + density + '/');
    const files = [];
    for (const kind of ['backgrounds', 'fonts']) {
      let names = [];
      try { names = FS.readdir(folder + kind); } catch (e) { continue; }
      for (const name of names)
        if (name.endsWith('.webp')) files.push([folder + kind + '/' + name, FS.stat(folder + kind + '/' + name).size]);
    }
    // The largest first, each to the least busy worker, so that they finish about together.
    files.sort((a, b) => b[1] - a[1]);
    for (const [path] of files) decodePicture(path);
  }

  let shownId = -1;
  let shownMax = 0;
  function openDialog(id, prompt, isText, text, maxChars) {
    shownId = id;
    shownMax = maxChars;
    dialogPrompt.textContent = prompt;
    dialogField.hidden = !isText;
    dialogOk.textContent = isText ? 'OK' : 'Yes';
    dialogCancel.textContent = isText ? 'Cancel' : 'No';
    dialog.hidden = false;
    if (isText) {
      dialogField.value = text;
      dialogField.focus();
      dialogField.select();
    } else {
      dialogOk.focus();
    }
  }
  function answer(ok) {
    if (shownId < 0) return;
    const id = shownId;
    const text = dialogField.hidden ? '' : dialogField.value;
    Module.ccall('wd_dialog_answer', null, ['number', 'number', 'string'], [id, ok ? 1 : 0, text]);
  }
  // The cap counts characters as a player sees them (a flag, an emoji family, a letter with its
  // accents is one), not the UTF-16 units maxlength would; an input method's composition is
  // left whole until it commits.
  dialogField.addEventListener('input', function (e) {
    if (shownMax <= 0 || e.isComposing) return;
    const chars = clusters(dialogField.value);
    if (chars.length > shownMax) dialogField.value = chars.slice(0, shownMax).join('');
  });
  dialogForm.addEventListener('submit', function (e) {
    e.preventDefault();
    answer(true);
  });
  dialogCancel.addEventListener('click', () => answer(false));
  dialog.addEventListener('keydown', function (e) {
    if (e.key === 'Escape') {
      e.preventDefault();
      answer(false);
    } else if (e.key === 'Enter' && dialogField.hidden) {
      e.preventDefault();
      answer(true);
    }
  });
  // A touch outside the box neither answers nor reaches the game.
  dialog.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});
})();
