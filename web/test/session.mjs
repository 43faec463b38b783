// What a person sees of a run in the page, worked out from musl's
// generator, and a run typed into the page as a person types it: the
// oracle that the browser cases share.
import { CASE_SECONDS } from './page.mjs';
import assert from 'node:assert/strict';

// musl's rand(), which the page's C library has: srand(s) sets a 64-bit
// state to s - 1, and each draw steps it by state * 6364136223846793005 + 1
// and gives its top 31 bits. The product is worked out in 32-bit halves,
// as a BigInt takes seconds for ten million draws.
function musl(seed) {
  const aHigh = 0x5851f42d, aLow = 0x4c957f2d;
  const highOfProduct = (a, b) => {
    const a0 = a & 0xffff, a1 = a >>> 16, b0 = b & 0xffff, b1 = b >>> 16;
    const middle = ((a0 * b0) >>> 16) + ((a0 * b1) & 0xffff) + ((a1 * b0) & 0xffff);
    return (a1 * b1 + ((a0 * b1) >>> 16) + ((a1 * b0) >>> 16) + (middle >>> 16)) >>> 0;
  };
  let high = 0, low = (seed - 1) >>> 0;
  return () => {
    let nextHigh = (highOfProduct(low, aLow) + Math.imul(high, aLow) + Math.imul(low, aHigh)) >>> 0;
    let nextLow = (Math.imul(low, aLow) >>> 0) + 1;
    if (nextLow > 0xffffffff) {
      nextLow = 0;
      nextHigh = (nextHigh + 1) >>> 0;
    }
    high = nextHigh;
    low = nextLow;
    return high >>> 1;
  };
}

// The session that a console shows for n and m typed in the given second,
// each typed as its own line unless told otherwise.
export function session(n, m, seed, { typedN = String(n), typedM = String(m) } = {}) {
  const draw = musl(seed);
  const x = Array.from({ length: n }, () => (draw() % 200) - 100);
  const y = Array.from({ length: m }, () => draw() % n);
  let largest = -101;
  for (const position of y)
    largest = Math.max(largest, x[position]);
  return `n= ? ${typedN}\nm= ? ${typedM}\nX= (${x.map((v) => v + ',').join('')})\nY= (${y.map((v) => v + ',').join('')})\n` +
         `a legnagyobb elem${largest}`;
}

// The result line alone, for sizes whose lists are too long to hold.
export function resultLine(n, m, seed) {
  const draw = musl(seed);
  const x = new Int8Array(n);
  for (let j = 0; j < n; j++)
    x[j] = (draw() % 200) - 100;
  let largest = -101;
  for (let j = 0; j < m; j++)
    largest = Math.max(largest, x[draw() % n]);
  return 'a legnagyobb elem' + largest;
}

export const second = () => Math.floor(Date.now() / 1000);

// Types n and m, and returns once the run has ended, with the seconds
// within which m was read. It waits as long as the case may take.
export async function run(page, n, m, caseSeconds = CASE_SECONDS) {
  await page.type(String(n), 'Enter');
  assert.ok(await page.waitForText('m= ?'), 'no prompt for m');
  const before = second();
  await page.type(String(m), 'Enter');
  assert.equal(await page.exitStatus(caseSeconds * 1000), 0, 'the run did not end well');
  return [before, second()];
}

// Asserts that `make(second)` is `shown` for one of the seconds.
export function assertForASecond(shown, seconds, make, what) {
  const candidates = [];
  for (let s = seconds[0]; s <= seconds[1]; s++)
    candidates.push(make(s));
  if (candidates.includes(shown))
    return;
  const at = [...shown].findIndex((c, i) => c !== candidates[0][i]);
  assert.fail(`${what} is not musl's for any second the run took; it first differs at character ${at}:\n` +
              `${JSON.stringify(shown.slice(Math.max(0, at - 40), at + 40))}\nand not\n` +
              JSON.stringify(candidates[0].slice(Math.max(0, at - 40), at + 40)));
}
