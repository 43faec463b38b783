// Times runs of the browser page in each engine, round by round side by
// side with the same WebAssembly run under Node with no page around it
// (the page's io.js, writes going nowhere): from the Enter after m to
// main's return, and to the frame that shows the end of the run, by the
// page's own clock (window.legnagyobbTimings). It also times a stop: the
// seconds from Ctrl+C, or a click on Leállítás, during a long run, to the
// status line saying that the run stopped, by this process's clock.
// Run from the project's root, after the README's Browser lines:
//   node bench/browser.mjs [SIZE...]     (default: 1000000 10000000)
// RUNS rounds (default 9), ENGINES (default chromium,webkit,firefox),
// PAGE (default build-web/legnagyobb.html), STOP the size of the run
// stopped (default 100000000; 0 for none).
import { cpus, loadavg } from 'node:os';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import { openPage } from '../web/test/page.mjs';

const sizes = process.argv.slice(2).map(Number);
const runs = Number(process.env.RUNS || 9);
const engines = (process.env.ENGINES || 'chromium,webkit,firefox').split(',');
const pagePath = process.env.PAGE || 'build-web/legnagyobb.html';
const stopSize = Number(process.env.STOP ?? 100000000);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => loadavg().map((figure) => figure.toFixed(2)).join(' ');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The program as the page holds it, run under Node: its input the two
// sizes, its output dropped, and no turns between its writes.
const program = readFileSync(pagePath, 'utf8').match(/<script>\n*(var createLegnagyobb[\s\S]*?)<\/script>/)[1];
async function nodeRun(size) {
  const context = vm.createContext({ performance, TextDecoder, TextEncoder, WebAssembly, atob, setTimeout, clearTimeout,
                                     console, location: { href: 'file:///' } });
  vm.runInContext(program, context);
  const lines = [`${size}\n`, `${size}\n`];
  let handedOver = 0;
  const instance = await context.createLegnagyobb({
    noInitialRun: true,
    readInput(read) {
      const line = lines.shift() ?? '';
      handedOver = performance.now();
      read(new TextEncoder().encode(line));
    },
    unreadInput() {},
    writeOutput() {},
    afterWrite(goOn) { goOn(); },
    print() {},
    printErr() {},
  });
  if ((await instance.ccall('main', 'number', [], [], { async: true })) !== 0)
    throw new Error(`the run of ${size} under Node did not end with status 0`);
  return (performance.now() - handedOver) / 1000;
}

async function pageRun(engine, size) {
  const page = await openPage(pagePath, { engine });
  try {
    await page.type(String(size), 'Enter');
    await page.waitForText('m= ?');
    await page.type(String(size), 'Enter');
    if ((await page.exitStatus(600000)) !== 0)
      throw new Error(`the run of ${size} did not end with status 0 in ${engine}`);
    const times = await page.waitFor(() => window.legnagyobbTimings.endShown && window.legnagyobbTimings);
    return { main: (times.mainReturned - times.handedOver) / 1000, shown: (times.endShown - times.handedOver) / 1000 };
  } finally {
    await page.close();
  }
}

// A run of `size` stopped a second after its Enter, by `how`.
async function stopRun(engine, size, how) {
  const page = await openPage(pagePath, { engine });
  try {
    await page.type(String(size), 'Enter');
    await page.waitForText('m= ?');
    await page.type(String(size), 'Enter');
    await sleep(1000);
    const asked = performance.now();
    await (how === 'Ctrl+C' ? page.type('Control+c') : page.click('Leállítás'));
    await page.waitForState('stopped', 600000);
    return (performance.now() - asked) / 1000;
  } finally {
    await page.close();
  }
}

console.log(`${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC, ${pagePath}, ${runs} rounds, medians, ` +
            `${cpus().length} processors; load at the start: ${load()}`);
for (const size of sizes.length ? sizes : [1000000, 10000000]) {
  const node = [];
  const times = Object.fromEntries(engines.map((engine) => [engine, { main: [], shown: [] }]));
  for (let round = 0; round < runs; round++) {
    node.push(await nodeRun(size));
    for (const engine of engines) {
      const { main, shown } = await pageRun(engine, size);
      times[engine].main.push(main);
      times[engine].shown.push(shown);
    }
  }
  const floor = median(node);
  console.log(`n = m = ${size}: Node ${floor.toFixed(3)} s; load ${load()}`);
  console.log('  engine       main s    shown s   shown/Node');
  for (const engine of engines) {
    const [m, s] = [median(times[engine].main), median(times[engine].shown)];
    console.log(`  ${engine.padEnd(9)} ${m.toFixed(3).padStart(9)} ${s.toFixed(3).padStart(10)} ${(s / floor).toFixed(2).padStart(12)}`);
  }
}
if (stopSize > 0) {
  const stops = Object.fromEntries(engines.map((engine) => [engine, { 'Ctrl+C': [], 'Leállítás': [] }]));
  for (let round = 0; round < runs; round++)
    for (const engine of engines)
      for (const how of ['Ctrl+C', 'Leállítás'])
        stops[engine][how].push(await stopRun(engine, stopSize, how));
  console.log(`stop during a run of n = m = ${stopSize}, a second after its Enter: s to "stopped"; load ${load()}`);
  for (const engine of engines)
    console.log(`  ${engine.padEnd(9)} Ctrl+C ${median(stops[engine]['Ctrl+C']).toFixed(3)}  ` +
                `Leállítás ${median(stops[engine]['Leállítás']).toFixed(3)}`);
}
