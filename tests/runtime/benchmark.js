// Benchmark, run by hand after a build: node tests/runtime/benchmark.js [FRAMES]
// A page of 20 objects, each a 50-frame animation moving along a path, played for
// a fixed number of frames with the runtime's virtual clock; its time per frame is
// set against a bare canvas loop that draws the same images at the same places.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { TYPE, chain } = require('./lib/project');
const { png, tempFolder, writePage, launch, open, studioDir } = require('./lib/harness');

const OBJECTS = 20;
const FRAMES = 50;
const STEPS = Number(process.argv[2] || 600);
const TICK = 1000 / 60;
const POINTS = [[0, 0], [80, 0], [80, 80], [0, 80], [0, 0]];
const STEP_MS = 500;
const FRAME_MS = 100;

async function main() {
  const folder = tempFolder();
  const images = [];
  for (let i = 0; i < FRAMES; ++i) {
    const file = path.join(folder, `f${i}.png`);
    fs.writeFileSync(file, png(24, 24, [i * 5, 255 - i * 5, (i * 37) & 255]));
    images.push({ image: file });
  }
  let body = '';
  for (let n = 0; n < OBJECTS; ++n) {
    body += writePage(folder, `o${n}`, {
      name: `O${n}`, width: 110, height: 110,
      events: { 0: chain(
        { type: TYPE.frames, duration: FRAME_MS, frames: images },
        { type: TYPE.path, pathType: 3, duration: STEP_MS, points: POINTS }) },
    }, { mode: 'applet' });
  }
  const file = path.join(folder, 'bench.html');
  fs.writeFileSync(file, `<HTML>\r\n<BODY>\r\n${body}</BODY>\r\n</HTML>\r\n`, 'latin1');

  const browser = await launch();
  try {
    const page = await open(browser, file);
    const result = await page.evaluate((steps, tick, points, stepMs, frameMs, frames) => {
      const objects = window.Tesk.objects;
      const flush = (canvas) => canvas.getContext('2d').getImageData(0, 0, 1, 1);
      // The bare loop draws into the same canvases, in the same places on the
      // page, while the runtime is kept from drawing.
      const canvases = objects.map((o) => o.canvas);
      const contexts = canvases.map((c) => c.getContext('2d'));
      const position = (time) => {
        const total = stepMs * (points.length - 1);
        const t = time % total;
        const step = Math.floor(t / stepMs);
        const f = (t - step * stepMs) / stepMs;
        const a = points[step];
        const b = points[step + 1];
        return [Math.round(a[0] + (b[0] - a[0]) * f), Math.round(a[1] + (b[1] - a[1]) * f)];
      };
      let time = 0;
      const bareFrame = () => {
        time += tick;
        const [x, y] = position(time);
        const frame = Math.floor(time / frameMs) % frames;
        for (let k = 0; k < contexts.length; ++k) {
          contexts[k].clearRect(0, 0, canvases[k].width, canvases[k].height);
          contexts[k].drawImage(objects[k].images[frame], x, y);
        }
      };
      const runtimeFrame = () => window.Tesk.advance(tick);
      // Blocks of frames, the two loops taking turns, so that both meet the same
      // load of the machine; the fastest block of each counts (the one least
      // disturbed by other work), the medians are shown too.
      const block = (frame, count) => {
        const t0 = performance.now();
        for (let i = 0; i < count; ++i) {
          frame();
          flush(canvases[canvases.length - 1]);
        }
        return (performance.now() - t0) / count;
      };
      const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
      const runtimeTimes = [];
      const bareTimes = [];
      const size = 50;
      for (let i = 0; i < 30; ++i) runtimeFrame();
      for (let i = 0; i < 30; ++i) bareFrame();
      for (let done = 0; done < steps; done += size) {
        objects.forEach((o) => window.Tesk.clock.renderers.add(o));
        runtimeTimes.push(block(runtimeFrame, size));
        objects.forEach((o) => window.Tesk.clock.renderers.delete(o));
        bareTimes.push(block(bareFrame, size));
      }
      const runtime = Math.min(...runtimeTimes);
      const bare = Math.min(...bareTimes);
      const runtimeMedian = median(runtimeTimes);
      const bareMedian = median(bareTimes);
      return { runtime, bare, runtimeMedian, bareMedian };
    }, STEPS, TICK, POINTS, STEP_MS, FRAME_MS, FRAMES);
    const size = zlib.gzipSync(fs.readFileSync(path.join(studioDir, 'tesk.js'))).length;
    console.log(`${OBJECTS} objects, ${STEPS} frames: runtime ${result.runtime.toFixed(3)} ms/frame, `
      + `bare loop ${result.bare.toFixed(3)} ms/frame, ratio ${(result.runtime / result.bare).toFixed(2)} (goal <= 1.5); `
      + `medians ${result.runtimeMedian.toFixed(3)} and ${result.bareMedian.toFixed(3)}`);
    console.log(`tesk.js: ${size} bytes gzipped (goal < 40960)`);
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
