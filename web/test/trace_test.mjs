// The trace below a run, as a pupil and a teacher meet it, one case in one
// engine a run:
//   node trace_test.mjs ENGINE CASE   (LEGNAGYOBB_PAGE names the page)
//   node trace_test.mjs --list        each engine and case, and its seconds
// The page's calendar clock stands still at a known second, so that each
// run draws lists chosen for what they show (musl's draws for that
// second, web/test/session.mjs); the trace on the page is checked against
// a working-out of its own from the lists. Every case also checks that
// the page asked the network for nothing and wrote nothing on the console.
import { axeViolations, contrast } from './checks.mjs';
import { caseOfCommandLine, openPage } from './page.mjs';
import { resultLine, session } from './session.mjs';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

// 2026-09-01 08:00:05 UTC, the screen reader's second too: for n = 4 and
// m = 3 it gives X= (-38,-8,-58,-71,), Y= (0,2,0,), a result of -38 and
// X's own largest, -8, at a position that Y does not list.
const SECOND = 1788249605;

// The numbers of a list line, "X= (67,-44,)".
const numbers = (line) => line.slice(4, -2).split(',').map(Number);

// The trace that the two list lines give, worked out here on its own: a
// row for each entry of Y, with the largest value so far, which only a
// larger value replaces, and the kind of each step.
function traceOf(xLine, yLine) {
  const x = numbers(xLine), y = numbers(yLine);
  const rows = [];
  let largest, at, givingRow;
  y.forEach((position, place) => {
    const value = x[position];
    const kind = place === 0 ? 'start' : value > largest ? 'larger' : value === largest ? 'equal' : 'smaller';
    if (kind === 'start' || kind === 'larger')
      [largest, at, givingRow] = [value, position, place];
    rows.push({ cells: [place, position, value, largest, at].map(String), kind });
  });
  return { x, y, rows, result: largest, givingRow, largestOfX: Math.max(...x) };
}

// The trace as the page shows it: whether it shows, its sentences, and
// its table's caption, headers and rows (each row's cells, and whether it
// stands out).
async function shownTrace(page) {
  return page.evaluate(() => {
    const section = document.getElementById('trace');
    const body = document.getElementById('trace-body');
    const table = body.querySelector('table');
    const text = (cell) => cell.textContent.trim();
    return {
      shown: !section.hidden && !body.hidden && getComputedStyle(body).display !== 'none',
      expanded: document.getElementById('trace-toggle').getAttribute('aria-expanded'),
      sentences: [...body.querySelectorAll(':scope > p')].map(text),
      caption: table && text(table.caption),
      headers: table && [...table.tHead.rows[0].cells].map((cell) => `${cell.tagName} ${cell.scope} ${text(cell)}`),
      rows: table && [...table.tBodies[0].rows].map((row) => ({
        head: `${row.cells[0].tagName} ${row.cells[0].scope}`,
        cells: [...row.cells].map(text),
        standsOut: row.classList.contains('changes'),
        gives: row.classList.contains('gives'),
        weight: getComputedStyle(row).fontWeight,
      })),
    };
  });
}

// Types n and m and waits for the end, the exit status it gives.
async function typeRun(page, n, m) {
  await page.type(String(n), 'Enter');
  assert.ok(await page.waitForText('m= ?'), 'no prompt for m');
  await page.type(String(m), 'Enter');
  return page.exitStatus();
}

// What each kind of row says in its last cell.
const SAYS = {
  start: /^Ez a kezdőérték\./, larger: /^Nagyobb: ez az új legnagyobb\./,
  equal: /^Egyenlő: nem változik, a korábbi pozíció marad\./, smaller: /^Kisebb: nem változik\./,
};

// A run's trace as the page shows it, against the lists of the run.
async function assertTraceOfRun(page, { n, m, second = SECOND, says = [] }) {
  assert.equal(await typeRun(page, n, m), 0, 'the run did not end well');
  const whole = session(n, m, second).split('\n');
  const [xLine, yLine] = whole.slice(2, 4);
  const lines = await page.lines();
  if (n + m <= 1000)
    assert.deepEqual(lines.slice(-3), whole.slice(2), 'the page drew other lists than those of its fixed second');
  else
    assert.equal(lines.at(-1), resultLine(n, m, second), 'the page drew other lists than those of its fixed second');
  const expected = traceOf(xLine, yLine);
  const shown = await shownTrace(page);
  assert.ok(shown.shown, 'the trace does not show');
  assert.equal(shown.expanded, 'true');
  const words = shown.sentences.join(' ');
  for (const phrase of says)
    assert.ok(words.includes(phrase), `the trace does not say "${phrase}": ${words}`);
  if (n + m > 100000) {
    assert.equal(shown.caption, null, 'a table of lists too long to work out');
    assert.ok(words.includes(`Az eredmény ${expected.result}.`), words);
    return;
  }
  assert.ok(words.includes(`az eredmény ${expected.result}.`), `no "az eredmény ${expected.result}." in: ${words}`);
  assert.equal(/negatív/.test(words), expected.result < 0, `the sign of ${expected.result}: ${words}`);
  assert.equal(words.includes('Az X legnagyobb értéke'), expected.largestOfX > expected.result,
               `X's largest, ${expected.largestOfX}, against ${expected.result}: ${words}`);
  if (m > 30) {
    assert.equal(shown.caption, null, `a table of ${m} rows`);
    assert.ok(words.includes(`${m} pozíciót sorol fel`), words);
    return;
  }
  // The sentences name Y's positions in order, then the values there.
  const named = (sentence) => (sentence.replace(/^Az [XY] /, '').match(/-?[0-9]+/g) || []).map(Number);
  assert.deepEqual(named(shown.sentences[0]), expected.y, shown.sentences[0]);
  assert.deepEqual(named(shown.sentences[1]), expected.y.map((p) => expected.x[p]), shown.sentences[1]);
  assert.equal(shown.caption, 'Nyomkövetési táblázat');
  assert.deepEqual(shown.headers, ['Hely az Y listában', 'Pozíció az X listában', 'Érték', 'Eddigi legnagyobb', 'Ennek pozíciója',
                                   'Mi történt?'].map((header) => `TH col ${header}`));
  assert.equal(shown.rows.length, m);
  shown.rows.forEach((row, place) => {
    const want = expected.rows[place];
    const at = `the row of Y's place ${place}`;
    assert.equal(row.head, 'TH row', at);
    assert.deepEqual(row.cells.slice(0, 5), want.cells, at);
    assert.match(row.cells[5], SAYS[want.kind], at);
    assert.equal(row.standsOut, want.kind === 'start' || want.kind === 'larger', `${at} stands out: ${row.standsOut}`);
    assert.equal(row.gives, place === expected.givingRow, `${at} gives the result: ${row.gives}`);
    assert.equal(row.cells[5].endsWith('Ez adja az eredményt.'), place === expected.givingRow, at);
    assert.ok(row.standsOut ? Number(row.weight) >= 600 : Number(row.weight) < 600, `${at} in weight ${row.weight}`);
  });
  return expected;
}

// The runs, each with what its trace must say in words of its own.
const runs = [
  // The sample session: a negative result, and X's largest unlisted.
  { name: 'SampleSession', n: 4, m: 3,
    says: ['Az Y lista a 0-s, a 2-es és a 0-s pozíciót sorolja fel.', 'az eredmény -38.', 'Ez negatív szám',
           'Az X legnagyobb értéke, a -8, az 1-es pozíción áll, de ezt a pozíciót az Y lista nem sorolja fel.'] },
  // n = 1: every entry of Y is 0.
  { name: 'OneValue', n: 1, m: 4, says: ['a 0-s, a 0-s, a 0-s és a 0-s pozíciót', 'az eredmény -38.'] },
  // m = 1: no comparison; X's largest, 68, is at position 4.
  { name: 'OnePosition', n: 5, m: 1,
    says: ['Az Y lista a 0-s pozíciót sorolja fel.', 'Ezért az eredmény -38.', 'Ez negatív szám: kisebb 0-nál.',
           'Az X legnagyobb értéke, a 68, a 4-es pozíción áll'] },
  // X= (69,-73,-73,-5,69,10,), Y= (2,0,0,4,3,0,): 69 at position 0,
  // listed three times, and at position 4: the first is kept.
  { name: 'Ties', n: 6, m: 6, second: 1788250681,
    says: ['Ezek közül a legnagyobb a 69, ezért az eredmény 69.'] },
  // X= (-56,-63,-19,-26,-83,), Y= (1,2,4,): every listed value below 0,
  // and X's largest among them.
  { name: 'NegativeResult', n: 5, m: 3, second: 1788249630,
    says: ['a legnagyobb a -19, ezért az eredmény -19.',
           'Ez negatív szám, mert a felsorolt pozíciók mindegyikén 0-nál kisebb érték áll.'] },
  // X= (-72,-79,2,-37,-23,54,), Y= (2,4,2,): 54 does not count.
  { name: 'LargestOfXUnlisted', n: 6, m: 3, second: 1788249606,
    says: ['az eredmény 2.', 'Az X legnagyobb értéke, az 54, az 5-ös pozíción áll, de ezt a pozíciót az Y lista ' +
           'nem sorolja fel. Ezért az 54 nem számít.'] },
  // The table's edge: 30 rows, and at 31 the sentences alone, which say
  // where the result first stands.
  { name: 'ThirtyPositions', n: 40, m: 30, says: ['az eredmény 96.'] },
  { name: 'ThirtyOnePositions', n: 40, m: 31,
    says: ['Az Y lista 31 pozíciót sorol fel.', 'A 96 az X lista 11-es pozícióján áll.'] },
  // The edge of the working-out: 100 000 values in all, worked out; one
  // more, the result alone.
  // X's largest, 99, stands at 496 positions, none of them listed.
  { name: 'AHundredThousandValues', n: 99969, m: 31, seconds: 240,
    says: ['az eredmény 96.', 'Az X legnagyobb értéke, a 99, 496 pozíción áll, például a 166-os pozíción, de ezek ' +
           'közül egyet sem sorol fel az Y lista. Ezért a 99 nem számít.'] },
  { name: 'MoreThanAHundredThousandValues', n: 99970, m: 31, seconds: 240,
    says: ['több mint 100\u00a0000 értéket', 'Az eredmény 95.'] },
];

// Whether the page scrolls sideways, and any box of the trace that lies
// outside the view: the table may be wider, inside its own scrolling box.
async function outsideTheView(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const wrong = [];
    if (document.documentElement.scrollWidth > width)
      wrong.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
    const box = document.querySelector('.trace-table');
    for (const element of [document.getElementById('trace'), box, ...document.querySelectorAll('#trace p, #trace h2')]) {
      const { left, right } = element.getBoundingClientRect();
      if (left < -0.5 || right > width + 0.5)
        wrong.push(`${element.tagName}.${element.className}: ${left}..${right} of ${width}`);
    }
    if (box.scrollWidth > box.clientWidth && getComputedStyle(box).overflowX !== 'auto')
      wrong.push('the table is wider than its box, which does not scroll');
    return wrong;
  });
}

const named = (name) => runs.find((row) => row.name === name);

// Each case's page stands at its `second`, SECOND unless told.
const cases = [
  ...runs.map((row) => ({ name: row.name, seconds: row.seconds, second: row.second,
                          async run(page) { await assertTraceOfRun(page, row); } })),
  // A run that ends with a message, and one that is stopped, get no
  // trace; the run before had one, which goes with the new run.
  { name: 'NoTraceAfterAMessageOrAStop', async run(page) {
    await assertTraceOfRun(page, named('SampleSession'));
    await page.type('Enter');
    await page.waitForRun();
    assert.equal(await typeRun(page, 4, 'abc'), 1);
    assert.equal((await shownTrace(page)).shown, false, 'a trace after a message');
    await page.type('Enter');
    await page.waitForRun();
    await page.type('4', 'Enter');
    assert.ok(await page.waitForText('m= ?'), 'no prompt for m');
    await page.click('Leállítás');
    await page.waitForState('stopped');
    const shown = await shownTrace(page);
    assert.equal(shown.shown, false, 'a trace after a stop');
    assert.deepEqual(shown.sentences, []);
  } },
  // The button hides the trace and says so (aria-expanded); the page
  // remembers it when loaded again, and the button shows it again.
  { name: 'HiddenAndShownByItsButton', async run(page) {
    await assertTraceOfRun(page, named('SampleSession'));
    const button = 'Nyomkövetés: hogyan jött ki az eredmény?';
    await page.click(button);
    let shown = await shownTrace(page);
    assert.deepEqual([shown.shown, shown.expanded], [false, 'false']);
    await page.reload();
    await page.waitForRun();
    assert.equal(await typeRun(page, 4, 3), 0);
    shown = await shownTrace(page);
    assert.deepEqual([shown.shown, shown.expanded], [false, 'false'], 'the page forgot that the trace was hidden');
    await page.click(button);
    shown = await shownTrace(page);
    assert.deepEqual([shown.shown, shown.expanded, shown.rows.length], [true, 'true', 3]);
  } },
  // At 320 px and at 200 % of a 1280 × 800 projector's view, the page
  // never scrolls sideways, and the table scrolls inside its box, which
  // the keyboard reaches.
  { name: 'FitsANarrowScreenAndAProjector', device: 'narrow', second: named('Ties').second, async run(page) {
    await assertTraceOfRun(page, named('Ties'));
    assert.deepEqual(await outsideTheView(page), []);
    assert.equal(await page.evaluate(() => document.querySelector('.trace-table').tabIndex), 0);
    const type = await page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('#trace td')).fontSize));
    assert.ok(type >= 16, `type of ${type}px in the table`);
    await page.setViewport({ width: 640, height: 400 });
    await page.pause(100);
    assert.deepEqual(await outsideTheView(page), [], 'at 640 px');
  } },
  // The dark scheme: the table dark, its text and its rows that stand out
  // readable; no serious finding of axe on the trace.
  { name: 'DarkScheme', colorScheme: 'dark', second: named('Ties').second, async run(page) {
    await assertTraceOfRun(page, named('Ties'));
    const colours = await page.evaluate(() => {
      const of = (selector) => getComputedStyle(document.querySelector(selector));
      return { table: of('#trace table').backgroundColor, text: of('#trace td').color,
               standsOut: of('#trace tr.changes').backgroundColor, standsOutText: of('#trace tr.changes td').color };
    });
    assert.ok(contrast(colours.table, 'rgb(0, 0, 0)') < 1.5, `the table is not dark: ${colours.table}`);
    assert.ok(contrast(colours.text, colours.table) >= 7, `text ${colours.text} on ${colours.table}`);
    assert.ok(contrast(colours.standsOutText, colours.standsOut) >= 4.5, `${colours.standsOutText} on ${colours.standsOut}`);
    assert.deepEqual(await axeViolations(page, 'trace'), []);
  } },
  { name: 'AccessibleInTheLightScheme', second: named('LargestOfXUnlisted').second, async run(page) {
    await assertTraceOfRun(page, named('LargestOfXUnlisted'));
    assert.deepEqual(await axeViolations(page, 'trace'), []);
  } },
  // Ctrl+P prints the trace with the session: its sentences and its table.
  { name: 'PrintedWithTheSession', only: ['chromium'],
    why: 'a page is printed to a PDF as Ctrl+P prints it only by Chromium\'s DevTools (Page.printToPDF)',
    async run(page) {
      const expected = await assertTraceOfRun(page, named('SampleSession'));
      const { data } = await page.cdp.send('Page.printToPDF', {});
      const printed = execFileSync(process.env.LEGNAGYOBB_PDFTOTEXT || 'pdftotext', ['-layout', '-', '-'],
                                   { input: Buffer.from(data, 'base64'), encoding: 'utf8' });
      const bare = (text) => text.replace(/\s+/g, '');
      for (const text of ['X= (-38,-8,-58,-71,)', 'az eredmény -38.', 'Nyomkövetési táblázat', 'Mi történt?',
                          'Egyenlő: nem változik, a korábbi pozíció marad.'])
        assert.ok(bare(printed).includes(bare(text)), `the printed page lacks "${text}":\n${printed}`);
      assert.equal(expected.rows.length, 3);
      assert.match(printed, /^\s*1\s+2\s+-58\s+-38\s+0\s+Kisebb: nem változik\.\s*$/m, printed);
    } },
];

const [engine, row] = caseOfCommandLine(cases, 'trace_test');
if (!process.env.LEGNAGYOBB_PAGE) {
  console.error('trace_test: LEGNAGYOBB_PAGE must name the page, legnagyobb.html');
  process.exit(2);
}
const { device, colorScheme, second = SECOND } = row;
const page = await openPage(process.env.LEGNAGYOBB_PAGE, { engine, device, colorScheme, clock: second });
try {
  await row.run(page);
  assert.deepEqual(await page.errors(), [], 'errors in the page');
  assert.deepEqual(await page.messages(), [], 'messages on the console');
  assert.deepEqual(page.requests, [], 'the page asked the network');
  console.log(`${engine} ${row.name}: passed`);
} catch (error) {
  console.error(`${engine} ${row.name}: failed\n${error.stack}`);
  process.exitCode = 1;
} finally {
  await page.close();
}
