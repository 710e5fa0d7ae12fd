// The browser's side of bench/web_draw.mjs: frames the game drew (bench/traffic.cpp) replayed
// on a canvas each animation frame, either by our renderer (wd_draw_replay, its changed rows put
// with putImageData as the page puts them) or by the canvas's own drawImage from ImageBitmaps
// of the same pictures.
'use strict';

const bench = (function () {
  let frames = null;   // the draw lists of the traffic loaded
  let draw = null;     // draws frame i on the canvas
  let canvas = null;
  const W = 844, H = 390;

  // The canvas drawn on, alone at the page's corner, as the page's canvas is.
  function show(id) {
    for (const c of document.querySelectorAll('canvas')) c.hidden = c.id !== id;
    return document.getElementById(id);
  }

  async function traffic(name) {
    const t = await (await fetch('traffic/' + name + '.json')).json();
    frames = t.frames;
    return t;
  }

  // Our renderer, as the page has it: Module.wd takes the canvas's size and its changed rows.
  async function ours(name) {
    await traffic(name);
    canvas = show('ours');
    let ctx = null;
    const began = performance.now();
    await new Promise(function (resolve) {
      window.Module = {
        wd: {
          canvasSize: function (w, h) {
            canvas.width = w;
            canvas.height = h;
            ctx = canvas.getContext('2d', {alpha: false});
          },
          canvasPut: function (ptr, w, h, y0, y1) {
            const pixels = new Uint8ClampedArray(HEAPU8.buffer, ptr, w * h * 4);
            ctx.putImageData(new ImageData(pixels, w, h), 0, 0, 0, y0, w, y1 - y0);
          },
        },
        locateFile: (file) => 'replay/' + file,
        onRuntimeInitialized: resolve,
      };
      const s = document.createElement('script');
      s.src = 'replay/wd_draw_replay.js';
      document.body.appendChild(s);
    });
    if (!Module._replay_start(W, H)) throw new Error('the replay has no assets');
    const M = Module;
    draw = function (i) {
      const f = frames[i];
      M._replay_begin(f.view[0], f.view[1]);
      for (const d of f.draws) {
        if (d[0] === 'image')
          M._replay_image(d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11], d[12],
                          d[13] ? 1 : 0, d[14] ? 1 : 0, d[15], d[16]);
        else if (d[0] === 'tiles') M._replay_tiles(d[1], d[2], d[3], d[4], d[5], d[6], d[7] || 1);
        else M._replay_box(d[1], d[2], d[3], d[4], d[5], d[6]);
      }
      M._replay_end();
    };
    return {setupMs: performance.now() - began};
  }

  function css(bgr) {
    return 'rgb(' + (bgr & 255) + ',' + ((bgr >> 8) & 255) + ',' + ((bgr >> 16) & 255) + ')';
  }

  // The canvas's own drawing: every picture the frames use as an ImageBitmap, and a tinted copy
  // for each tint a picture is drawn with, since drawImage has no tint of its own.
  async function theirs(name) {
    const t = await traffic(name);
    canvas = show('theirs');
    canvas.width = W;
    canvas.height = H;
    const ctx = canvas.getContext('2d', {alpha: false});
    const began = performance.now();
    const bitmaps = new Map();  // image number, then tint, to its bitmap
    const wanted = new Map();
    for (const f of frames)
      for (const d of f.draws) {
        if (d[0] === 'box') continue;
        const tint = d[0] === 'image' ? d[15] & 0xFFFFFF : 0xFFFFFF;
        if (!wanted.has(d[1])) wanted.set(d[1], new Set());
        wanted.get(d[1]).add(tint);
      }
    await Promise.all([...wanted].map(async function ([image, tints]) {
      // The page carries the pictures as WebP; the recording names the desktop's PNGs.
      const blob = await (await fetch('assets/' + t.images[image].replace(/\.png$/, '.webp'))).blob();
      const plain = await createImageBitmap(blob);
      const byTint = new Map([[0xFFFFFF, plain]]);
      for (const tint of tints) {
        if (tint === 0xFFFFFF) continue;
        const c = new OffscreenCanvas(plain.width, plain.height);
        const x = c.getContext('2d');
        x.drawImage(plain, 0, 0);
        x.globalCompositeOperation = 'multiply';
        x.fillStyle = css(tint);
        x.fillRect(0, 0, c.width, c.height);
        x.globalCompositeOperation = 'destination-in';
        x.drawImage(plain, 0, 0);
        byTint.set(tint, c.transferToImageBitmap());
      }
      bitmaps.set(image, byTint);
    }));
    const setupMs = performance.now() - began;
    draw = function (i) {
      const f = frames[i];
      const kx = W / f.view[0], ky = H / f.view[1];
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, W, H);
      for (const d of f.draws) {
        if (d[0] === 'image') {
          const [, image, sx, sy, sw, sh, dx, dy, dw, dh, angle, cx, cy, fx, fy, bgr, alpha] = d;
          const bmp = bitmaps.get(image).get(bgr & 0xFFFFFF);
          // Turned counterclockwise on the screen about (cx, cy) in the rectangle, flipped
          // within it.
          ctx.setTransform(kx, 0, 0, ky, 0, 0);
          ctx.translate(dx + cx, dy + cy);
          if (angle) ctx.rotate(-angle * Math.PI / 180);
          ctx.translate(-cx, -cy);
          if (fx || fy) {
            ctx.translate(fx ? dw : 0, fy ? dh : 0);
            ctx.scale(fx ? -1 : 1, fy ? -1 : 1);
          }
          ctx.globalAlpha = alpha;
          ctx.drawImage(bmp, sx, sy, sw, sh, 0, 0, dw, dh);
        } else if (d[0] === 'tiles') {
          // As our backdrops: the tile a whole number of pixels across and down, its corner
          // where the view's point lands, rounded.
          const [, image, tw, th, top, x, y, density = 1] = d;
          const bmp = bitmaps.get(image).get(0xFFFFFF);
          const px = Math.max(1, Math.round(tw * kx)), py = Math.max(1, Math.round(th * ky));
          const ox = ((Math.round(x * kx) % px) + px) % px - px, oy = ((Math.round(y * ky) % py) + py) % py - py;
          const bw = bmp.width * px / (tw * density), bh = bmp.height * py / (th * density), bt = top * py / th;
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = 1;
          for (let ty = oy; ty < H; ty += py) {
            if (ty + bt + bh <= 0 || ty + bt >= H) continue;
            for (let tx = ox; tx < W; tx += px) ctx.drawImage(bmp, tx, ty + bt, bw, bh);
          }
        } else {
          const [, x1, y1, x2, y2, bgr, alpha] = d;
          ctx.setTransform(kx, 0, 0, ky, 0, 0);
          ctx.globalAlpha = alpha;
          ctx.fillStyle = css(bgr);
          ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
        }
      }
    };
    return {setupMs};
  }

  // Nothing drawn, the canvas left as it is: what the animation frame costs anyway.
  async function idle() {
    canvas = show('theirs');
    canvas.width = W;
    canvas.height = H;
    canvas.getContext('2d', {alpha: false});
    frames = [null];
    draw = function () {};
    return {setupMs: 0};
  }

  // Draws `count` frames, one each animation frame, the list over again when it runs out. Per
  // frame: the script's time drawing it, the main thread's time to the end of the task the
  // animation frame runs in (which paints the canvas), and the time since the last animation
  // frame. With `flush`, each frame also reads a pixel back, which waits for the canvas's
  // drawing to be done.
  function run(count, flush) {
    const ctx = canvas.getContext('2d');
    const js = [], task = [], interval = [];
    const after = new MessageChannel();
    let i = 0, last = 0, taskBegan = 0;
    return new Promise(function (resolve) {
      after.port1.onmessage = function () {
        task.push(performance.now() - taskBegan);
        if (task.length === count) resolve({js, task, interval});
      };
      function frame(now) {
        taskBegan = performance.now();
        if (last) interval.push(now - last);
        last = now;
        draw(i % frames.length);
        if (flush) ctx.getImageData(0, 0, 1, 1);
        js.push(performance.now() - taskBegan);
        after.port2.postMessage(0);
        if (++i < count) requestAnimationFrame(frame);
      }
      requestAnimationFrame(frame);
    });
  }

  // The canvas's pixels as they stand, RGBA.
  function pixels() {
    return canvas.getContext('2d').getImageData(0, 0, W, H).data;
  }

  // Both ways draw the traffic's first `count` frames; how far apart the last frame's pixels
  // come out.
  async function compare(name, count) {
    await ours(name);
    for (let i = 0; i < count; ++i) draw(i);
    const a = pixels();
    await theirs(name);
    for (let i = 0; i < count; ++i) draw(i);
    const b = pixels();
    let differ = 0, over8 = 0, worst = 0, sum = 0;
    for (let p = 0; p < a.length; p += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const e = Math.abs(a[p + c] - b[p + c]);
        sum += e;
        most = Math.max(most, e);
      }
      if (most > 0) ++differ;
      if (most > 8) ++over8;
      worst = Math.max(worst, most);
    }
    const n = a.length / 4;
    return {differ: differ / n, over8: over8 / n, worst, mean: sum / (3 * n)};
  }

  return {ours, theirs, idle, run, compare};
})();
