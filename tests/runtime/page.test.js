// One object played from a page that the studio wrote: its background, border,
// frames and path after known times, its events and built-in actions, and texts
// that must reach the runtime exactly as they were typed.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { TYPE, chain } = require('./lib/project');
const { png, tempFolder, writePage, open, advance, pixel, run } = require('./lib/harness');

const NAME = 'My "Anim" & Co <1>';
const RED = [200, 0, 0];
const GREEN = [0, 200, 0];
const BLUE = [0, 0, 200];

function project(folder) {
  const image = (name) => path.join(folder, name);
  return {
    name: NAME, width: 120, height: 100, variables: ['clicks', 'done'],
    events: {
      0: chain(
        { type: TYPE.background, colour: RED },
        { type: TYPE.border, style: 0, width: 4, colour: [100, 100, 100] },
        { type: TYPE.frames, duration: 100, frames: [{ image: image('green.png') }, { image: image('blue.png') }] },
        { type: TYPE.path, pathType: 3, duration: 200, loops: 1, points: [[0, 0], [40, 0], [40, 40]] },
        { type: TYPE.timer, id: 3, tenths: 5 },
        { type: TYPE.cursor, cursor: 12 },
        { type: TYPE.output, text: 'Started {1+1}' }),
      1: chain(
        { type: TYPE.output, destination: 1, text: 'Grüße' },
        { type: TYPE.pause, tenths: 3 },
        { type: TYPE.output, destination: 1, text: 'paused' },
        { type: TYPE.condition, expression: 'Len("{a b}") = 5', target: 5, next: 6 },
        { type: TYPE.output, destination: 1, text: 'braces kept', next: -1 },
        { type: TYPE.output, destination: 1, text: 'braces lost' }),
      3: { first: 1, actions: [
        { type: TYPE.assign, variable: 'clicks', expression: 'clicks + 1', next: 2 },
        { type: TYPE.condition, expression: 'clicks = 1', target: 3, next: 4 },
        { type: TYPE.output, text: 'first click', next: -1 },
        { type: TYPE.visible, visible: false, next: -1 },
      ] },
      9: chain({ type: TYPE.internet, url: 'next.html', frame: '_self' }),
      10: chain({ type: TYPE.output, text: 'key {key}' }),
      11: chain({ type: TYPE.output, text: 'Timer {timer}' }),
      14: chain(
        { type: TYPE.assign, variable: 'done', expression: '1' },
        { type: TYPE.output, destination: 1, text: 'C:\\dir\\' },
        { type: TYPE.output, destination: 1, text: 'path done {done}' }),
    },
  };
}

function setUp(change = (p) => p) {
  const folder = tempFolder();
  fs.writeFileSync(path.join(folder, 'green.png'), png(20, 20, GREEN));
  fs.writeFileSync(path.join(folder, 'blue.png'), png(20, 20, BLUE));
  fs.writeFileSync(path.join(folder, 'next.html'), '<html><body>next</body></html>');
  const text = writePage(folder, 'anim', change(project(folder)));
  return { folder, text, file: path.join(folder, 'anim.html') };
}

const status = (page) => page.evaluate((n) => window.Tesk.find(n).statusLine.textContent, NAME);
const consoleText = (page) => page.evaluate((n) => {
  const log = window.Tesk.find(n).element.querySelector('.tesk-console');
  return log ? log.textContent : '';
}, NAME);

async function clickObject(page, options) {
  const box = await page.evaluate((n) => {
    const r = window.Tesk.find(n).canvas.getBoundingClientRect();
    return { x: r.left, y: r.top };
  }, NAME);
  await page.mouse.click(box.x + 100, box.y + 80, options);
}

run({
  'the page carries the script line, the declared encoding and escaped values': async () => {
    const { text } = setUp();
    assert.match(text, /^<HTML>\r\n<META HTTP-EQUIV="Content-Type" CONTENT="text\/html; charset=UTF-8">\r\n<BODY>\r\n/);
    assert.ok(text.includes('<PARAM NAME=name VALUE="My &quot;Anim&quot; &amp; Co &lt;1&gt;">\r\n'), text);
    assert.ok(text.includes('</APPLET>\r\n<SCRIPT SRC="tesk.js"></SCRIPT>\r\n'), text);
    assert.ok(text.includes('_{a b}_'), 'the constant keeps its braces');
    assert.ok(text.includes('C:\\dir\\\\|'), 'a text ending with a backslash gets a second one');
  },

  'background, border, frames and path after known times': async (browser) => {
    const page = await open(browser, setUp().file);
    assert.equal(await page.evaluate((n) => window.Tesk.find(n) !== null, NAME), true, 'the name reads back unchanged');
    await advance(page, 0);
    assert.deepEqual(await pixel(page, NAME, 60, 50), RED);
    assert.deepEqual(await pixel(page, NAME, 1, 50), [177, 177, 177], 'raised border: light left edge');
    assert.deepEqual(await pixel(page, NAME, 118, 50), [50, 50, 50], 'raised border: dark right edge');
    assert.deepEqual(await pixel(page, NAME, 10, 10), GREEN, 'first frame at the first point');
    await advance(page, 100);
    assert.deepEqual(await pixel(page, NAME, 30, 10), BLUE, 'second frame half way to the second point');
    assert.deepEqual(await pixel(page, NAME, 10, 10), RED);
    await advance(page, 100);
    assert.deepEqual(await pixel(page, NAME, 50, 10), GREEN, 'at the second point');
    await advance(page, 200);
    assert.deepEqual(await pixel(page, NAME, 50, 50), GREEN, 'at the last point');
    await advance(page, 400);
    assert.deepEqual(await pixel(page, NAME, 50, 50), GREEN, 'the path ran once and stays at its end');
    assert.deepEqual(page.errors, []);
  },

  'events: PageEnter, PageLoaded with a pause, Timer, PathSequence, Key': async (browser) => {
    const page = await open(browser, setUp().file);
    assert.equal(await status(page), 'Started 2');
    assert.equal(await page.evaluate((n) => window.Tesk.find(n).canvas.style.cursor, NAME), 'pointer');
    await advance(page, 200);
    assert.equal(await consoleText(page), 'Grüße\n');
    await advance(page, 250);
    assert.equal(await consoleText(page), 'Grüße\npaused\nbraces kept\nC:\\dir\\\npath done 1\n');
    assert.equal(await status(page), 'Started 2');
    await advance(page, 50);
    assert.equal(await status(page), 'Timer 3');
    await clickObject(page);
    await page.keyboard.press('A');
    assert.equal(await status(page), 'key 65');
  },

  'MouseDown runs its graph and a Condition takes the branch its expression gives': async (browser) => {
    const page = await open(browser, setUp().file);
    const visibility = () => page.evaluate((n) => window.Tesk.find(n).canvas.style.visibility, NAME);
    await clickObject(page);
    assert.equal(await status(page), 'first click');
    assert.notEqual(await visibility(), 'hidden');
    await clickObject(page);
    assert.equal(await visibility(), 'hidden', 'the second click takes the other branch: Visible hides');
  },

  'a double click follows the Internet action': async (browser) => {
    // Without the MouseDown graph, whose second click hides the object.
    const page = await open(browser, setUp((p) => { delete p.events[3]; return p; }).file);
    await Promise.all([page.waitForNavigation(), clickObject(page, { count: 2 })]);
    assert.match(page.url(), /\/next\.html$/);
  },

  'with ScriptRuntime off the page is the one without the script line': async () => {
    const { folder, text } = setUp();
    const off = writePage(folder, 'off', project(folder), { options: { ScriptRuntime: 0 } });
    assert.ok(!off.includes('<SCRIPT'));
    assert.equal(off, text.replace('<SCRIPT SRC="tesk.js"></SCRIPT>\r\n', ''));
  },
});
