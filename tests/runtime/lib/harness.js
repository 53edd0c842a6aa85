// What the browser tests share: small image and sound files, pages written by the
// studio's command line, and headless Chromium with the runtime's virtual clock.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { spawnSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const { projectBytes } = require('./project');

const studioDir = process.env.TESK_STUDIO_DIR || path.resolve(__dirname, '../../../build/studio');
const chromium = process.env.TESK_CHROMIUM || '/usr/bin/chromium';

function crc32(buffer) {
  let c = ~0;
  for (const byte of buffer) {
    c ^= byte;
    for (let k = 0; k < 8; ++k) c = (c >>> 1) ^ (0xEDB88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(4);
  head.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([head, body, crc]);
}

// A PNG file of one colour.
function png(width, height, [r, g, b]) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const row = Buffer.alloc(1 + width * 3);
  for (let x = 0; x < width; ++x) row.set([r, g, b], 1 + x * 3);
  const raw = Buffer.concat(Array(height).fill(row));
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

// A Sun audio file (8000 Hz, mono, µ-law) holding the given bytes.
function au(samples, extraHeader = 0) {
  const head = Buffer.alloc(24 + extraHeader);
  head.writeUInt32BE(0x2E736E64, 0);
  head.writeUInt32BE(24 + extraHeader, 4);
  head.writeUInt32BE(samples.length, 8);
  head.writeUInt32BE(1, 12);
  head.writeUInt32BE(8000, 16);
  head.writeUInt32BE(1, 20);
  return Buffer.concat([head, Buffer.from(samples)]);
}

// A folder for one test's files, removed when the tests end.
const folders = [];
process.on('exit', () => {
  for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
});
function tempFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tesk-runtime-'));
  folders.push(folder);
  return folder;
}

// Writes the project into folder and the studio's page of it beside it; options
// are the studio's "Options" settings. Returns the page's text.
function writePage(folder, name, project, { mode = 'file', options = {} } = {}) {
  const config = path.join(folder, 'config');
  fs.mkdirSync(path.join(config, 'Varek'), { recursive: true });
  const lines = ['[Options]'].concat(Object.entries(options).map(([k, v]) => `${k}=${v}`));
  fs.writeFileSync(path.join(config, 'Varek', 'VarekTesk.conf'), lines.join('\n') + '\n');
  const tsk = path.join(folder, name + '.tsk');
  fs.writeFileSync(tsk, projectBytes(project));
  const page = path.join(folder, name + '.html');
  const run = spawnSync(path.join(studioDir, 'Tesk'), ['--write-page', tsk, '--mode', mode, '-o', page], {
    env: Object.assign({}, process.env, { XDG_CONFIG_HOME: config, QT_QPA_PLATFORM: 'offscreen' }),
    encoding: 'utf8',
  });
  assert.equal(run.status, 0, `Tesk --write-page failed: ${run.stderr}`);
  fs.copyFileSync(path.join(studioDir, 'tesk.js'), path.join(folder, 'tesk.js'));
  return fs.readFileSync(page, 'latin1');
}

async function launch() {
  const puppeteer = require('puppeteer-core');
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--allow-file-access-from-files', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'],
  });
}

// Opens a page from disk with the runtime's virtual clock and waits until its
// objects have loaded their images and sounds.
async function open(browser, file) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  page.errors = errors;
  await page.evaluateOnNewDocument(() => { window.TeskVirtualClock = true; });
  await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  await page.evaluate(() => window.Tesk.ready());
  return page;
}

async function advance(page, ms) {
  await page.evaluate((t) => window.Tesk.advance(t), ms);
}

// The colour [r, g, b] of a pixel of the named object's canvas.
async function pixel(page, objectName, x, y) {
  return page.evaluate((name, px, py) => {
    const object = window.Tesk.find(name);
    return Array.from(object.canvas.getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3));
  }, objectName, x, y);
}

// Runs the named async test functions one by one and reports like a test runner.
async function run(tests) {
  let failed = 0;
  const browser = await launch();
  try {
    for (const [name, test] of Object.entries(tests)) {
      try {
        await test(browser);
        console.log(`ok - ${name}`);
      } catch (e) {
        failed++;
        console.log(`not ok - ${name}\n${e.stack}`);
      }
    }
  } finally {
    await browser.close();
  }
  if (failed) {
    console.log(`${failed} failed`);
    process.exitCode = 1;
  }
}

module.exports = { png, au, tempFolder, writePage, launch, open, advance, pixel, run, studioDir };
