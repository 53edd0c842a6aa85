// The mouse and the keyboard as the object's events see them: a press owns the
// mouse until it is released, wherever that happens, and every key that raises a
// Key event gives a code that no other key gives.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { TYPE, chain } = require('./lib/project');
const { tempFolder, writePage, open, run } = require('./lib/harness');

// Each mouse and key event writes what it saw to the console box.
function setUp() {
  const folder = tempFolder();
  const log = (text) => chain({ type: TYPE.output, destination: 1, text });
  writePage(folder, 'input', {
    name: 'Input', width: 100, height: 80,
    events: {
      3: log('down {mouseButton}'),
      5: log('up {mouseButton} {mouseX}'),
      8: log('drag {mouseButton}'),
      7: log('exit'),
      10: log('key {key}'),
    },
  });
  return path.join(folder, 'input.html');
}

const consoleLines = (page) => page.evaluate(() => {
  const log = window.Tesk.find('Input').element.querySelector('.tesk-console');
  return log ? log.textContent.split('\n').filter((line) => line !== '') : [];
});

async function origin(page) {
  return page.evaluate(() => {
    const r = window.Tesk.find('Input').canvas.getBoundingClientRect();
    return { x: r.left, y: r.top };
  });
}

run({
  'a press on the object is released where the mouse is let go, outside too': async (browser) => {
    const page = await open(browser, setUp());
    const at = await origin(page);
    await page.mouse.move(at.x + 50, at.y + 40);
    await page.mouse.down();
    await page.mouse.move(at.x + 150, at.y + 40, { steps: 2 });
    await page.mouse.up();
    const lines = await consoleLines(page);
    assert.equal(lines[0], 'down 0');
    assert.ok(lines.includes('exit'), lines.join('|'));
    assert.equal(lines[lines.length - 1], 'up 0 150', 'the release outside is reported, at its place');
    assert.ok(lines.filter((l) => l === 'drag 0').length >= 2, 'the drag goes on outside');
  },

  'a drag with the right button says so, and the browser keeps its menu to itself': async (browser) => {
    const page = await open(browser, setUp());
    const at = await origin(page);
    const menuShown = page.evaluate(() => new Promise((resolve) => {
      window.addEventListener('contextmenu', (e) => resolve(!e.defaultPrevented), { once: true });
    }));
    await page.mouse.move(at.x + 50, at.y + 40);
    await page.mouse.down({ button: 'right' });
    await page.mouse.move(at.x + 60, at.y + 40);
    await page.mouse.up({ button: 'right' });
    const lines = await consoleLines(page);
    assert.deepEqual([lines[0], lines[1]], ['down 2', 'drag 2']);
    assert.equal(await menuShown, false);
  },

  'keys give their character, the others codes from 1000, and Shift alone nothing': async (browser) => {
    const page = await open(browser, setUp());
    await page.focus('canvas');
    for (const key of ['p', 'F1', 'Delete', 'ArrowLeft', 'Enter', 'Shift', 'Control']) await page.keyboard.press(key);
    await page.keyboard.down('Shift');
    await page.keyboard.press('A');
    await page.keyboard.up('Shift');
    assert.deepEqual(await consoleLines(page), ['key 112', 'key 1008', 'key 127', 'key 1006', 'key 10', 'key 65']);
    assert.deepEqual(page.errors, []);
  },
});
