// Times runs of the browser page in headless Chromium, from the Enter after
// m until the page reports the end of the run, which it does once the
// terminal has drawn all that the program wrote. Run from the project's
// root, after the Browser lines of the README:
//   node bench/browser.mjs [SIZE...]     (default: 100000 1000000; RUNS=3)
import { openPage } from '../web/test/page.mjs';

const sizes = process.argv.slice(2).map(Number);
const runs = Number(process.env.RUNS || 3);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`${new Date().toISOString().slice(0, 10)}, headless Chromium, ${runs} runs each, medians`);
console.log('      n = m     shown s');
for (const size of sizes.length ? sizes : [100000, 1000000]) {
  const shown = [];
  for (let k = 0; k < runs; k++) {
    const page = await openPage('build-web/legnagyobb.html');
    await page.type(String(size), 'Enter');
    await page.waitForText('m= ?');
    const start = Date.now();
    await page.type(String(size), 'Enter');
    if ((await page.exitStatus(600000)) !== 0)
      throw new Error(`the run of ${size} did not end with status 0`);
    shown.push((Date.now() - start) / 1000);
    await page.close();
  }
  console.log(String(size).padStart(11), median(shown).toFixed(3).padStart(11));
}
