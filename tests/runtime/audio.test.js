// Sun audio decoded by the runtime gives the samples of the studio's converter.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { TYPE, chain } = require('./lib/project');
const { au, tempFolder, writePage, open, run } = require('./lib/harness');

function setUp() {
  const folder = tempFolder();
  const bytes = [];
  for (let i = 0; i < 700; ++i) bytes.push((i * 37) & 0xFF);
  const sound = path.join(folder, 'bell.au');
  fs.writeFileSync(sound, au(bytes, 8));
  const wave = path.join(folder, 'bell.wav');
  const run = spawnSync(process.env.TESK_AU2WAV, [sound, wave], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  writePage(folder, 'sound', {
    name: 'Sound', width: 40, height: 40,
    events: { 0: chain({ type: TYPE.audio, file: sound, repeat: true }) },
  });
  return { page: path.join(folder, 'sound.html'), samples: Array.from(fs.readFileSync(wave).subarray(44)) };
}

run({
  'the Audio action loads the file and decodes it as the converter does': async (browser) => {
    const { page: file, samples } = setUp();
    assert.equal(samples.length, 700);
    const page = await open(browser, file);
    const decoded = await page.evaluate(() => Array.from(window.Tesk.find('Sound').sounds[0].samples || []));
    assert.deepEqual(decoded, samples);
    assert.deepEqual(page.errors, []);
  },
});
