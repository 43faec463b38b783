// What a pupil hears of the page through the Orca screen reader, one case
// a run, in Chromium and in Firefox ESR, whose accessibility Orca reads on
// Linux; MiniBrowser, playwright-core, which this driver starts the
// browser with, cannot start.
//   node screenreader_test.mjs ENGINE CASE     (LEGNAGYOBB_PAGE names the page)
//   node screenreader_test.mjs --list          each engine and case, and its seconds
// Each case presses keys as a person does and checks what Orca said, and
// how espeak-ng's Hungarian voice reads what it was given.
import { CASE_SECONDS } from './page.mjs';
import { inOwnNamespace, openWithOrca, voiceReads } from './screenreader.mjs';
import assert from 'node:assert/strict';

// The page's clock in every case: 2026-09-01 08:00:05 UTC, a second at
// which musl's draws for n = 4 and m = 3 give X= (-38,-8,-58,-71,),
// Y= (0,2,0,) and the result -38.
const SECOND = 1788249605;
const LISTS = ['X= (-38,-8,-58,-71,)', 'Y= (0,2,0,)'];
const RESULT = 'a legnagyobb elem-38';

// How the voice reads the words of a decimal number ("egy egész egy
// tized"), and the result.
const decimalWords = ['egész', 'tized', 'század'].map(voiceReads);
const minus38 = voiceReads('mínusz 38');

// Announcements of a run's end, in the page's words for how it ended.
const isEnd = (text) => /véget ért|állt le|megszakadt/.test(text);

// Once Orca has said `prompt`, types the answer and Enter; returns what
// Orca said up to the prompt.
async function answer(orca, prompt, text) {
  const heard = await orca.heardSince(prompt);
  await orca.type(text);
  await orca.press('Return');
  return heard;
}

// After a run of 4 and 3 has ended, reads the screen line by line upwards
// from the line being typed, in the screen reader's browse mode, until
// `done` holds for what was heard or `most` lines are read; returns what
// Orca said and what the voice was given meanwhile.
async function walkUpAfterARun(orca, done, most) {
  await answer(orca, /^n= \?/, '4');
  await answer(orca, /^m= \?/, '3');
  await orca.heardSince(/véget ért/);
  const givenBefore = orca.givenToVoice().length;
  await orca.press('shift+Tab');
  const lines = [];
  for (let k = 0; k < most && !done(lines); k++) {
    await orca.press('Up');
    lines.push(...await orca.heardSince(/./, { timeout: 3000 }));
  }
  return { lines, given: orca.givenToVoice().slice(givenBefore) };
}

async function screenLines(orca) {
  return (await orca.page.evaluate(() => document.getElementById('screen').innerText)).trimEnd().split('\n');
}

const cases = {
  // Both prompts, each once, the first one too, which comes as the page
  // loads; a negative result with its minus sign, as a word that the voice
  // says; the end once, after the result, in a pupil's words.
  async PromptsAndANegativeResult(orca) {
    await answer(orca, /^n= \?/, '4');
    await answer(orca, /^m= \?/, '3');
    const heard = await orca.heardSince(/véget ért/, { settle: 1500 });
    for (const letter of ['n', 'm'])
      assert.equal(orca.said().filter((text) => text.startsWith(`${letter}= ? Írja be az ${letter} értékét`)).length, 1,
                   `the prompt for ${letter} is not heard once`);
    assert.deepEqual((await screenLines(orca)).slice(-3), [...LISTS, RESULT], 'the page shows another run');
    const ends = heard.filter(isEnd);
    assert.equal(ends.length, 1, `the end is not heard once: ${JSON.stringify(heard)}`);
    assert.match(ends[0], /^a legnagyobb elem, mínusz 38\. A futás hibátlanul véget ért\. Új futás: Enter vagy az Új futás gomb\.$/);
    const given = orca.givenToVoice().filter((text) => text.includes('38'));
    assert.ok(given.some((text) => voiceReads(text).includes(minus38)),
              `the voice reads no minus sign before 38 in ${JSON.stringify(given)}`);
  },
  // An answer that is not a size: the program's message, then the end.
  async RejectedAnswerIsHeard(orca) {
    await answer(orca, /^n= \?/, '4');
    await answer(orca, /^m= \?/, 'abc');
    const heard = await orca.heardSince(/állt le/, { settle: 1500 });
    const message = (await screenLines(orca)).at(-1);
    assert.match(message, /^legnagyobb: az m /);
    assert.deepEqual(heard.filter(isEnd), [`${message}. A futás üzenettel állt le. Új futás: Enter vagy az Új futás gomb.`]);
    assert.ok(!heard.some((text) => /kilépési/.test(text)), `the exit status is said: ${JSON.stringify(heard)}`);
  },
  // The lists read line by line with the arrow keys, in the screen reader's
  // browse mode: every value heard as a whole number of its own.
  async ListLinesAreHeardValueByValue(orca) {
    assert.ok(decimalWords.some((word) => voiceReads('1,1').includes(word)), 'the voice reads "1,1" as no decimal');
    const lists = ['X= (', 'Y= ('];
    const { lines, given } = await walkUpAfterARun(
      orca, (heard) => lists.every((list) => heard.some((text) => text.startsWith(list))), 8);
    for (const list of lists)
      assert.ok(lines.some((text) => text.startsWith(list)), `no line ${list}) heard: ${JSON.stringify(lines)}`);
    for (const text of given) {
      const read = voiceReads(text);
      for (const word of decimalWords)
        assert.ok(!read.includes(word), `the voice reads ${JSON.stringify(text)} as a decimal: ${read}`);
    }
    for (const value of LISTS[0].match(/-\d+/g))
      assert.ok(given.some((text) => new RegExp(`m[ií]nusz\\s+${value.slice(1)}\\b`).test(text)),
                `the voice is given no minus sign before ${value.slice(1)}: ${JSON.stringify(given)}`);
  },
  // The trace's table, reached by Tab: its caption, then row by row with
  // the arrow keys, each cell with its column's header, in Hungarian; a
  // value's minus sign given to the voice as a word.
  async TraceTableIsHeardCellByCell(orca) {
    await answer(orca, /^n= \?/, '4');
    await answer(orca, /^m= \?/, '3');
    await orca.heardSince(/véget ért/);
    const heard = [];
    for (let k = 0; k < 12 && !heard.some((text) => text.startsWith('Nyomkövetési táblázat')); k++) {
      await orca.press('Tab');
      heard.push(...await orca.heardSince(/./, { timeout: 3000 }));
    }
    assert.ok(heard.some((text) => text.startsWith('Nyomkövetési táblázat')), `no caption heard: ${JSON.stringify(heard)}`);
    const given = orca.givenToVoice().length;
    const row = [];
    for (let k = 0; k < 10 && !row.some((text) => text.startsWith('Mi történt? oszlopfejléc Kisebb')); k++) {
      await orca.press('Down');
      row.push(...await orca.heardSince(/./, { timeout: 3000 }));
    }
    // The row of Y's place 1: position 2, which holds -58; the largest
    // stays -38, at position 0.
    for (const cell of ['Pozíció az X listában oszlopfejléc 2.', 'Érték oszlopfejléc -58.',
                        'Eddigi legnagyobb oszlopfejléc -38.', 'Ennek pozíciója oszlopfejléc 0.',
                        'Mi történt? oszlopfejléc Kisebb: nem változik.'])
      assert.ok(row.includes(cell), `"${cell}" is not heard: ${JSON.stringify(row)}`);
    const voiced = orca.givenToVoice().slice(given);
    assert.ok(voiced.some((text) => /m[ií]nusz\s+58/.test(text)), `no minus sign before 58: ${JSON.stringify(voiced)}`);
  },
  // The result line read with the arrow keys, as the screen shows it rather
  // than as the end of the run is announced: heard as it shows, its minus
  // sign reaching the voice as a word.
  async ResultLineIsHeardWithItsSign(orca) {
    const isResult = (text) => text.startsWith('a legnagyobb elem');
    const { lines, given } = await walkUpAfterARun(orca, (heard) => heard.some(isResult), 4);
    assert.ok(lines.some(isResult), `no result line heard: ${JSON.stringify(lines)}`);
    // Its pieces, each of which Orca ends with a full stop, are the screen's
    // line as it shows: nothing else is read in its place.
    const pieces = lines.slice(lines.findIndex(isResult)).map((text) => text.replace(/\.$/, ''));
    assert.equal(pieces.join(''), RESULT, `the result line is heard otherwise: ${JSON.stringify(lines)}`);
    assert.ok(given.some((text) => /m[ií]nusz\s+38\b/.test(text)),
              `the voice is given no minus sign before 38: ${JSON.stringify(given)}`);
  },
  // Tab from the line reaches each control, heard by its Hungarian label.
  async ControlsAreHeardByTheirLabels(orca) {
    await orca.heardSince(/^n= \?/);
    const heard = [];
    for (let k = 0; k < 5; k++) {
      await orca.press('Tab');
      heard.push(...await orca.heardSince(/./, { timeout: 3000 }));
    }
    for (const label of ['Leállítás', 'Új futás', 'Másolás', 'Mentés', 'Betűk a billentyűzeten'])
      assert.ok(heard.some((text) => text.startsWith(label) && /gomb/.test(text)),
                `the button ${label} is not heard: ${JSON.stringify(heard)}`);
  },
};

// Firefox gives Orca the screen as one block of text, which it reads whole
// at the focus and leaves at the first arrow key, not line by line.
const engines = ['chromium', 'firefox'];
const notIn = { firefox: ['ListLinesAreHeardValueByValue', 'ResultLineIsHeardWithItsSign'] };

const [engine, name] = process.argv.slice(2);
if (engine === '--list') {
  for (const each of Object.keys(cases))
    for (const engine of engines.filter((engine) => !notIn[engine]?.includes(each)))
      console.log(`${engine} ${each} ${CASE_SECONDS}`);
  process.exit(0);
}
if (!engines.includes(engine) || !cases[name] || notIn[engine]?.includes(name)) {
  console.error(`screenreader_test: no case ${name} in ${engine}; --list names them`);
  process.exit(2);
}
if (!process.env.LEGNAGYOBB_PAGE) {
  console.error('screenreader_test: LEGNAGYOBB_PAGE must name the page, legnagyobb.html');
  process.exit(2);
}
if (inOwnNamespace()) {
  const orca = await openWithOrca(engine, process.env.LEGNAGYOBB_PAGE, { clock: SECOND });
  try {
    await cases[name](orca);
    console.log(`${name}: passed`);
  } catch (error) {
    console.error(`${name}: failed\n${error.stack}\nOrca said: ${JSON.stringify(orca.said())}`);
    process.exitCode = 1;
  } finally {
    await orca.close();
  }
  process.exit();
}
