// What a person meets in the browser page, one case in one engine a run:
//   node browser_test.mjs ENGINE CASE   (LEGNAGYOBB_PAGE names the page)
//   node browser_test.mjs --list        each engine and case that it runs,
//                                       and the seconds CTest gives it
// Each case types into the page and checks its screen, its status and
// what it says to a screen reader, and that the page asked the network for
// nothing and wrote nothing on the console. A case runs in every engine
// unless its row says `only`, and why.
import { axeViolations, contrast } from './checks.mjs';
import { caseOfCommandLine, openPage, devices } from './page.mjs';
import { assertForASecond, resultLine, run, second, session } from './session.mjs';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

// A count as the page gives it to a pupil: over four digits, in groups of
// three with no-break spaces between them.
function grouped(count) {
  const digits = String(count);
  return digits.length <= 4 ? digits : digits.replace(/\B(?=(\d{3})+$)/g, '\u00a0');
}

// The screen shows a run whole up to this many characters, and beyond it
// the first and the last half of them, with a note at the cut.
const SHOWN = 40000;
const cutNote = (hidden) => `Itt ${grouped(hidden)} karakter nem látszik. A teljes kimenetet a Másolás és a Mentés gomb adja.`;
// A long run as the screen shows it: its first and last SHOWN / 2
// characters, each cut moved to just after a ",", a "(" or a line end, back
// at the start and forward at the end, so that no number is split; the note
// between them.
function cutScreen(whole) {
  const valueEnd = (at) => /[,(\n]/.test(whole[at - 1]);
  let start = SHOWN / 2, end = whole.length - SHOWN / 2;
  while (!valueEnd(start))
    start--;
  while (!valueEnd(end))
    end++;
  return { start, end, text: `${whole.slice(0, start)}\n${cutNote(end - start)}\n${whole.slice(end)}` };
}

// What CTest gives a case of a long run: they took up to 35 s each on two
// cores of a machine busy with other work, and 56 s with thirteen cases at
// once; a slower machine gets several times that.
const LONG_RUN_SECONDS = 360;

async function assertShowsSession(page, n, m, seconds, before = '') {
  const shown = (await page.lines()).join('\n');
  assertForASecond(shown, seconds, (s) => before + session(n, m, s), 'the screen');
}

// Ctrl-D at n's prompt: the page is a terminal to the program, so the
// message starts on a line of its own, as the prompt's line was not ended.
// A message of two lines: what is wrong, then what to do.
const nMissing = 'legnagyobb: az n értéke hiányzik, véget ért a bemenet\nírjon be egy egész számot 1-től 2\u00a0147\u00a0483\u00a0647-ig';
const mMissing = 'legnagyobb: az m értéke hiányzik, véget ért a bemenet\nírjon be egy egész számot 1-től 2\u00a0147\u00a0483\u00a0647-ig';
const mNotANumber = 'legnagyobb: az m értéke nem egész szám: „abc”; csak számjegyeket írjon be';
// How to start the next run, which the screen and a screen reader give
// once a run has ended.
const again = 'Új futás: Enter vagy az Új futás gomb.';

// Ways in which a keyboard hands text to the page. A phone's keyboard sends
// no key events for most of its typing: the text arrives as insertText or
// by composition, or after a key event of keyCode 229 that says only that a
// key was pressed; Enter may come as a key or as a line break in the text.
const keyboards = {
  async keys(page, text) { await page.type(text, 'Enter'); },
  async insertText(page, text) {
    await page.cdp.send('Input.insertText', { text });
    await page.type('Enter');
  },
  async composition(page, text) {
    for (let k = 1; k <= text.length; k++)
      await page.cdp.send('Input.imeSetComposition', { text: text.slice(0, k), selectionStart: k, selectionEnd: k });
    await page.cdp.send('Input.insertText', { text });
    await page.type('Enter');
  },
  // Text and line end both after a key event of keyCode 229.
  async keyCode229(page, text) {
    for (const typed of [text, '\n']) {
      const key229 = { windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified', code: '' };
      await page.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key229 });
      await page.pause(20);
      await page.cdp.send('Input.insertText', { text: typed });
      await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key229 });
    }
  },
  // Enter as a line break alone, with no key event before it.
  async lineBreak(page, text) {
    await page.cdp.send('Input.insertText', { text });
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'char', text: '\r', unmodifiedText: '\r' });
  },
};

// The box of every element that lies outside the viewport or outside the
// box of the element that clips it, and the page's own sideways scroll.
async function overflow(page) {
  return page.evaluate(() => {
    const wrong = [];
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > width)
      wrong.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
    const screen = document.getElementById('screen');
    if (screen.scrollWidth > screen.clientWidth)
      wrong.push(`the screen's lines are wider than it: ${screen.scrollWidth} > ${screen.clientWidth}`);
    for (const element of document.body.querySelectorAll('*')) {
      const box = element.getBoundingClientRect();
      if (box.width > 0 && (box.left < -0.5 || box.right > width + 0.5) && !element.classList.contains('hidden'))
        wrong.push(`${element.tagName}#${element.id}.${element.className}: ${box.left}..${box.right} of ${width}`);
    }
    // Each line box of the screen's text, as the browser laid it out.
    const range = document.createRange();
    range.selectNodeContents(screen);
    const inner = screen.getBoundingClientRect();
    for (const line of range.getClientRects())
      if (line.right > inner.right + 0.5 || line.left < inner.left - 0.5)
        wrong.push(`a line of the screen at ${line.left}..${line.right}, outside ${inner.left}..${inner.right}`);
    return wrong;
  });
}

// The contrast of the cursor drawn in the line against what it stands on:
// the line's box with the cursor shown and hidden, the pixels that differ.
// The cursor blinks, so a few tries catch it shown.
async function cursorContrast(page) {
  for (let k = 0; k < 10; k++) {
    const shown = await page.screenshot('#line', 'initial');
    const hidden = await page.screenshot('#line', 'hide');
    let best = 0;
    for (let y = 0; y < shown.height; y++)
      for (let x = 0; x < shown.width; x++)
        if (shown.rgb(x, y) !== hidden.rgb(x, y))
          best = Math.max(best, contrast(shown.rgb(x, y), hidden.rgb(x, y)));
    if (best > 0)
      return best;
    await page.pause(150);
  }
  return 0;
}

const cases = [
  { name: 'SampleSession', async run(page) {
    const seconds = await run(page, 4, 3);
    await assertShowsSession(page, 4, 3, seconds);
    assert.match(await page.status(), /^A futás hibátlanul véget ért\. .* \(Kilépési kód: 0\.\)$/);
  } },
  { name: 'RejectedM', async run(page) {
    await page.type('4', 'Enter', 'abc', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    const message = mNotANumber;
    assert.deepEqual(await page.lines(), ['n= ? 4', 'm= ? abc', message]);
    assert.match(await page.status(), /^A futás üzenettel állt le\. .* \(Kilépési kód: 1\.\)$/);
    assert.ok((await page.said()).startsWith(message), 'the message is not said');
  } },
  // Both sizes on n's line with a comma between: the message quotes m's
  // text, the rest of that line; then an accented word for n, kept whole.
  { name: 'MessageQuotesWhatWasTyped', async run(page) {
    const steps = '; csak számjegyeket írjon be';
    await page.type('4,3', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    const comma = ['legnagyobb: az m értéke nem egész szám: „,3”, ez az n sorában maradt',
      'az n értéke 4 lett' + steps];
    assert.deepEqual(await page.lines(), ['n= ? 4,3', 'm= ? ', ...comma]);
    await page.type('Enter');
    await page.waitForRun();
    await page.type('négy', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    const accented = 'legnagyobb: az n értéke nem egész szám: „négy”' + steps;
    assert.deepEqual((await page.lines()).slice(4), ['n= ? négy', accented]);
  } },
  { name: 'BackspaceEditsTheLine', async run(page) {
    await page.type('45', 'Backspace', 'Enter');
    assert.ok(await page.waitForText('m= ?'));
    await page.type('x', 'Backspace', '3', 'Enter');
    assert.equal(await page.exitStatus(), 0);
    const shown = await page.lines();
    assert.deepEqual(shown.slice(0, 2), ['n= ? 4', 'm= ? 3']);
    assert.equal(shown.length, 5);
  } },
  // Arrows, Home, End and Delete edit the line; an F-key types nothing.
  { name: 'EditingKeysEditTheLine', async run(page) {
    await page.type('5', 'ArrowLeft', '1', 'F2', 'Enter');
    assert.ok(await page.waitForText('m= ?'));
    const before = second();
    await page.type('9', 'Home', '2', 'End', 'Backspace', '7', 'ArrowRight', 'Delete', 'Enter');
    assert.equal(await page.exitStatus(), 0);
    await assertShowsSession(page, 15, 27, [before, second()]);
  } },
  { name: 'CtrlDEndsTheInput', async run(page) {
    await page.type('Control+D');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), ['n= ? ', ...nMissing.split('\n')]);
  } },
  // Lines pasted with CR LF ends, as copied from a Windows text: each CR LF
  // ends one line, and no empty line comes between them.
  { name: 'PastedCrLfLinesAreOneLineEach', async run(page) {
    const before = second();
    await page.paste('4\r\n3\r\n');
    assert.equal(await page.exitStatus(), 0);
    await assertShowsSession(page, 4, 3, [before, second()]);
  } },
  // Within a line, Ctrl-D hands over the line so far, as at a terminal,
  // and ends nothing: the number goes on with what is typed next.
  { name: 'CtrlDInALineHandsItOver', async run(page) {
    await page.type('4', 'Control+D', '3', 'Enter');
    assert.ok(await page.waitForText('m= ?'), `no prompt for m: ${await page.lines()}`);
    await page.type('2', 'Enter');
    assert.equal(await page.exitStatus(), 0);
    const shown = await page.lines();
    assert.deepEqual(shown.slice(0, 2), ['n= ? 43', 'm= ? 2']);
    assert.equal(shown.length, 5, shown.join('\n'));
  } },

  { name: 'NoMemoryIsTheProgramsMessage', async run(page) {
    // The largest n whose bytes a 32-bit size can count: 2 GiB of values,
    // beyond what the page's memory may grow to.
    await page.type('536870911', 'Enter', '1', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), ['n= ? 536870911', 'm= ? 1',
      'legnagyobb: nincs elég memória 536\u00a0870\u00a0911 + 1 érték tárolásához', 'válasszon kisebb méreteket']);
  } },
  // A new run, by Enter or by the button, starts below the earlier ones,
  // which stay on the screen.
  { name: 'AnotherRunByEnterAndByTheButton', async run(page) {
    const first = await run(page, 5, 2);
    const firstShown = (await page.lines()).join('\n');
    await page.type('Enter');
    await page.waitForRun();
    const secondRun = await run(page, 3, 3);
    await assertShowsSession(page, 3, 3, secondRun, firstShown + '\n');
    assertForASecond(firstShown, first, (s) => session(5, 2, s), 'the first run');
    const both = (await page.lines()).join('\n');
    await page.click('Új futás');
    await page.waitForRun();
    await page.type('Control+D');
    assert.equal(await page.exitStatus(), 1);
    assert.deepEqual(await page.lines(), [...both.split('\n'), 'n= ? ', ...nMissing.split('\n')]);
  } },
  // The lists of a long run are longer than the screen shows: it says so at
  // the cut, and the saved file holds the whole session, byte for byte.
  { name: 'SavedFileHoldsTheWholeSession', async run(page) {
    const seconds = await run(page, 30000, 20000);
    const shown = await page.lines();
    assert.deepEqual(shown.slice(0, 2), ['n= ? 30000', 'm= ? 20000']);
    assert.ok(shown.some((line) => /^Itt [\d\s]+ karakter nem látszik\. A teljes kimenetet a Másolás és a Mentés gomb adja\.$/.test(line)),
              'no note at the cut');
    assertForASecond(shown.at(-1), seconds, (s) => session(30000, 20000, s).split('\n').at(-1), 'the result line');
    const saved = (await page.saved()).bytes;
    assertForASecond(saved.toString('utf8'), seconds, (s) => session(30000, 20000, s), 'the saved file');
    assert.equal(saved.toString('utf8').length, saved.length, 'the saved file is not plain ASCII');
  } },
  { name: 'CopyPutsTheWholeSessionOnTheClipboard', async run(page) {
    await page.type('Control+D');
    await page.exitStatus();
    await page.type('Enter');
    await page.waitForRun();
    const seconds = await run(page, 2000, 3000);
    await page.click('Másolás');
    await page.waitFor(() => document.querySelector('[aria-live]:not(#status)').textContent.includes('vágólapra'));
    // WebKitGTK puts text on the clipboard with each no-break space made a
    // space, whoever writes it; the message's grouped number has them.
    const asCopied = (text) => page.engine === 'webkit' ? text.replaceAll('\u00a0', ' ') : text;
    assertForASecond(await page.clipboard(), seconds, (s) => asCopied(`n= ? \n${nMissing}\n${session(2000, 3000, s)}`),
                     'the clipboard');
  } },
  { name: 'TenMillionEnds', seconds: LONG_RUN_SECONDS, async run(page) {
    const seconds = await run(page, 10000000, 10000000, this.seconds);
    const shown = await page.lines();
    assert.deepEqual(shown.slice(0, 2), ['n= ? 10000000', 'm= ? 10000000']);
    assert.match(shown[2], /^X= \((-?\d+,)+/);
    assert.match(await page.status(), /^A futás hibátlanul véget ért/);
    assertForASecond(shown.at(-1), seconds, (s) => resultLine(10000000, 10000000, s), 'the result line');
  } },
  { name: 'EnterAfterTheEndKeepsTheRun', async run(page) {
    const seconds = await run(page, 6, 4);
    await page.type('Enter');
    await page.waitForRun();
    const lines = await page.lines();
    assert.equal(lines.at(-1), 'n= ? ', 'the new run does not follow the old');
    assertForASecond(lines.slice(0, -1).join('\n'), seconds, (s) => session(6, 4, s), 'the earlier run');
  } },
  // With text selected, Ctrl+C copies it and the run goes on; with nothing
  // selected, it stops the run.
  { name: 'CtrlCCopiesASelectionElseStops', async run(page) {
    await page.type('7', 'Enter');
    assert.ok(await page.waitForText('m= ?'));
    const box = await page.evaluate(() => {
      const range = document.createRange();
      const text = document.querySelector('#screen > span > span').firstChild;
      range.setStart(text, 0);
      range.setEnd(text, 'n= ? 7'.length);
      const rect = range.getBoundingClientRect();
      return { left: rect.left, right: rect.right, y: rect.top + rect.height / 2 };
    });
    await page.drag({ x: box.left + 1, y: box.y }, { x: box.right - 1, y: box.y });
    await page.type('Control+C');
    assert.equal(await page.clipboard(), 'n= ? 7');
    assert.equal(await page.state(), 'running');
    await page.clickOn('#line');
    await page.type('Control+C');
    await page.waitForState('stopped');
    assert.match(await page.status(), /^Ön leállította a futást/);
    assert.deepEqual(await page.lines(), ['n= ? 7', 'm= ? ^C']);
  } },
  { name: 'StopButtonStopsALongRun', seconds: LONG_RUN_SECONDS, async run(page) {
    await page.type('100000000', 'Enter', '100000000', 'Enter');
    assert.ok(await page.waitForText('X= ('));
    await page.click('Leállítás');
    await page.waitForState('stopped', 5000);
    assert.match(await page.status(), /^Ön leállította a futást/);
    assert.equal((await page.lines()).at(-1).slice(-2), '^C');
    await page.click('Új futás');
    await page.waitForRun();
    const seconds = await run(page, 3, 2);
    const lines = await page.lines();
    assertForASecond(lines.slice(-5).join('\n'), seconds, (s) => session(3, 2, s), 'the run after the stop');
  } },
  { name: 'AccessibleToScreenReadersAndTheKeyboard', async run(page) {
    assert.equal(await page.said(), 'n= ? Írja be az n értékét.');
    const seconds = await run(page, 4, 3);
    // The result's sign as a word, which speech does not drop.
    const inWords = (line) => line.replace(/^a legnagyobb elem(-?)/, (_, sign) => `a legnagyobb elem, ${sign ? 'mínusz ' : ''}`);
    assertForASecond((await page.said()).split('. ')[0], seconds, (s) => inWords(session(4, 3, s).split('\n').at(-1)),
                     'what the page says at the end');
    assert.deepEqual(await axeViolations(page), []);
    // Tab from the line reaches every control, and then leaves them.
    await page.focus('#line');
    const reached = [];
    for (let k = 0; k < 8; k++) {
      await page.type('Tab');
      reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
    }
    for (const control of ['stop', 'again', 'copy', 'save', 'letters'])
      assert.ok(reached.includes(control), `Tab does not reach #${control}: ${reached}`);
    assert.ok(reached.some((id) => !['stop', 'again', 'copy', 'save', 'letters', 'line'].includes(id)),
              `Tab never leaves the controls: ${reached}`);
    const labels = await page.evaluate(() =>
      [...document.querySelectorAll('button, textarea, [tabindex]')].map((e) => e.getAttribute('aria-label') || e.textContent));
    for (const label of labels)
      assert.doesNotMatch(label, /^\s*$|terminal|input/i, 'a control without a Hungarian label');
  } },
  { name: 'DarkMode', colorScheme: 'dark', async run(page) {
    await run(page, 40, 30);
    const colours = await page.evaluate(() => {
      const screen = getComputedStyle(document.getElementById('screen'));
      const line = getComputedStyle(document.getElementById('line'));
      return { background: screen.backgroundColor, text: screen.color, caret: line.caretColor };
    });
    assert.ok(contrast(colours.background, 'rgb(0, 0, 0)') < 1.5, `the screen is not dark: ${colours.background}`);
    assert.ok(contrast(colours.text, colours.background) >= 7, `text ${colours.text} on ${colours.background}`);
    assert.ok(contrast(colours.caret, colours.background) >= 7, `cursor ${colours.caret} on ${colours.background}`);
    assert.deepEqual(await axeViolations(page), []);
  } },
  // A finger's swipe down the screen shows the output above.
  { name: 'TouchSwipeScrollsTheOutput', device: 'phone', only: ['chromium'],
    why: 'touch comes only through DevTools: MiniBrowser gives a page no touch events, and Firefox emulates none',
    async run(page) {
    await run(page, 3000, 3000);
    const screen = await page.evaluate(() => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 4, top: document.getElementById('screen').scrollTop };
    });
    assert.ok(screen.top > 0, 'the screen does not follow the output to its end');
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: screen.x, y: screen.y }] });
    for (let k = 1; k <= 10; k++) {
      await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: screen.x, y: screen.y + 30 * k }] });
      await page.pause(16);
    }
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.pause(100);
    const after = await page.evaluate(() => document.getElementById('screen').scrollTop);
    assert.ok(after < screen.top - 100, `the swipe moved the screen from ${screen.top} to ${after}`);
  } },
  // A session of some 10 MB, longer than the Blob parts that the page keeps
  // it in: the saved file and the clipboard hold it byte for byte, and the
  // page says how many bytes it copied and how many the screen leaves out.
  { name: 'LongSessionSavedAndCopiedWhole', seconds: LONG_RUN_SECONDS, async run(page) {
    const seconds = await run(page, 1000000, 1000000, this.seconds);
    const saved = (await page.saved()).bytes;
    assertForASecond(saved.toString('latin1'), seconds, (s) => session(1000000, 1000000, s), 'the saved file');
    const { start, end } = cutScreen(saved.toString('latin1'));
    assert.ok((await page.lines()).includes(cutNote(end - start)), 'the note does not count what is left out');
    await page.click('Másolás');
    await page.waitFor(() => document.querySelector('[aria-live]:not(#status)').textContent.includes('vágólapra'));
    assert.equal(await page.said(), `A vágólapra került ${grouped(saved.length)} bájt.`);
    assert.ok(await page.clipboard() === saved.toString('latin1'), 'the clipboard is not the saved session');
  } },
  // A run just longer than the screen shows (n = 1 makes every position
  // "0,", so the length is known to a few characters): its first and its
  // last characters on each side of the note, which counts those between.
  { name: 'CutJustPastWhatTheScreenShows', async run(page) {
    const seconds = await run(page, 1, 19977);
    assertForASecond((await page.lines()).join('\n'), seconds, (s) => cutScreen(session(1, 19977, s)).text,
                     'the screen at the cut');
  } },
  // What a screen reader is told: the letters button is a toggle, pressed
  // or not, that hands the focus back to the line; Leállítás says that the
  // run stopped, and then is unusable, as Új futás is while a run goes on.
  { name: 'ScreenReaderHearsStopAndLetters', async run(page) {
    const states = () => page.evaluate(() => ({
      stop: document.getElementById('stop').getAttribute('aria-disabled'),
      again: document.getElementById('again').getAttribute('aria-disabled'),
      letters: document.getElementById('letters').getAttribute('aria-pressed'),
      focus: document.activeElement.id,
      inputMode: document.getElementById('line').inputMode,
    }));
    const running = { stop: 'false', again: 'true', focus: 'line' };
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu', 'a screen reader would not read Hungarian');
    assert.deepEqual(await states(), { ...running, letters: 'false', inputMode: 'numeric' });
    await page.click('Betűk a billentyűzeten');
    assert.deepEqual(await states(), { ...running, letters: 'true', inputMode: 'text' });
    await page.click('Betűk a billentyűzeten');
    assert.deepEqual(await states(), { ...running, letters: 'false', inputMode: 'numeric' });
    await page.type('7', 'Enter');
    assert.ok(await page.waitForText('m= ?'));
    await page.click('Leállítás');
    await page.waitForState('stopped');
    assert.equal(await page.said(), `A futás leállt. ${again}`);
    await page.focus('#stop');
    assert.deepEqual(await states(), { stop: 'true', again: 'false', letters: 'false', focus: 'stop', inputMode: 'numeric' });
    // Pressed again, as a keyboard or a screen reader presses it, it does
    // nothing.
    await page.type('Enter');
    assert.deepEqual(await page.lines(), ['n= ? 7', 'm= ? ^C']);
    assert.equal(await page.state(), 'stopped');
  } },
  // A new run right after a rejected one starts below its message; the
  // line being typed is at the end of the screen, after every run.
  { name: 'NewRunRightAfterARejectedOne', async run(page) {
    await page.type('4', 'Enter', 'abc', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    await page.type('Enter');
    await page.waitForRun();
    assert.deepEqual(await page.lines(), ['n= ? 4', 'm= ? abc', mNotANumber, 'n= ? ']);
    assert.equal(await lineIsAtTheEnd(page), true, 'the line is not at the end of the screen');
    const seconds = await run(page, 4, 3);
    await assertShowsSession(page, 4, 3, seconds, `n= ? 4\nm= ? abc\n${mNotANumber}\n`);
    await page.type('12');
    assert.equal(await lineIsAtTheEnd(page, 'below'), true, 'after the end, the line does not stand below the result');
  } },
  // Mentés names the file by the date and the time of the click, as the
  // computer's clock gives them where the pupil is: the page's clock is
  // set to 2027-03-04 05:06:07 there, each part of one digit, in a time
  // zone that is not UTC's.
  { name: 'SavedFileIsNamedByItsDate', timeZone: 'Europe/Budapest', async run(page) {
    await run(page, 4, 3);
    await page.evaluate(() => {
      const Real = Date;
      const at = new Real(2027, 2, 4, 5, 6, 7).getTime();
      window.Date = class extends Real {
        constructor(...args) { super(...(args.length > 0 ? args : [at])); }
        static now() { return at; }
      };
    });
    assert.equal(await page.evaluate(() => new Date().getTimezoneOffset()), -60, 'the page is not on Budapest\'s time');
    const { name, bytes } = await page.saved();
    assert.equal(name, 'legnagyobb-20270304-050607.txt');
    assert.equal(bytes.toString('utf8'), (await page.lines()).join('\n'));
  } },
  // The one file needs no other: no script, style sheet, image, manifest or
  // frame of the page comes from an address of its own, so that the file
  // runs from a USB stick or a mail as it is. Its icon is a data: address
  // inside it, so that a browser that opens it from a server asks for no
  // /favicon.ico.
  { name: 'TheOneFileNeedsNoOther', async run(page) {
    await run(page, 4, 3);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[src], link[href], [srcset], [data], object, iframe')]
      .filter((element) => !(element.matches('link[rel="icon"]') && element.getAttribute('href').startsWith('data:')))
      .map((element) => element.outerHTML.slice(0, 120))), []);
    assert.equal(await page.evaluate(() => document.querySelectorAll('link[rel="icon"][href^="data:image/svg+xml,"]').length), 1);
  } },
  // A cut that falls inside a letter of several bytes keeps the letter
  // whole: a line of 20000 "é" (two bytes each) pasted as n, whose run the
  // screen cuts. The text on each side of the note is the session's own,
  // as the saved file holds it, with no broken letter.
  { name: 'CutInsideALetterKeepsItWhole', async run(page) {
    await page.paste('é'.repeat(20000) + '\n');
    assert.equal(await page.exitStatus(), 1);
    // The screen's lines leave out the line end after the message.
    const whole = (await page.saved()).bytes.toString('utf8').replace(/\n$/, '');
    const shown = await page.lines();
    const at = shown.findIndex((line) => line.startsWith('Itt '));
    assert.ok(at > 0, 'no note at the cut');
    const [before, after] = [shown.slice(0, at).join('\n'), shown.slice(at + 1).join('\n')];
    assert.ok(!/\ufffd/.test(before + after), 'a letter is broken at the cut');
    assert.ok(whole.startsWith(before) && Buffer.byteLength(before) >= SHOWN / 2 - 1, 'the start is not the session\'s first half of the screen');
    assert.ok(whole.endsWith(after) && Buffer.byteLength(after) >= SHOWN / 2 - 1, 'the end is not the session\'s last half of the screen');
  } },
  // Ctrl+P prints the title, the session with its message, how the last
  // run ended and its trace, whole however long: no control, no line being
  // typed, no help. White space is left out of the comparison, as the printed
  // lines wrap where the paper ends.
  { name: 'PrintedSessionHoldsTheRunsAlone', only: ['chromium'],
    why: 'a page is printed to a PDF as Ctrl+P prints it only by Chromium\'s DevTools (Page.printToPDF): Playwright prints none in Firefox, and WebKit\'s WebDriver has no Print Page',
    async run(page) {
    await page.type('4', 'Enter', 'abc', 'Enter');
    assert.equal(await page.exitStatus(), 1);
    await page.type('Enter');
    await page.waitForRun();
    const seconds = await run(page, 2000, 300);
    await page.type('12');
    const { data } = await page.cdp.send('Page.printToPDF', {});
    const printed = execFileSync(process.env.LEGNAGYOBB_PDFTOTEXT || 'pdftotext', ['-layout', '-', '-'],
                                 { input: Buffer.from(data, 'base64'), encoding: 'utf8' });
    const status = await page.status();
    assert.ok(status.includes(again), `the status does not say how to start again: ${status}`);
    const trace = await page.evaluate(() => document.getElementById('trace').innerText);
    const bare = (text) => text.replace(/\s+/g, '');
    assertForASecond(bare(printed), seconds,
                     (s) => bare(`legnagyobb\nn= ? 4\nm= ? abc\n${mNotANumber}\n${session(2000, 300, s)}\n${status.replace(again, '')}\n${trace}`),
                     'the printed page');
    assert.doesNotMatch(printed, /Enter|gomb|nyomj|kattint/, 'the printed page tells what to press');
  } },
];

// Whether the line being typed comes after all the text of the screen: the
// screen's last element, with no text laid out below it; or, told 'below',
// on a line of its own below all the text, as after the end of a run.
async function lineIsAtTheEnd(page, where = 'last') {
  return page.evaluate((below) => {
    const screen = document.getElementById('screen');
    const line = document.getElementById('line').getBoundingClientRect();
    const range = document.createRange();
    range.setStart(screen, 0);
    range.setEndBefore(screen.lastElementChild);
    const edge = below ? line.top : line.bottom;
    return screen.lastElementChild.id === 'line' && [...range.getClientRects()].every((box) => box.bottom <= edge + 1);
  }, where === 'below');
}

// Ctrl with a letter as a person presses it: the plain key gives a small
// letter; with Shift, a capital one; with Caps Lock on, a capital one and
// no Shift.
const chords = {
  smallLetter: { d: 'Control+d', c: 'Control+c' },
  shift: { d: 'Control+Shift+D', c: 'Control+Shift+C' },
  capsLock: { d: 'Control+D', c: 'Control+C' },
};
for (const [name, chord] of Object.entries(chords)) {
  cases.push({
    name: `ControlKeysAsPressed_${name}`,
    async run(page) {
      // Within a line, Ctrl+D hands it over; at its start, it ends the input.
      await page.type('4', chord.d, '3', 'Enter');
      assert.ok(await page.waitForText('m= ?'), `no prompt for m: ${await page.lines()}`);
      await page.type(chord.d);
      assert.equal(await page.exitStatus(), 1);
      assert.deepEqual(await page.lines(), ['n= ? 43', 'm= ? ', ...mMissing.split('\n')]);
      // With nothing selected, Ctrl+C stops a run.
      await page.type('Enter');
      await page.waitForRun();
      await page.type(chord.c);
      await page.waitForState('stopped');
      assert.deepEqual(await page.lines(), ['n= ? 43', 'm= ? ', ...mMissing.split('\n'), 'n= ? ^C']);
    },
  });
}

// A line longer than the C library's input buffer (1024 bytes), typed key
// by key, or pasted with a second line after it: what the program does not
// take at one read waits for its next.
const longLines = {
  typed: { n: '0'.repeat(1100) + '4', m: '3', enter: (page, n, m) => page.type(n, 'Enter', m, 'Enter') },
  pasted: { n: '0'.repeat(5000) + '4', m: ' '.repeat(3000) + '3', enter: (page, n, m) => page.paste(`${n}\n${m}\n`) },
};
for (const [name, line] of Object.entries(longLines)) {
  cases.push({
    name: `LineLongerThanTheInputBuffer_${name}`,
    async run(page) {
      const before = second();
      await line.enter(page, line.n, line.m);
      assert.equal(await page.exitStatus(), 0);
      assertForASecond((await page.lines()).join('\n'), [before, second()],
                       (s) => session(4, 3, s, { typedN: line.n, typedM: line.m }), 'the screen');
    },
  });
}

// Másolás where the browser has no ClipboardItem copies the text itself;
// where it has no clipboard at all, the page says so and offers Mentés.
const clipboards = {
  noClipboardItem: {
    only: ['chromium', 'firefox'],
    why: 'WebKit has ClipboardItem, and writes text to the clipboard only within the click, before the session could be read',
    take: () => { delete window.ClipboardItem; },
    async check(page, copied) {
      assert.equal(await page.said(), `A vágólapra került ${grouped(copied.length)} bájt.`);
      assert.equal(await page.clipboard(), copied);
    },
  },
  noClipboard: {
    take: () => { Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }); },
    async check(page) {
      assert.equal(await page.said(), copyFailed);
    },
    consoleSays: /^warn(ing)?: legnagyobb: Másolás: Error: this browser gives the page no clipboard$/,
  },
  // The browser refuses, with its own words in English: the pupil hears
  // only Hungarian, and the page shows no English, but the console has the
  // browser's words for the school's IT.
  refused: {
    take: () => {
      const refuse = () => Promise.reject(new DOMException("Failed to execute 'write' on 'Clipboard': Write permission denied.",
                                                           'NotAllowedError'));
      Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => ({ write: refuse, writeText: refuse }) });
    },
    async check(page) {
      assert.equal(await page.said(), copyFailed);
      const text = await page.evaluate(() => `${document.body.innerText}\n${document.getElementById('said').textContent}`);
      assert.doesNotMatch(text, /Failed|permission|denied|Clipboard|NotAllowed/);
      const messages = await page.messages();
      assert.ok(messages.some((message) => message.includes('Write permission denied')), `the console has ${JSON.stringify(messages)}`);
    },
    consoleSays: /^warn(ing)?: legnagyobb: Másolás: NotAllowedError: Failed to execute 'write' on 'Clipboard': Write permission denied\.$/,
  },
};
const copyFailed = 'A másolás nem sikerült, a kimenet nem került a vágólapra. A Mentés gombbal fájlba mentheti.';
for (const [name, clipboard] of Object.entries(clipboards)) {
  cases.push({
    name: `CopyWhere_${name}`, only: clipboard.only, why: clipboard.why, consoleSays: clipboard.consoleSays,
    async run(page) {
      await run(page, 3000, 2000);
      const shown = (await page.lines()).join('\n');
      await page.evaluate(clipboard.take);
      await page.click('Másolás');
      await page.waitFor(() => /vágólapra|másolás/.test(document.querySelector('[aria-live]:not(#status)').textContent));
      await clipboard.check(page, shown);
    },
  });
}

// A run stopped by `stop` at the prompt for m.
async function stopAtM(page, stop) {
  await page.type('7', 'Enter');
  assert.ok(await page.waitForText('m= ?'));
  await stop();
  await page.waitForState('stopped');
}

// Every way a run ends. After each, a screen reader has heard how to start
// the next run, the focus is on the line (from Leállítás too, which is of
// no use then), and Enter starts the next run below; with the focus on
// the screen, Enter does the same.
const ends = {
  result: { end: (page) => run(page, 4, 3), said: /^a legnagyobb elem, (mínusz )?\d+\. A futás hibátlanul véget ért\. / },
  message: {
    async end(page) {
      await page.type('4', 'Enter', 'abc', 'Enter');
      assert.equal(await page.exitStatus(), 1);
    },
    said: /^legnagyobb: az m értéke nem egész szám: .*\. A futás üzenettel állt le\. /,
  },
  stopButton: { end: (page) => stopAtM(page, () => page.click('Leállítás')), said: /^A futás leállt\. / },
  ctrlC: { end: (page) => stopAtM(page, () => page.type('Control+c')), said: /^A futás leállt\. / },
  endOfInput: {
    async end(page) {
      await page.type('Control+D');
      assert.equal(await page.exitStatus(), 1);
    },
    said: /^legnagyobb: az n értéke hiányzik, .*\. A futás üzenettel állt le\. /s,
  },
  resultWithTheFocusOnTheScreen: {
    async end(page) {
      await run(page, 4, 3);
      await page.focus('#screen');
    },
    said: /^a legnagyobb elem, (mínusz )?\d+\. A futás hibátlanul véget ért\. /,
    focus: 'screen',
  },
};
for (const [name, way] of Object.entries(ends)) {
  cases.push({
    name: `EnterAfterTheEnd_${name}`,
    async run(page) {
      await way.end(page);
      const said = await page.said();
      assert.match(said, way.said);
      assert.ok(said.endsWith(` ${again}`), `a screen reader does not hear how to start again: ${said}`);
      assert.equal(await page.evaluate(() => document.activeElement.id), way.focus || 'line', 'the focus');
      const before = await page.lines();
      await page.type('Enter');
      await page.waitForRun();
      assert.deepEqual(await page.lines(), [...before, 'n= ? ']);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'line', 'the focus in the new run');
    },
  });
}

// The boxes of the screen, the line and the buttons, and how far the page
// and the screen are scrolled.
function layout() {
  const box = (element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return { left, top, right, bottom };
  };
  const screen = document.getElementById('screen');
  const range = document.createRange();
  const walker = document.createTreeWalker(screen, NodeFilter.SHOW_TEXT);
  let last = null;
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    if (node.data !== '' && node.parentElement.id !== 'line')
      last = node;
  range.setStart(last, last.length - 1);
  range.setEnd(last, last.length);
  return {
    view: { left: 0, top: 0, right: innerWidth, bottom: innerHeight }, pageTop: scrollY,
    screen: box(screen), screenTop: screen.scrollTop, screenEnd: screen.scrollHeight - screen.clientHeight,
    line: box(document.getElementById('line')), lastCharacter: box(range), buttons: box(document.getElementById('buttons')),
  };
}
const inside = (inner, outer) => inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5 &&
  inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5;
// A point in the middle of the screen's part that is in view.
const middleOfTheScreen = ({ screen, view }) => ({
  x: (screen.left + screen.right) / 2,
  y: (Math.max(screen.top, view.top) + Math.min(screen.bottom, view.bottom)) / 2,
});

// Zoomed to 200 %, the buttons are below the view at the end of a run. The
// wheel over the screen scrolls the screen while it can, up here, and
// then the page, down to the buttons.
cases.push({
  name: 'WheelOverTheScreenReachesTheButtons', device: 'zoom200', only: ['chromium', 'firefox'],
  why: 'WebKitWebDriver\'s wheel, once a turn has scrolled the screen, scrolls nothing more, or the screen the other way',
  async run(page) {
    await run(page, 2000, 1500);
    const before = await page.evaluate(layout);
    assert.ok(before.buttons.bottom > before.view.bottom, 'the buttons are in view already');
    assert.ok(before.screenTop >= before.screenEnd - 4, 'the screen does not follow its end');
    await page.wheel(middleOfTheScreen(before), -200);
    await page.waitFor((top) => document.getElementById('screen').scrollTop < top - 50, before.screenTop);
    assert.equal((await page.evaluate(layout)).pageTop, before.pageTop, 'the page scrolled with the screen');
    for (let turns = 0; turns < 20; turns++) {
      const now = await page.evaluate(layout);
      if (inside(now.buttons, now.view))
        return;
      await page.wheel(middleOfTheScreen(now), 200);
      await page.pause(150);
    }
    const after = await page.evaluate(layout);
    assert.fail(`the buttons stay at ${after.buttons.top}..${after.buttons.bottom}, the view ends at ${after.view.bottom}`);
  },
});

// Zoomed, or on a narrow screen, the end of a run, its last character and
// the line being typed, is in view when the run ends, and Tab brings each
// button into view.
for (const device of ['zoom200', 'zoom400', 'narrow']) {
  cases.push({
    name: `EndInViewAndButtonsByTab_${device}`, device,
    async run(page) {
      await run(page, 2000, 1500);
      const end = await page.evaluate(layout);
      for (const part of ['lastCharacter', 'line']) {
        assert.ok(inside(end[part], end.view), `the ${part} at ${JSON.stringify(end[part])} is outside the view`);
        assert.ok(inside(end[part], end.screen), `the ${part} at ${JSON.stringify(end[part])} is outside the screen`);
      }
      for (const button of ['stop', 'again', 'copy', 'save', 'letters']) {
        await page.type('Tab');
        const focused = await page.evaluate(() => {
          const { top, bottom } = document.activeElement.getBoundingClientRect();
          return { id: document.activeElement.id, top, bottom, height: innerHeight };
        });
        assert.equal(focused.id, button, 'Tab goes elsewhere');
        assert.ok(focused.top >= -0.5 && focused.bottom <= focused.height + 0.5, `${button} is out of view: ${JSON.stringify(focused)}`);
      }
    },
  });
}

// The cursor in the line stands out from the screen in the light and the
// dark scheme, and where the browser darkens the page itself.
for (const scheme of ['light', 'dark', 'forcedDark']) {
  cases.push({
    name: `CursorVisible_${scheme}`,
    only: scheme === 'forcedDark' ? ['chromium'] : ['chromium', 'webkit'],
    why: scheme === 'forcedDark' ? 'only Chromium darkens a page by itself'
      : 'Firefox\'s screenshots leave the text cursor out',
    ...(scheme === 'forcedDark' ? { args: ['--enable-features=WebContentsForceDark'] } : { colorScheme: scheme }),
    async run(page) {
      await run(page, 4, 3);
      await page.clickOn('#line');
      await page.type('12');
      const found = await cursorContrast(page);
      assert.ok(found >= 3, `the cursor stands out by ${found.toFixed(2)}:1 only`);
    },
  });
}

// Every device's width, with lines far longer than it: nothing outside its
// box, and no sideways scroll, and again after a turn of the device.
for (const device of Object.keys(devices)) {
  cases.push({
    name: `NothingOutsideItsBox_${device}`, device,
    async run(page) {
      await run(page, 2000, 1500);
      assert.deepEqual(await overflow(page), []);
      const size = await page.viewport();
      await page.setViewport({ width: size.height, height: size.width });
      await page.pause(100);
      assert.deepEqual(await overflow(page), [], 'after a turn');
      const type = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize));
      assert.ok(type >= 16, `type of ${type}px on the screen`);
    },
  });
}

// Every place where a line of the screen wraps, as the browser drew it:
// the character before the wrap, and the text before it with "|" at the
// wrap. Each character's box is measured on its own; a wrap is where the
// next character drawn stands lower than the last, with no line end
// between them.
function wrapsOfTheScreen() {
  const wraps = [];
  const walker = document.createTreeWalker(document.getElementById('screen'), NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  let last = null;   // the last character drawn, and its box's bottom
  let before = '';   // the text drawn before, for the report
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let at = 0; at < node.data.length; at++) {
      const character = node.data[at];
      before = (before + character).slice(-30);
      if (character === '\n') {
        last = null;
        continue;
      }
      range.setStart(node, at);
      range.setEnd(node, at + 1);
      const box = [...range.getClientRects()].find((rect) => rect.width > 0);
      if (!box)
        continue;
      if (last && box.top >= last.bottom - 1)
        wraps.push({ after: last.character, text: `${before.slice(0, -1)}|${character}` });
      last = { character, bottom: box.bottom };
    }
  }
  return wraps;
}

// A run of 60 and 20 on a narrow phone, a phone and a tablet: a list's line
// wraps only after a comma or a "(", never inside a number. The screen, and
// the whole run selected by the mouse and copied with Ctrl+C, still give the
// bytes.
for (const device of ['narrow', 'phone', 'tablet']) {
  cases.push({
    name: `ListsWrapBetweenValues_${device}`, device,
    async run(page) {
      const seconds = await run(page, 60, 20);
      await assertShowsSession(page, 60, 20, seconds);
      const wraps = await page.evaluate(wrapsOfTheScreen);
      assert.ok(wraps.length >= 2, `the lists of 60 and 20 values wrap ${wraps.length} times only`);
      for (const wrap of wraps)
        assert.ok(wrap.after === ',' || wrap.after === '(', `a line wraps after ${JSON.stringify(wrap.text)}`);
      // The whole run selected by a drag from its first character to past
      // its last, the result's last digit.
      const ends = await page.evaluate(() => {
        const run = document.querySelector('#screen > span');
        const walker = document.createTreeWalker(run, NodeFilter.SHOW_TEXT);
        const texts = [];
        for (let node = walker.nextNode(); node; node = walker.nextNode())
          if (node.data !== '')
            texts.push(node);
        const box = (node, at) => {
          const range = document.createRange();
          range.setStart(node, at);
          range.setEnd(node, at + 1);
          return range.getBoundingClientRect();
        };
        const first = box(texts[0], 0);
        const last = box(texts.at(-1), texts.at(-1).data.length - 1);
        return { from: { x: first.left + 1, y: (first.top + first.bottom) / 2 },
                 to: { x: last.right + 2, y: (last.top + last.bottom) / 2 } };
      });
      await page.drag(ends.from, ends.to);
      await page.type('Control+C');
      assertForASecond(await page.clipboard(), seconds, (s) => session(60, 20, s), 'the copied selection');
    },
  });
}

// The sample session, typed on a phone by each way its keyboard sends text.
// Only keys are sent alike in every engine; text with no key, composition
// and keyCode 229 come only through DevTools' Input domain.
for (const [name, typeLine] of Object.entries(keyboards)) {
  cases.push({
    name: `PhoneKeyboard_${name}`, device: 'phone',
    ...(name === 'keys' ? {} : { only: ['chromium'], why: `${name} comes only through DevTools' Input domain` }),
    async run(page) {
      await typeLine(page, '4');
      assert.ok(await page.waitForText('m= ?'), `no prompt for m: ${await page.lines()}`);
      const before = second();
      await typeLine(page, '3');
      assert.equal(await page.exitStatus(), 0);
      await assertShowsSession(page, 4, 3, [before, second()]);
    },
  });
}

const [engine, row] = caseOfCommandLine(cases, 'browser_test');
if (!process.env.LEGNAGYOBB_PAGE) {
  console.error('browser_test: LEGNAGYOBB_PAGE must name the page, legnagyobb.html');
  process.exit(2);
}
const { device, colorScheme, args, timeZone } = row;
// The browser takes its time zone from the environment, as any program on
// the computer does.
if (timeZone)
  process.env.TZ = timeZone;
const page = await openPage(process.env.LEGNAGYOBB_PAGE, { engine, device, colorScheme, args });
try {
  await row.run(page);
  assert.deepEqual(await page.errors(), [], 'errors in the page');
  // A row's `consoleSays` is what it expects there, which its check reads.
  assert.deepEqual((await page.messages()).filter((message) => !row.consoleSays?.test(message)), [], 'messages on the console');
  assert.deepEqual(page.requests, [], 'the page asked the network');
  console.log(`${engine} ${row.name}: passed`);
} catch (error) {
  console.error(`${engine} ${row.name}: failed\n${error.stack}`);
  process.exitCode = 1;
} finally {
  await page.close();
}
