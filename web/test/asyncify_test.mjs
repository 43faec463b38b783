// The page's program waits for each read and write by Asyncify, which
// instruments only the functions that web/asyncify.cmake lists. The build
// links the program once more with emscripten's assertions
// (build-web/legnagyobb-checked.js), under which Asyncify traps where a
// wait passes through a function left out of the list. This runs that
// build in Node.js through the page's own io.js, as the page does, over
// input of every kind that the sizes' reading tells apart, fed to the
// program a few bytes to a read and a line to a read, and whole:
//   node asyncify_test.mjs ENGINE CASE   (LEGNAGYOBB_CHECKED names the
//                                          build; ENGINE is node)
//   node asyncify_test.mjs --list        each case, and its seconds
// A run that traps fails with the trap; one that ends with a status gives
// its output, and the runs of one input must give the same output where
// each read takes at least a line, as in the page.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
// A fixed clock, so that every run of an input draws the same lists.
Date.now = () => 1767139200123;

// Runs the program once: its input in pieces of `piece` bytes, or a line
// at a time (piece 'line'); resolves to its status and its output by
// descriptor, or rejects with the trap.
async function run(text, piece) {
  delete require.cache[require.resolve(process.env.LEGNAGYOBB_CHECKED)];
  const create = require(process.env.LEGNAGYOBB_CHECKED);
  const input = Buffer.from(text, 'latin1');
  let at = 0;
  const pending = [];
  const output = [];
  // A trap comes out of the call that takes the program up again, inside
  // this driver's own callback.
  let trapped;
  const trap = new Promise((resolve, reject) => { trapped = reject; });
  const goingOn = (call) => setImmediate(() => { try { call(); } catch (error) { trapped(error); } });
  const program = await create({
    noInitialRun: true,
    print() {},
    printErr() {},
    readInput(read) {
      goingOn(() => {
        if (pending.length > 0)
          return read(pending.shift());
        const end = piece === 'line' ? (input.indexOf(10, at) + 1 || input.length) : at + piece;
        const bytes = input.subarray(at, end);
        at += bytes.length;
        read(new Uint8Array(bytes));
      });
    },
    unreadInput(rest) { if (rest.length > 0) pending.unshift(new Uint8Array(rest)); },
    writeOutput(fd, bytes) { output.push(`${fd}:${Buffer.from(bytes).toString('latin1')}`); },
    // Every other write goes on at once, the others after a turn, as the
    // page lets a write go on at once within its slice of time.
    afterWrite(goOn) { if (output.length % 2 === 0) goOn(); else goingOn(goOn); },
  });
  const status = await Promise.race([program.ccall('main', 'number', [], [], { async: true }), trap]);
  return { status, output: output.join('') };
}

// Each kind of input that the reading of the sizes tells apart.
const inputs = {
  Sample: '4 3\n',
  SpacesAndLineEnds: '  \n\t 4\n\n 3 \n',
  CrLf: '4\r\n3\r\n',
  ByteOrderMark: '\xEF\xBB\xBF4 3\n',
  ByteOrderMarkAlone: '\xEF\xBB\xBF',
  ByteOrderMarkCut: '\xEF\xBB',
  ByteOrderMarkWrong: '\xEFx 3\n',
  Utf16: '\xFF\xFE4\x00\n\x00',
  Utf16BigEndian: '\xFE\xFF\x004',
  Signs: '+4 +3\n',
  SignAlone: '-\n',
  SignThenSpace: '+ 3\n',
  Letters: 'abc def\n',
  LettersAsM: '4 abc\n',
  LetterAfterM: '4 3x\n',
  Zero: '0 3\n',
  Negative: '4 -1\n',
  TooLarge: '2147483648 1\n',
  FarTooLarge: '12345678901234567890123456789 1\n',
  TooSmall: '-99999999999 3\n',
  Fraction: '4 3.5\n',
  Exponent: '4 1e5\n',
  Hexadecimal: '4 0x10\n',
  LeadingZeros: '00000000004 00003\n',
  AccentedLetter: '4\xc3\xa1 2\n',
  Nothing: '',
  SpacesOnly: ' \n\n',
  EndAfterN: '4',
  EndAfterNsLine: '4\n',
  EndAfterM: '4 3',
  NoMemory: '2147483647 1\n',
  LongLine: `4 ${'x'.repeat(500)}\n`,
  ManySpaces: `${' '.repeat(5000)}4 3\n`,
  LongLists: '100000 100000\n',
};
const cases = Object.entries(inputs).map(([name, text]) => ({
  name, seconds: 60,
  async run() {
    const byLine = await run(text, 'line');
    assert.ok(byLine.status === 0 || byLine.status === 1, `status ${byLine.status}`);
    assert.ok(byLine.output.startsWith('1:n= ? '), byLine.output.slice(0, 80));
    assert.deepEqual(await run(text, 1 << 20), byLine, 'whole, not a line at a time');
    for (const piece of [1, 2, 3, 5]) {
      const inPieces = await run(text, piece);
      assert.ok(inPieces.status === 0 || inPieces.status === 1, `status ${inPieces.status} in pieces of ${piece}`);
    }
  },
}));

if (process.argv[2] === '--list') {
  for (const row of cases)
    console.log(`node ${row.name} ${row.seconds}`);
} else {
  const row = cases.find((candidate) => candidate.name === process.argv[3]);
  if (process.argv[2] !== 'node' || !row || !process.env.LEGNAGYOBB_CHECKED) {
    console.error('asyncify_test: node CASE, with LEGNAGYOBB_CHECKED naming legnagyobb-checked.js');
    process.exit(2);
  }
  try {
    await row.run();
    console.log(`node ${row.name}: passed`);
  } catch (error) {
    console.error(`node ${row.name}: failed\n${error.stack}`);
    process.exitCode = 1;
  }
}
