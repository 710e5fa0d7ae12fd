// The browser's side of bench/web_sound.mjs: the sound calls of a minute of the run room
// (bench/traffic.cpp) replayed in real time on 16 voices, either as the page plays them (each
// sound decoded once into an AudioBuffer, a play a buffer source and a gain node) or through one
// audio worklet that mixes the voices itself from PCM handed over once (mixer.js).
'use strict';

const bench = (function () {
  const kVoices = 16;
  const kFrameMs = 1000 / 60;
  let calls = null, names = null, files = null;
  let ctx = null, way = null, node = null;
  const buffers = [];
  const voices = new Array(kVoices).fill(null);  // {sound, priority, loop, source, level}
  const gains = new Map();  // sound name to its gain, as the game last set it

  async function load(traffic, list) {
    calls = (await (await fetch(traffic)).json()).calls;
    names = list.map((s) => s[0]);
    files = await Promise.all(list.map(async (s) => (await fetch('sounds/' + s[1])).arrayBuffer()));
  }

  // Makes the context and everything the way needs before its first play; what that took.
  async function start(chosen) {
    way = chosen;
    ctx = new AudioContext();
    await ctx.resume();
    if (way === 'silent') return {};
    const began = performance.now();
    const decoded = await Promise.all(files.map((f) => ctx.decodeAudioData(f.slice(0))));
    const decodeMs = performance.now() - began;
    buffers.push(...decoded);
    const size = (b) => b.length * b.numberOfChannels * 4;
    const bytes = decoded.reduce((n, b) => n + size(b), 0);
    const effects = decoded.reduce((n, b, i) => n + (names[i].startsWith('sfx_') ? size(b) : 0), 0);
    if (way === 'buffers') return {decodeMs, handOverMs: 0, bytes, effects};
    const handing = performance.now();
    await ctx.audioWorklet.addModule('mixer.js');
    node = new AudioWorkletNode(ctx, 'mixer', {numberOfInputs: 0, outputChannelCount: [2]});
    node.connect(ctx.destination);
    const sounds = decoded.map((b) => Array.from({length: b.numberOfChannels}, (_, c) => b.getChannelData(c).slice()));
    const ready = reply('sounds');
    node.port.postMessage({op: 'sounds', sounds}, sounds.flat().map((a) => a.buffer));
    await ready;
    node.port.onmessage = (e) => { if (e.data.op === 'ended') voices[e.data.voice] = null; };
    return {decodeMs, handOverMs: performance.now() - handing, bytes, effects};
  }

  function reply(op) {
    return new Promise((resolve) => {
      node.port.onmessage = (e) => { if (e.data.op === op) resolve(e.data); };
    });
  }

  // As the game's voices pick (VoiceTable): a free voice first, else the lowest priority below
  // the new sound's.
  function pick(priority) {
    let best = -1;
    for (let v = 0; v < kVoices; ++v) {
      if (!voices[v]) return v;
      if (voices[v].priority < priority && (best < 0 || voices[v].priority < voices[best].priority)) best = v;
    }
    return best;
  }

  function stopVoice(v) {
    const voice = voices[v];
    voices[v] = null;
    if (!voice) return;
    if (way === 'worklet') return node.port.postMessage({op: 'stop', voice: v});
    voice.source.onended = null;
    try { voice.source.stop(); } catch (e) { /* it had ended already */ }
    voice.source.disconnect();
  }

  function play(name, priority, loop) {
    const v = pick(priority);
    if (v < 0) return;
    stopVoice(v);
    const sound = names.indexOf(name);
    const gain = gains.has(name) ? gains.get(name) : 1;
    const voice = {name, priority, loop, source: null, level: null};
    voices[v] = voice;
    if (way === 'worklet') return node.port.postMessage({op: 'play', voice: v, sound, loop, gain});
    // As page.js starts a voice.
    const source = ctx.createBufferSource();
    source.buffer = buffers[sound];
    source.loop = loop;
    const level = ctx.createGain();
    level.gain.value = gain;
    source.connect(level).connect(ctx.destination);
    source.onended = function () { if (voices[v] === voice) voices[v] = null; };
    voice.source = source;
    voice.level = level;
    source.start();
  }

  function call(c) {
    const [, op, name] = c;
    if (op === 'play') return play(name, c[3], c[4]);
    if (op === 'gain') gains.set(name, c[3]);
    for (let v = 0; v < kVoices; ++v) {
      if (!voices[v] || voices[v].name !== name) continue;
      if (op === 'stop') stopVoice(v);
      else if (way === 'worklet') node.port.postMessage({op: 'gain', voice: v, gain: c[3]});
      else voices[v].level.gain.value = c[3];
    }
  }

  // Replays the calls for `seconds` at the game's 60 frames a second, on animation frames as the
  // page makes them; the script's time in the calls, and how many were made (and how many of
  // them were plays).
  function run(seconds) {
    const span = calls[calls.length - 1][0] + 1;
    let next = 0, lap = 0, made = 0, plays = 0, js = 0;
    const began = performance.now();
    return new Promise(function (resolve) {
      function frame() {
        const now = performance.now();
        const due = Math.floor((now - began) / kFrameMs);
        const t0 = performance.now();
        if (way !== 'silent')
          while (lap * span + calls[next][0] <= due) {
            call(calls[next]);
            ++made;
            if (calls[next][1] === 'play') ++plays;
            if (++next === calls.length) next = 0, ++lap;
          }
        js += performance.now() - t0;
        if (now - began < seconds * 1000) requestAnimationFrame(frame);
        else resolve({js, made, plays, seconds: (now - began) / 1000});
      }
      requestAnimationFrame(frame);
    });
  }

  // The worklet's round trip: a message to it, answered from its next render quantum.
  async function pings(n) {
    const trips = [];
    for (let i = 0; i < n; ++i) {
      const back = reply('ping');
      node.port.postMessage({op: 'ping', sent: performance.now()});
      trips.push(performance.now() - (await back).sent);
    }
    node.port.onmessage = (e) => { if (e.data.op === 'ended') voices[e.data.voice] = null; };
    return trips;
  }

  function latency() {
    return {base: ctx.baseLatency * 1000, output: ctx.outputLatency * 1000, rate: ctx.sampleRate};
  }

  return {load, start, run, pings, latency};
})();
