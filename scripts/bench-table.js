// Prints the table of scripts/bench.sh from the benchmarks' JSON files.
//   node scripts/bench-table.js FOLDER PLATFORM
'use strict';
const fs = require('fs');
const path = require('path');
const os = require('os');

const [folder, platform] = process.argv.slice(2);
const read = (name) => JSON.parse(fs.readFileSync(path.join(folder, name + '.json'), 'utf8')).benchmarks;

function counters(benchmarks, prefix) {
    const row = benchmarks.find((b) => b.name.startsWith(prefix));
    if (!row) throw new Error('no result for ' + prefix);
    return row;
}

const project = read('project');
const scaling = (what) => counters(project, `BM_${what}Scaling`).ratio;
const commands = read('commands');
const writePage = counters(commands, 'BM_WritePageAgainstCat');
const check = counters(commands, 'BM_CheckAgainstResave');
const memory = counters(commands, 'BM_ResavePeakMemory');
const publish = counters(read('publish'), 'BM_PublishAgainstCp');
const startup = counters(read('startup'), 'BM_StudioAgainstBareWindow');

const f = (x, digits = 2) => x.toFixed(digits);
const rows = [
    ['save of one event graph: t(100k) / t(10k)', f(scaling('Save')), '≤ 11'],
    ['load: t(100k) / t(10k)', f(scaling('Load')), '≤ 11'],
    ['page generation: t(100k) / t(10k)', f(scaling('Generate')), '≤ 11'],
    [`studio start to a painted, idle main window / bare Qt main window (${platform})`,
     `${f(startup.ratio)}× (${f(startup.subject_ms, 0)} / ${f(startup.baseline_ms, 0)} ms)`, '≤ 1.3×'],
    ['`--publish` of 200 files of 1 MiB, throughput against `cp`',
     `${f(1 / publish.ratio)}× (${f(publish.subject_ms, 0)} / ${f(publish.baseline_ms, 0)} ms)`, '≥ 0.95×'],
    ['`--write-page` of 100k actions / `cat` of the page',
     `${f(writePage.ratio, 1)}× (${f(writePage.subject_ms, 0)} / ${f(writePage.baseline_ms, 1)} ms)`, '≤ 5×'],
    ['`--check` of 100k actions / `--resave` of it',
     `${f(check.ratio)}× (${f(check.subject_ms, 0)} / ${f(check.baseline_ms, 0)} ms)`, '≤ 2×'],
    ['`--resave` of 100k actions: peak memory',
     `${f(memory.peak_MiB, 1)} MiB (empty project ${f(memory.empty_peak_MiB, 1)} MiB): ${f(memory.bytes_per_action, 0)} bytes an action`,
     'linear'],
];

const cpu = os.cpus()[0].model.trim();
console.log(`Measured ${new Date().toISOString().slice(0, 10)} on ${os.cpus().length} cores of ${cpu}, ` +
            `${Math.round(os.totalmem() / 2 ** 30)} GiB.`);
console.log('');
console.log('| Measure | Measured | Goal |');
console.log('|---|---|---|');
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
