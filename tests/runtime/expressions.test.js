// The shared table of coded expressions, evaluated by the script runtime; the C++
// engine's tests run the same table (tests/core/expr/SharedTableTest.cpp).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { run, studioDir } = require('./lib/harness');

function rows() {
  return fs.readFileSync(path.join(__dirname, 'expressions.tsv'), 'utf8').split('\n')
    .map((text, i) => ({ text, line: i + 1 }))
    .filter(({ text }) => text !== '' && !text.startsWith('#'))
    .map(({ text, line }) => {
      const [source, coded, value] = text.split('\t');
      return { line, source, coded, value };
    });
}

run({
  'every row of the shared table gives the same value': async (browser) => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { window.TeskVirtualClock = true; });
    await page.setContent('<html><body></body></html>');
    await page.addScriptTag({ path: path.join(studioDir, 'tesk.js') });
    const table = rows();
    assert.ok(table.length > 50);
    const values = await page.evaluate((coded) => coded.map((c) => window.Tesk.evaluate(c)), table.map((r) => r.coded));
    const wrong = table.filter((r, i) => values[i] !== r.value)
      .map((r) => `line ${r.line}: ${r.source} gave ${JSON.stringify(values[table.indexOf(r)])}, expected ${JSON.stringify(r.value)}`);
    assert.deepEqual(wrong, []);
  },
});
