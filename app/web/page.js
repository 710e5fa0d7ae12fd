// The page around the game: loading with a progress bar, the save folder in IndexedDB, the
// canvas, sound through Web Audio, the dialog overlays and the browser's back gesture. The game
// calls in through Module.wd; the page answers through the program's exported functions.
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
  const SAVE_FOLDER = '/save';

  // The address may ask for a seed, the bot, a first room and a last frame (test aids): only
  // exact forms are taken.
  function programArguments() {
    const query = new URLSearchParams(window.location.search);
    const args = [];
    if (query.get('bot') === '1') args.push('--bot');
    const seed = query.get('seed');
    if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
    const room = query.get('room');
    if (room !== null && /^[a-z_]{1,32}$/.test(room)) args.push('--room', room);
    const frames = query.get('frames');
    if (frames !== null && /^[1-9][0-9]{0,8}$/.test(frames)) args.push('--frames', frames);
    return args;
  }

  let context2d = null;
  let frameData = null;
  let framePtr = 0;
  let titleShown = false;
  let audioAsked = false;
  let storageOk = true;
  let saveFolderIn = false;
  let storageSaid = false;
  let flushing = false;
  let flushAgain = false;

  function sayStorageOnce(why) {
    storageOk = false;
    if (storageSaid) return;
    storageSaid = true;
    console.warn('whisker-dash: the browser keeps no storage for this page (' + why +
                 '): the game goes on in memory, without saving');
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
  let audioPaused = false;
  function ensureAudio() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    if (audioPaused) audio.suspend();
    for (const [n, path] of pendingLoads.splice(0)) decodeSound(n, path);
  }
  function unlockAudio() {
    audioAllowed = true;
    ensureAudio();
    if (audio && !audioPaused && audio.state !== 'running') audio.resume();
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
  // yet, each one only when the time left is enough for it: the frame that first draws a
  // picture, a new obstacle in the run, then only takes it. It starts once the first room past
  // boot is painted, so as not to hold that room's first frame up. A browser without idle
  // callbacks leaves each picture to the frame that first draws it. When none fitted, the next
  // look waits a while: asking at every idle moment would cost more than it finds.
  function decodeAheadWhenIdle() {
    if (!window.requestIdleCallback) return;
    const decodeAhead = function (idle) {
      let decoded = false;
      while (Module._wd_decode_ahead(idle.timeRemaining())) decoded = true;
      if (decoded) requestIdleCallback(decodeAhead);
      else setTimeout(() => requestIdleCallback(decodeAhead), 250);
    };
    requestIdleCallback(decodeAhead);
  }

  // Assets come as one package whose download the bar follows.
  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) progress.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    if (text) statusLine.textContent = m ? 'Loading' : text;
  }

  const Module = {
    canvas: canvas,
    arguments: programArguments(),
    print: (text) => console.log(text),
    // What the game says on stderr is what its desktop says there: notices, not page errors.
    printErr: (text) => console.warn(text),
    setStatus: setStatus,
    // The save folder is IndexedDB's, read in while the program and its assets download and
    // start (the runtime's file system stands from the first); the game starts once it is in.
    preInit: [function () {
      FS.mkdir(SAVE_FOLDER);
      // Without IndexedDB at all the file system would stop the program, so it is not mounted:
      // the folder stays in memory.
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
        if (err) sayStorageOnce(String(err));
        saveFolderIn = true;
      });
    }],
    // Once everything is downloaded the bar has no more to show; without it the runtime starts
    // the program at once instead of a timer's turn later.
    preRun: [function () { delete Module.setStatus; }],
    onRuntimeInitialized: function () {
      progress.style.width = '100%';
      Module.callMain(Module.arguments);
    },
  };
  window.Module = Module;

  Module.wd = {
    displayWidth: () => document.documentElement.clientWidth || window.innerWidth,
    displayHeight: () => document.documentElement.clientHeight || window.innerHeight,
    saveFolderIn: () => saveFolderIn,
    started: function () {
      performance.mark('wd-game-started');
      loading.remove();
      // The browser's back gesture is the game's back key: one page of history stands in for
      // it, and is put back each time it is used.
      history.pushState({whiskerDash: true}, '');
      window.addEventListener('popstate', function () {
        history.pushState({whiskerDash: true}, '');
        Module._wd_back();
      });
    },

    canvasSize: function (w, h) {
      canvas.width = w;
      canvas.height = h;
      context2d = canvas.getContext('2d', {alpha: false});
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
      if (!loop && (!ready || !audioAllowed || audioPaused)) return;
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
      if (!audio) return;
      if (paused) audio.suspend();
      else if (audioAllowed) audio.resume();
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
      const note = document.createElement('div');
      note.id = 'ended';
      note.textContent = 'Whisker Dash has ended. Reload the page to play again.';
      document.body.appendChild(note);
      document.body.dataset.room = '';
    },
    // The last frame asked for by ?frames=N is on the canvas.
    stopped: function () { document.body.dataset.stopped = '1'; },
    // How long each animation frame's script took and how many game frames it stepped, for
    // the benchmarks: the last ten minutes of them.
    frames: [],
    frameTime: function (ms, steps) {
      const f = Module.wd.frames;
      if (f.length >= 36000) f.shift();
      f.push([performance.now(), ms, steps]);
    },

    openAddress: (url) => window.open(url, '_blank', 'noopener,noreferrer'),

    // Dialogs: the prompt is shown as text, never as markup; the answer goes back by id.
    showText: function (id, prompt, text, maxChars) { openDialog(id, prompt, true, text, maxChars); },
    showQuestion: function (id, prompt) { openDialog(id, prompt, false, '', 0); },
    hideDialog: function () {
      shownId = -1;
      dialog.hidden = true;
      dialogField.blur();
    },
  };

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
  // The cap counts characters, not the UTF-16 units maxlength would; an input method's
  // composition is left whole until it commits.
  dialogField.addEventListener('input', function (e) {
    if (shownMax <= 0 || e.isComposing) return;
    const chars = Array.from(dialogField.value);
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
