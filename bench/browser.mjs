// Times runs of the browser page in headless Chromium, side by side in
// each run: from the Enter after m to main's return, and to the frame that
// shows the end of the run (the page's own clock, window.legnagyobbTimings).
// Run from the project's root, after the README's Browser lines:
//   node bench/browser.mjs [SIZE...]     (default: 100000 1000000 10000000; RUNS=3)
import { cpus, loadavg } from 'node:os';
import { openPage } from '../web/test/page.mjs';

const sizes = process.argv.slice(2).map(Number);
const runs = Number(process.env.RUNS || 3);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => loadavg().map((figure) => figure.toFixed(2)).join(' ');
console.log(`${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC, headless Chromium, ${runs} runs each, medians, ` +
            `${cpus().length} processors; load at the start: ${load()}`);
console.log('      n = m     main s    shown s    shown/main   load');
for (const size of sizes.length ? sizes : [100000, 1000000, 10000000]) {
  const main = [];
  const shown = [];
  for (let k = 0; k < runs; k++) {
    const page = await openPage('build-web/legnagyobb.html');
    await page.type(String(size), 'Enter');
    await page.waitForText('m= ?');
    await page.type(String(size), 'Enter');
    if ((await page.exitStatus(600000)) !== 0)
      throw new Error(`the run of ${size} did not end with status 0`);
    const times = await page.waitFor(() => window.legnagyobbTimings.endShown && window.legnagyobbTimings);
    main.push((times.mainReturned - times.handedOver) / 1000);
    shown.push((times.endShown - times.handedOver) / 1000);
    await page.close();
  }
  const [m, s] = [median(main), median(shown)];
  console.log(String(size).padStart(11), m.toFixed(3).padStart(10), s.toFixed(3).padStart(10),
              (s / m).toFixed(2).padStart(13), loadavg()[0].toFixed(1).padStart(6));
}
