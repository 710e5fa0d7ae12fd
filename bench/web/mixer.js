// The other way to play the game's sound on a page (bench/web_sound.mjs): one audio worklet that
// mixes every voice itself from PCM handed over once, the main thread sending only each play,
// stop and gain.
'use strict';

const kVoices = 16;

class Mixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.sounds = [];  // per sound, its channels' samples at the context's rate
    this.voices = new Array(kVoices).fill(null);  // {sound, at, loop, gain}
    this.quanta = 0;
    this.port.onmessage = (e) => this.take(e.data);
  }

  take(m) {
    if (m.op === 'sounds') {
      this.sounds = m.sounds;
      this.port.postMessage({op: 'sounds'});
    } else if (m.op === 'play') {
      this.voices[m.voice] = {sound: this.sounds[m.sound], at: 0, loop: m.loop, gain: m.gain};
    } else if (m.op === 'stop') {
      this.voices[m.voice] = null;
    } else if (m.op === 'gain') {
      if (this.voices[m.voice]) this.voices[m.voice].gain = m.gain;
    } else if (m.op === 'ping') {
      // Answered from the next render quantum, as a play would first sound there.
      this.ping = m.sent;
    } else if (m.op === 'count') {
      this.port.postMessage({op: 'count', quanta: this.quanta});
    }
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const n = out[0].length;
    for (let v = 0; v < kVoices; ++v) {
      const voice = this.voices[v];
      if (!voice) continue;
      const pcm = voice.sound, len = pcm[0].length, g = voice.gain;
      for (let c = 0; c < out.length; ++c) {
        const from = pcm[Math.min(c, pcm.length - 1)], to = out[c];
        let at = voice.at;
        for (let i = 0; i < n; ++i) {
          if (at >= len) {
            if (!voice.loop) break;
            at = 0;
          }
          to[i] += from[at++] * g;
        }
        if (c === out.length - 1) voice.at = at;
      }
      if (voice.at >= len && !voice.loop) {
        this.voices[v] = null;
        this.port.postMessage({op: 'ended', voice: v});
      }
    }
    ++this.quanta;
    if (this.ping !== undefined) {
      this.port.postMessage({op: 'ping', sent: this.ping});
      this.ping = undefined;
    }
    return true;
  }
}

registerProcessor('mixer', Mixer);
