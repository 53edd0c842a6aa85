// Two objects on one page: actions of one address the other through "Ovixs" and
// its "name", and user events pass between them.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { TYPE, chain } = require('./lib/project');
const { tempFolder, writePage, open, advance, pixel, run } = require('./lib/harness');

const BLUE = [0, 0, 200];

function setUp() {
  const folder = tempFolder();
  const main = writePage(folder, 'main', {
    name: 'Main', width: 60, height: 40, inserted: ['Other'],
    events: {
      0: chain({ type: TYPE.background, colour: BLUE, object: 1 }),
      // User event 2 of the other object: the animation object has 15 events.
      3: chain({ type: TYPE.event, event: 15 + 2 - 1, object: 1 }),
    },
  }, { mode: 'applet' });
  const other = writePage(folder, 'other', {
    name: 'Other', width: 50, height: 30,
    events: { 12: chain({ type: TYPE.output, text: 'user event {event}' }) },
  }, { mode: 'applet' });
  const file = path.join(folder, 'both.html');
  fs.writeFileSync(file, '<HTML>\r\n<BODY>\r\n' + main + other + '</BODY>\r\n</HTML>\r\n', 'latin1');
  return file;
}

run({
  'an action of one object changes the other': async (browser) => {
    const page = await open(browser, setUp());
    await advance(page, 0);
    assert.deepEqual(await pixel(page, 'Other', 25, 15), BLUE);
    assert.equal(await page.evaluate(() => window.Tesk.objects.length), 2, 'the runtime loaded once for two objects');
  },

  'a click on one object raises a user event of the other': async (browser) => {
    const page = await open(browser, setUp());
    const box = await page.evaluate(() => {
      const r = window.Tesk.find('Main').canvas.getBoundingClientRect();
      return { x: r.left + 10, y: r.top + 10 };
    });
    await page.mouse.click(box.x, box.y);
    await advance(page, 0);
    assert.equal(await page.evaluate(() => window.Tesk.find('Other').statusLine.textContent), 'user event 2');
  },
});
