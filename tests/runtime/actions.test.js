// Stop, a predefined path, Path Control and a random path, played by the runtime.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { TYPE, chain } = require('./lib/project');
const { png, tempFolder, writePage, open, advance, pixel, run } = require('./lib/harness');

const RED = [220, 0, 0];

// keyControl: what the Key event does to the path (Pause by default).
function setUp(pathAction, keyControl = { type: TYPE.pathControl, command: 2 }) {
  const folder = tempFolder();
  const sprite = path.join(folder, 'red.png');
  fs.writeFileSync(sprite, png(10, 10, RED));
  writePage(folder, 'act', {
    name: 'Act', width: 100, height: 60,
    events: {
      0: chain(
        { type: TYPE.frames, duration: 100, frames: [{ image: sprite }] },
        pathAction,
        { type: TYPE.pause, tenths: 5 },
        { type: TYPE.output, text: 'after pause' }),
      3: chain({ type: TYPE.stop }),
      10: chain(keyControl),
    },
  });
  return path.join(folder, 'act.html');
}

// Where the red sprite is on the row y: the x of its first red pixel.
async function spriteX(page, y) {
  return page.evaluate((row) => {
    const data = window.Tesk.find('Act').canvas.getContext('2d').getImageData(0, row, 100, 1).data;
    for (let x = 0; x < 100; ++x) if (data[4 * x] === 220 && data[4 * x + 1] === 0) return x;
    return -1;
  }, y);
}

const predefined = { type: TYPE.path, pathType: 2, duration: 100, vertical: 2, horizontal: 0, reverse: true };

// Two frames and a Bump border; a Timer at 300 ms pauses the frames on the first.
function framesProject() {
  const folder = tempFolder();
  const red = path.join(folder, 'red.png');
  const blue = path.join(folder, 'blue.png');
  fs.writeFileSync(red, png(10, 10, RED));
  fs.writeFileSync(blue, png(10, 10, [0, 0, 220]));
  writePage(folder, 'frames', {
    name: 'Frames', width: 40, height: 40,
    events: {
      0: chain(
        { type: TYPE.border, style: 2, width: 4, colour: [100, 100, 100], edges: 4 },
        { type: TYPE.frames, duration: 100, frames: [{ image: red }, { image: blue }] },
        { type: TYPE.timer, id: 1, tenths: 3 }),
      11: chain({ type: TYPE.frameControl, command: 2 }),
    },
  });
  return path.join(folder, 'frames.html');
}

// Resolves with what the page answers, or rejects when it does not answer in time.
function answered(promise, what) {
  let timer;
  const late = new Promise((resolve, reject) => { timer = setTimeout(() => reject(new Error(what + ': the page does not answer')), 10000); });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Graphs that go round without a delay: a Timer of 0, a Pause of 0, a user event
// that raises itself. Each counts its rounds in n.
const ZERO_DELAY_LOOPS = {
  'a Timer of 0 set again by its own Timer event': {
    0: chain({ type: TYPE.timer, id: 1, tenths: 0 }),
    11: chain({ type: TYPE.assign, variable: 'n', expression: 'n + 1' }, { type: TYPE.timer, id: 1, tenths: 0 }),
  },
  'a Pause of 0 in a loop': {
    0: { first: 1, actions: [
      { type: TYPE.assign, variable: 'n', expression: 'n + 1', next: 2 },
      { type: TYPE.pause, tenths: 0, next: 1 },
    ] },
  },
  'a user event that raises itself': {
    0: chain({ type: TYPE.event, event: 15 }),
    12: chain({ type: TYPE.assign, variable: 'n', expression: 'n + 1' }, { type: TYPE.event, event: 15 }),
  },
};

function loopPage(events) {
  const folder = tempFolder();
  writePage(folder, 'loop', { name: 'Loop', width: 40, height: 40, variables: ['n'], events });
  return path.join(folder, 'loop.html');
}

// One frame with a URL shown on the status line while the pointer is over it.
function frameUrlPage() {
  const folder = tempFolder();
  const red = path.join(folder, 'red.png');
  fs.writeFileSync(red, png(10, 10, RED));
  writePage(folder, 'link', {
    name: 'Link', width: 40, height: 40,
    events: { 0: chain({ type: TYPE.frames, duration: 100, frames: [{ image: red, url: 'http://a.example/' }] }) },
  });
  return path.join(folder, 'link.html');
}

run({
  'a frame URL is on the status line while the pointer is over the object, and goes when it leaves': async (browser) => {
    const page = await open(browser, frameUrlPage());
    await advance(page, 100);
    const box = await page.evaluate(() => {
      const r = window.Tesk.find('Link').canvas.getBoundingClientRect();
      return { x: r.left, y: r.top };
    });
    const status = () => page.evaluate(() => window.Tesk.find('Link').statusLine.textContent);
    await page.mouse.move(box.x + 20, box.y + 20);
    assert.equal(await status(), 'http://a.example/');
    await page.mouse.move(box.x + 200, box.y + 200);
    assert.equal(await status(), '');
    assert.deepEqual(page.errors, []);
  },

  'loops without a delay go on while the page keeps answering': async (browser) => {
    for (const [name, events] of Object.entries(ZERO_DELAY_LOOPS)) {
      const page = await open(browser, loopPage(events));
      const rounds = () => answered(page.evaluate(() => Number(window.Tesk.find('Loop').tables[0][0])), name);
      await answered(advance(page, 0), name);
      const first = await rounds();
      await answered(advance(page, 10), name);
      assert.ok(first > 0 && (await rounds()) > first, `${name}: ${first} rounds, then no more`);
      assert.deepEqual(page.errors, [], name);
      await page.close();
    }
  },

  'a path of one point repeated without end stays there and the actions after it run': async (browser) => {
    const onePoint = { type: TYPE.path, pathType: 3, duration: 100, loops: 0, points: [[40, 20]] };
    const page = await open(browser, setUp(onePoint));
    await advance(page, 600);
    assert.deepEqual(await page.evaluate(() => { const o = window.Tesk.find('Act'); return [o.x, o.y]; }), [40, 20]);
    assert.equal(await page.evaluate(() => window.Tesk.find('Act').statusLine.textContent), 'after pause');
    assert.deepEqual(page.errors, []);
  },

  'Frame Control pauses the frames; a Bump border is raised outside and sunken inside': async (browser) => {
    const page = await open(browser, framesProject());
    await advance(page, 100);
    assert.deepEqual(await pixel(page, 'Frames', 5, 5), [0, 0, 220]);
    await advance(page, 100);
    assert.deepEqual(await pixel(page, 'Frames', 5, 5), RED, 'shown when the timer paused the frames');
    await advance(page, 550);
    assert.deepEqual(await pixel(page, 'Frames', 5, 5), RED, 'still paused');
    assert.deepEqual(await pixel(page, 'Frames', 20, 0), [177, 177, 177], 'top edge: light outside');
    assert.deepEqual(await pixel(page, 'Frames', 20, 3), [50, 50, 50], 'top edge: dark inside');
    assert.deepEqual(await pixel(page, 'Frames', 0, 20), [0, 0, 0], 'no left edge');
  },

  'a predefined path runs from left to right in ten steps and back': async (browser) => {
    const page = await open(browser, setUp(predefined));
    const seen = [];
    for (const t of [0, 100, 400, 500, 100]) {
      await advance(page, t);
      seen.push(await spriteX(page, 5));
    }
    assert.deepEqual(seen, [0, 9, 45, 90, 81]);
  },

  'Path Control pauses the movement where it is': async (browser) => {
    const page = await open(browser, setUp(predefined));
    await advance(page, 250);
    await page.focus('canvas');
    await page.keyboard.press('p');
    const x = await spriteX(page, 5);
    assert.equal(x, 23);
    await advance(page, 500);
    assert.equal(await spriteX(page, 5), x);
  },

  'a new step duration takes the step under way on from where the sprite is': async (browser) => {
    const page = await open(browser, setUp(predefined, { type: TYPE.pathControl, command: 1, value: 400 }));
    await advance(page, 250);
    const before = await spriteX(page, 5);
    await page.focus('canvas');
    await page.keyboard.press('d');
    await advance(page, 0);
    assert.equal(await spriteX(page, 5), before, 'no jump');
    await advance(page, 100);
    assert.equal(await spriteX(page, 5), 25, 'three quarters of the third step');
    await advance(page, 100);
    assert.equal(await spriteX(page, 5), 27, 'the fourth point, when the step took 400 ms in all');
  },

  'Stop ends the actions of the object, a pausing one included': async (browser) => {
    const page = await open(browser, setUp(predefined));
    await advance(page, 100);
    const status = () => page.evaluate(() => window.Tesk.find('Act').statusLine.textContent);
    await page.click('canvas');
    await advance(page, 1000);
    assert.equal(await status(), '');
    const again = await open(browser, setUp(predefined));
    await advance(again, 600);
    assert.equal(await again.evaluate(() => window.Tesk.find('Act').statusLine.textContent), 'after pause');
  },

  'a random path stays inside the object': async (browser) => {
    const page = await open(browser, setUp({ type: TYPE.path, pathType: 1, duration: 50, steps: 8 }));
    const xs = [];
    for (let i = 0; i < 20; ++i) {
      await advance(page, 50);
      const object = await page.evaluate(() => { const o = window.Tesk.find('Act'); return [o.x, o.y]; });
      assert.ok(object[0] >= 0 && object[0] <= 90 && object[1] >= 0 && object[1] <= 50, String(object));
      xs.push(object[0]);
    }
    assert.ok(new Set(xs).size > 3, 'it moves');
    assert.ok((await pixel(page, 'Act', 0, 0)).length === 3);
  },
});
