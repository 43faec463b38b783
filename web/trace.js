// The trace of a run's selection, as a classroom writes it down (a
// „nyomkövetési táblázat”): how the last run's result came out, worked
// out from the X and Y lines that the program wrote. The program is not
// asked again: the trace reads only what the run wrote on standard output.
//
// This file is the working-out and its words: work() takes the two list
// lines and gives a model, sentences() puts a model into words, and a
// Collector keeps a run's output for them. trace-view.js draws them.
const traceWork = (() => {
  // A table with a row for each entry of Y stays readable, on a phone and
  // to a screen reader that walks it, up to this many rows; a longer Y
  // gets the sentences only.
  const TABLE_ROWS = 30;
  // Lists of more values than this get only what needs no working out,
  // the result and its sign, so that a long run's end comes as quickly as
  // without the trace.
  const WORKED_VALUES = 100000;
  // The bytes that the output of that many values takes at most: a value
  // with its comma takes 5 ("-100,"), a position below 100 000 6
  // ("99999,"), and the prompts, brackets, line ends and result line less
  // than 64. Beyond it the output is not kept.
  const KEPT_BYTES = 6 * WORKED_VALUES + 64;

  // ---- Numbers in Hungarian words ----

  // A number as the page writes it: its minus sign as the program writes
  // it, and more than four digits grouped by threes with no-break spaces.
  function numeral(value) {
    let digits = String(Math.abs(value));
    if (digits.length > 4)
      digits = digits.replace(/\B(?=(\d{3})+$)/g, '\u00a0');
    return (value < 0 ? '-' : '') + digits;
  }

  // The article before a number, by how it is said: „az” before „egy”,
  // „öt” and „ezer” (1, 5, 50, 500, 1000, 1 000 000, 5000 …), „a”
  // before the rest, „mínusz” and „nulla” among them.
  function article(value) {
    if (value < 0)
      return 'a';
    const digits = String(value);
    const lead = digits.length % 3 || 3;   // the digits of the leading group
    if (digits[0] === '5')
      return 'az';
    return digits[0] === '1' && lead === 1 ? 'az' : 'a';
  }

  // The number with the suffix that makes it name a position („a 3-as
  // pozíció”), which follows the last word said: „nulla” -s, „egy” -es,
  // „kettő” -es, „három” -as, „húsz” -as, „száz” -as, „ezer” -es,
  // „millió” -s …
  const UNIT_SUFFIX = ['s', 'es', 'es', 'as', 'es', 'ös', 'os', 'es', 'as', 'es'];
  const TEN_SUFFIX = ['', 'es', 'as', 'as', 'es', 'es', 'as', 'es', 'as', 'es'];
  function suffix(value) {
    value = Math.abs(value);
    if (value === 0)
      return 's';
    if (value % 10 !== 0)
      return UNIT_SUFFIX[value % 10];
    if (value % 100 !== 0)
      return TEN_SUFFIX[(value / 10) % 10];
    if (value % 1000 !== 0)
      return 'as';
    if (value % 1000000 !== 0)
      return 'es';
    return value % 1000000000 !== 0 ? 's' : 'os';
  }
  function positionNamed(value) { return numeral(value) + '-' + suffix(value); }

  // "A, B és C"
  function joinedWords(words) {
    return words.length === 1 ? words[0] : words.slice(0, -1).join(', ') + ' és ' + words[words.length - 1];
  }
  function capital(text) { return text.charAt(0).toUpperCase() + text.slice(1); }

  // ---- The working-out ----

  // The numbers of a list line as the program writes it ("X= (67,-44,)"),
  // or null if the line is not one.
  function listOf(line, letter) {
    const head = letter + '= (';
    if (typeof line !== 'string' || line.slice(0, head.length) !== head || line.slice(-2) !== ',)')
      return null;
    const items = line.slice(head.length, -2).split(',');
    const numbers = new Array(items.length);
    for (let k = 0; k < items.length; k++) {
      if (!/^-?[0-9]+$/.test(items[k]))
        return null;
      numbers[k] = Number(items[k]);
    }
    return numbers;
  }

  // The selection of a run worked out from its X and Y lines, as the
  // program makes it: the largest so far starts at Y's entry at place 0,
  // and only a strictly larger value replaces it, so that of equal values
  // the first listed is kept. Gives null where the lines are no run's.
  //   { n, m, result, resultAt, resultPlace, largestOfX, unlisted,
  //     rows (for m <= TABLE_ROWS, else null), values (the same) }
  // A row: { place, position, value, largest, largestAt, change, gives },
  // change one of 'start', 'larger', 'equal', 'smaller'. `unlisted` holds
  // the positions of X's own largest value when it is larger than the
  // result, which are then positions that Y does not list.
  function work(xLine, yLine) {
    const x = listOf(xLine, 'X');
    const y = listOf(yLine, 'Y');
    if (!x || !y)
      return null;
    const n = x.length, m = y.length;
    for (let j = 0; j < m; j++)
      if (y[j] >= n)
        return null;
    const table = m <= TABLE_ROWS;
    const rows = table ? [] : null;
    let largest = x[y[0]], largestAt = y[0], largestPlace = 0;
    for (let i = 0; i < m; i++) {
      const value = x[y[i]];
      const change = i === 0 ? 'start' : value > largest ? 'larger' : value === largest ? 'equal' : 'smaller';
      if (change === 'larger') {
        largest = value;
        largestAt = y[i];
        largestPlace = i;
      }
      if (table)
        rows.push({ place: i, position: y[i], value: value, largest: largest, largestAt: largestAt,
                    change: change, gives: false });
    }
    if (table)
      rows[largestPlace].gives = true;
    let largestOfX = x[0];
    for (let k = 1; k < n; k++)
      if (x[k] > largestOfX)
        largestOfX = x[k];
    const unlisted = [];
    if (largestOfX > largest)
      for (let p = 0; p < n; p++)
        if (x[p] === largestOfX)
          unlisted.push(p);
    return {
      n: n, m: m, result: largest, resultAt: largestAt, resultPlace: largestPlace,
      largestOfX: largestOfX, unlisted: unlisted, rows: rows,
      values: table ? y.map((position) => x[position]) : null,
    };
  }

  // ---- The words ----

  // What the result's sign says, for a result that is below 0: every
  // value at a listed position is.
  function signSentence(result, m) {
    if (result >= 0)
      return [];
    return [m === 1 ? 'Ez negatív szám: kisebb 0-nál.' :
      'Ez negatív szám, mert a felsorolt pozíciók mindegyikén 0-nál kisebb érték áll.'];
  }

  // The sentences that explain a model, in order.
  function sentences(model) {
    let said = [];
    const result = model.result;
    if (model.rows) {
      const named = model.rows.map((row) => `${article(row.position)} ${positionNamed(row.position)}`);
      said.push('Az Y lista ' + joinedWords(named) + ' pozíciót sorolja fel.');
      said.push(model.m === 1 ? 'Az X listában ezen a pozíción ' + numeral(model.values[0]) + ' áll.' :
        'Az X listában ezeken a pozíciókon ' + joinedWords(model.values.map(numeral)) + ' áll.');
      said.push(model.m === 1 ? 'Ezért az eredmény ' + numeral(result) + '.' :
        'Ezek közül a legnagyobb ' + article(result) + ' ' + numeral(result) + ', ezért az eredmény ' +
        numeral(result) + '.');
    } else {
      said.push('Az Y lista ' + numeral(model.m) + ' pozíciót sorol fel. A táblázat csak ' + TABLE_ROWS +
        ' pozícióig látszik.');
      said.push('Az X lista ezeken a pozíciókon álló értékei közül a legnagyobb ' + article(result) + ' ' +
        numeral(result) + ', ezért az eredmény ' + numeral(result) + '.');
      said.push(capital(article(result)) + ' ' + numeral(result) + ' az X lista ' + positionNamed(model.resultAt) +
        ' pozícióján áll. Ezt a pozíciót az Y lista ' + article(model.resultPlace) + ' ' +
        positionNamed(model.resultPlace) + ' helyén sorolja fel először.');
    }
    said = said.concat(signSentence(result, model.m));
    const at = model.unlisted;
    if (at.length > 0) {
      const largest = article(model.largestOfX) + ' ' + numeral(model.largestOfX);
      const where = at.length === 1 ?
        article(at[0]) + ' ' + positionNamed(at[0]) + ' pozíción áll, de ezt a pozíciót az Y lista nem sorolja fel' :
        at.length <= 3 ?
        joinedWords(at.map((p) => `${article(p)} ${positionNamed(p)}`)) +
          ' pozíción áll, de ezeket a pozíciókat az Y lista nem sorolja fel' :
        numeral(at.length) + ' pozíción áll, például ' + article(at[0]) + ' ' + positionNamed(at[0]) +
          ' pozíción, de ezek közül egyet sem sorol fel az Y lista';
      said.push('Az X legnagyobb értéke, ' + largest + ', ' + where + '. Ezért ' + largest + ' nem számít.');
    }
    return said;
  }

  // The sentences for lists too long to work out: the result and its sign.
  function resultSentences(result) {
    return ['A két lista együtt több mint ' + numeral(WORKED_VALUES) +
            ' értéket tartalmaz, ezért itt csak az eredmény látszik.',
            'Az eredmény ' + numeral(result) + '.'].concat(signSentence(result, 2));
  }

  // What a row's last cell says of it.
  const CHANGES = {
    start: 'Ez a kezdőérték.',
    larger: 'Nagyobb: ez az új legnagyobb.',
    equal: 'Egyenlő: nem változik, a korábbi pozíció marad.',
    smaller: 'Kisebb: nem változik.',
  };
  // No hyphen in a header: Orca says "X-beli" as "X mínusz beli".
  const HEADERS = ['Hely az Y listában', 'Pozíció az X listában', 'Érték', 'Eddigi legnagyobb', 'Ennek pozíciója',
                 'Mi történt?'];

  // ---- The run's output, kept for the trace ----

  // Takes a run's standard output as it is written: all of it while it
  // fits in KEPT_BYTES, and always its last bytes, which hold the result
  // line. Copies what it keeps, as the writer may use its bytes again.
  class Collector {
    constructor() {
      this.chunks = [];
      this.bytes = 0;
      this.tail = new Uint8Array(0);
    }

    add(bytes) {
      this.bytes += bytes.length;
      if (this.bytes <= KEPT_BYTES)
      this.chunks.push(bytes.slice());
      else
      this.chunks = null;
      const tail = new Uint8Array(Math.min(64, this.tail.length + bytes.length));
      const fromBytes = Math.min(tail.length, bytes.length);
      tail.set(this.tail.subarray(this.tail.length - (tail.length - fromBytes)), 0);
      tail.set(bytes.subarray(bytes.length - fromBytes), tail.length - fromBytes);
      this.tail = tail;
    }

    // The run's result, from its last line, or null.
    result() {
      const found = /a legnagyobb elem(-?[0-9]+)$/.exec(new TextDecoder().decode(this.tail));
      return found ? Number(found[1]) : null;
    }

    // What the trace says of the run: its sentences, and its model where
    // the lists were worked out; null when the output holds no result line,
    // or lists that do not agree with it.
    trace() {
      const result = this.result();
      if (result === null)
        return null;
      if (!this.chunks)
        return { sentences: resultSentences(result), model: null };
      const all = joined(this.chunks, this.bytes);
      // The output holds no line end before the X list's end: its first
      // line is the two prompts and the X list.
      const lines = new TextDecoder().decode(all).split('\n');
      if (lines.length !== 3)
        return null;
      const model = work(lines[0].slice(lines[0].indexOf('X= (')), lines[1]);
      if (!model || model.result !== result)
        return null;
      if (model.n + model.m > WORKED_VALUES)
        return { sentences: resultSentences(result), model: null };
      return { sentences: sentences(model), model: model };
    }
  }

  return { numeral, work, sentences, Collector, CHANGES, HEADERS };
})();
