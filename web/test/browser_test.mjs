// What a person sees of the program in the browser page, one case a run:
//   node browser_test.mjs CASE     (LEGNAGYOBB_PAGE names the page)
//   node browser_test.mjs --list   the cases
// Each case types into the terminal and checks the screen, the exit status
// the page reports, and that the page asked the network for nothing.
import { openPage } from './page.mjs';
import assert from 'node:assert/strict';

// musl's rand(), which the page's C library has: srand(s) sets a 64-bit
// state to s - 1, and each draw steps it by a linear congruence and gives
// its top 31 bits.
function lists(n, m, seed) {
  let state = BigInt(seed) - 1n;
  const draw = () => {
    state = (state * 6364136223846793005n + 1n) & 0xffffffffffffffffn;
    return Number(state >> 33n);
  };
  const x = Array.from({ length: n }, () => (draw() % 200) - 100);
  const y = Array.from({ length: m }, () => draw() % n);
  const largest = Math.max(...y.map((position) => x[position]));
  return ['X= (' + x.map((v) => v + ',').join('') + ')', 'Y= (' + y.map((v) => v + ',').join('') + ')',
          'a legnagyobb elem' + largest];
}

const second = () => Math.floor(Date.now() / 1000);

// Types n and m, and returns the screen once the result shows, with the
// seconds within which m was read.
async function session(page, n, m) {
  await page.type(String(n), 'Enter');
  assert.ok(await page.waitForText('m= ?'), 'no prompt for m');
  const before = second();
  await page.type(String(m), 'Enter');
  assert.ok(await page.waitForText('a legnagyobb elem'), 'no result line');
  return { lines: await page.lines(), seconds: [before, second()] };
}

function assertSessionOfSizes(shown, n, m) {
  const candidates = [];
  for (let s = shown.seconds[0]; s <= shown.seconds[1]; s++)
    candidates.push(['n= ? ' + n, 'm= ? ' + m, ...lists(n, m, s)]);
  assert.ok(candidates.some((expected) => JSON.stringify(expected) === JSON.stringify(shown.lines)),
            'the screen holds\n' + shown.lines.join('\n') + '\nand not, for any second the run took,\n' +
            candidates[0].join('\n'));
}

const n_missing = 'legnagyobb: az n értéke hiányzik, véget ért a bemenet; 1 és 2147483647 közötti egész szám kell';

const cases = {
  async SampleSession(page) {
    assertSessionOfSizes(await session(page, 4, 3), 4, 3);
    assert.equal(await page.exitStatus(), 0);
    assert.match(await page.status(), /^A program véget ért, kilépési állapota 0\./);
  },
  async RejectedM(page) {
    await page.type('4', 'Enter', 'abc', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), ['n= ? 4', 'm= ? abc',
      'legnagyobb: az m értéke nem egész szám; 1 és 2147483647 közötti egész szám kell']);
    assert.match(await page.status(), /kilépési állapota 1\./);
  },
  async BackspaceEditsTheLine(page) {
    await page.type('45', 'Backspace', 'Enter');
    assert.ok(await page.waitForText('m= ?'));
    await page.type('x', 'Backspace', '3', 'Enter');
    assert.equal(await page.exitStatus(), 0);
    const shown = await page.lines();
    assert.deepEqual(shown.slice(0, 2), ['n= ? 4', 'm= ? 3']);
    assert.equal(shown.length, 5);
  },
  async CtrlDEndsTheInput(page) {
    await page.type('Control+D');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), ['n= ? ' + n_missing]);
  },
  async NoMemoryIsTheProgramsMessage(page) {
    // The largest n whose bytes a 32-bit size can count: 2 GiB of values,
    // beyond what the page's memory may grow to.
    await page.type('536870911', 'Enter', '1', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), ['n= ? 536870911', 'm= ? 1',
      'legnagyobb: nincs elég memória 536870911 + 1 érték tárolásához']);
  },
  async AnotherRunByEnterAndByTheButton(page) {
    assertSessionOfSizes(await session(page, 5, 2), 5, 2);
    assert.equal(await page.exitStatus(), 0);
    await page.type('Enter');
    await page.waitForRun();
    assertSessionOfSizes(await session(page, 3, 3), 3, 3);
    assert.equal(await page.exitStatus(), 0);
    await page.clickAgain();
    await page.waitForRun();
    await page.type('Control+D');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), ['n= ? ' + n_missing]);
  },
};

const name = process.argv[2];
if (name === '--list') {
  console.log(Object.keys(cases).join('\n'));
  process.exit(0);
}
if (!cases[name]) {
  console.error(`browser_test: no case ${name}; --list names them`);
  process.exit(2);
}
const page = await openPage(process.env.LEGNAGYOBB_PAGE);
try {
  await cases[name](page);
  assert.deepEqual(page.errors, [], 'errors in the page');
  assert.deepEqual(page.requests, [page.url], 'the page asked for more than itself');
  console.log(`${name}: passed`);
} catch (error) {
  console.error(`${name}: failed\n${error.message}`);
  process.exitCode = 1;
} finally {
  await page.close();
}
