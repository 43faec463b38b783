// The screen and its cut: what the screen shows of each run, and its
// drawing. The screen shows a run whole up to a bounded length, and beyond
// it the run's start and its end with a note at the cut, so that drawing
// costs the same however long the lists are.

// Bytes that the screen shows of a run's start, and of its end once the
// run is longer than both: a phone's screen holds about a thousand
// characters, and each drawing lays out all that is shown.
const SHOWN_START = 20000;
const SHOWN_END = 20000;
// While the program writes, the screen shows less of the end, as each
// drawing lays out a gap (show) between every two values shown: 20000
// bytes of a list take some 50 ms to lay out, 4000 about a fifth of that.
const SHOWN_END_WHILE_RUNNING = 4000;
// While output streams in, the screen is drawn every DRAW_MS at most:
// each drawing lays out the text shown anew, which would otherwise take
// up to half of a long run's time.
const DRAW_MS = 150;

// A cut falls between two values of a list: just after a comma, a "("
// or a line end, looked for within NEAR_CUT bytes of where the room ends,
// so that no number shows split at the cut. Where none is near, as in a
// long typed line, it falls before a letter of several bytes.
const NEAR_CUT = 16;
const isValueEnd = (byte) => byte === 0x2c || byte === 0x28 || byte === 10;
// The first byte of the UTF-8 letter that byte `at` belongs to.
function letterStart(bytes, at) {
  while (at > 0 && at < bytes.length && (bytes[at] & 0xc0) === 0x80)
    at--;
  return at;
}
// Where the room for a run's start ends, looked for back from `at`.
function cutBefore(bytes, at) {
  for (let back = at; back > 0 && back > at - NEAR_CUT; back--)
    if (isValueEnd(bytes[back - 1]))
      return back;
  return letterStart(bytes, at);
}
// Where the text shown of a run's end begins, looked for forward from `at`.
function cutAfter(bytes, at) {
  for (let ahead = at; ahead < bytes.length && ahead < at + NEAR_CUT; ahead++)
    if (ahead === 0 || isValueEnd(bytes[ahead - 1]))
      return ahead;
  return letterStart(bytes, at);
}

// Puts text into a part of the screen in pieces, each ending after a "("
// or a ",", or between "a legnagyobb elem" and its number; the gap after
// a piece is the one place where a list's line may break, so that no
// number is split, and to a screen reader the end of a piece of text,
// which it says apart, so that "1,1" is heard as two values, not as a
// decimal, and "elem-17" with its minus sign. The gap is a <wbr>, which
// holds no text, so the selection, Másolás and Mentés give the program's
// bytes alone. But Firefox lays out a line of text with many <wbr> in a
// time that grows with the square of their count: 5000 values took 2 s
// there. So in Firefox each value of a list ("-88,") is a box of its own
// (.value, an inline block), which a line may break before or after, and
// which holds its text alone too: 5000 took 50 ms. Chromium and WebKit
// lay out boxes slower than <wbr> (0.1 s and 0.05 s for 5000 in
// Chromium), and a run of 10^6 showed its end in WebKit 0.5 s after its
// Enter with boxes, 0.28 s with <wbr>, so they keep the <wbr>. A piece
// that holds a space or a line end, as a message or "X= (", is text with
// a <wbr> after it in every engine.
const VALUES_AS_BOXES = navigator.userAgent.includes('Firefox/');
const GAP_AT = /[(,]|^a legnagyobb elem(?=-?[0-9])/gm;
const HAS_SPACE = /\s/;
function show(part, text) {
  const pieces = document.createDocumentFragment();
  let from = 0;
  for (const found of text.matchAll(GAP_AT)) {
    const at = found.index + found[0].length;
    const piece = text.slice(from, at);
    if (!VALUES_AS_BOXES || HAS_SPACE.test(piece)) {
      pieces.append(piece, document.createElement('wbr'));
    } else {
      const value = document.createElement('span');
      value.className = 'value';
      value.textContent = piece;
      pieces.append(value);
    }
    from = at;
  }
  pieces.append(text.slice(from));
  part.replaceChildren(pieces);
}

// What the screen shows of one run: its first SHOWN_START bytes, and
// once those are full, its last SHOWN_END bytes, with a note at the cut
// of what lies between. The bytes are the session's own; they are turned
// into text only when the screen is drawn, at the next frame, so that the
// middle of a long run costs no decoding at all.
class RunView {
  start = [];
  startBytes = 0;
  end = [];        // the chunks after the start, the last SHOWN_END bytes at least
  endBytes = 0;
  dropped = 0;     // bytes between the start and the chunks kept
  hidden = 0;      // bytes that the cut hides, as last drawn
  drawn = true;
  drawnEnded = false;
  startDrawn = false;

  constructor() {
    this.element = document.createElement('span');
    this.startPart = document.createElement('span');
    this.cut = document.createElement('span');
    this.cut.className = 'cut';
    this.cut.hidden = true;
    this.endPart = document.createElement('span');
    this.element.append(this.startPart, this.cut, this.endPart);
  }

  append(bytes) {
    if (this.cut.hidden) {
      const room = SHOWN_START - this.startBytes;
      if (bytes.length <= room) {
        this.start.push(bytes);
        this.startBytes += bytes.length;
        this.drawn = false;
        return;
      }
      const at = cutBefore(bytes, room);
      this.start.push(bytes.subarray(0, at));
      this.startBytes += at;
      bytes = bytes.subarray(at);
      this.cut.hidden = false;
    }
    this.end.push(bytes);
    this.endBytes += bytes.length;
    while (this.endBytes - this.end[0].length >= SHOWN_END) {
      this.endBytes -= this.end[0].length;
      this.dropped += this.end.shift().length;
    }
    this.drawn = false;
  }

  // The text that the screen shows of the run's end, its last `shown`
  // bytes, or of its start while it has no end apart.
  endText(shown = SHOWN_END) {
    if (this.cut.hidden)
      return decoder.decode(joined(this.start, this.startBytes));
    const bytes = joined(this.end, this.endBytes);
    const from = cutAfter(bytes, Math.max(0, bytes.length - shown));
    this.hidden = this.dropped + from;
    return decoder.decode(bytes.subarray(from));
  }

  // The last line shown, as far as the screen has it.
  lastLine() {
    const text = this.endText();
    return text.slice(text.lastIndexOf('\n') + 1);
  }

  // Draws what has come since the last drawing, and the whole end once
  // the run has `ended`.
  draw(ended) {
    if (this.drawn && (this.drawnEnded || !ended))
      return;
    this.drawn = true;
    this.drawnEnded = ended;
    if (this.cut.hidden) {
      show(this.startPart, this.endText());
      return;
    }
    if (!this.startDrawn) {   // the start is complete: its text is set once
      this.startDrawn = true;
      show(this.startPart, decoder.decode(joined(this.start, this.startBytes)));
    }
    show(this.endPart, this.endText(ended ? SHOWN_END : SHOWN_END_WHILE_RUNNING));
    // What the buttons give is no business of paper (page.css).
    const buttonsGive = document.createElement('span');
    buttonsGive.className = 'screen-only';
    buttonsGive.textContent = ' A teljes kimenetet a Másolás és a Mentés gomb adja.';
    this.cut.replaceChildren(`Itt ${this.hidden.toLocaleString('hu-HU')} karakter nem látszik.`, buttonsGive);
    this.cut.hidden = this.hidden === 0;
    // Above a cut the start is a block of its own, as it looks anyway:
    // Firefox lays out a line of text with many <wbr> in a time that grows
    // with the square of their count, and lays out the whole line again
    // at each drawing of the end after it. A drawing of a run of 10^8 so
    // took 1.5 s in place of 0.06 s, and a click waited for it.
    this.startPart.classList.toggle('above-cut', !this.cut.hidden);
  }
}

// The screen follows the output while it is scrolled to its end, and
// stays where the person scrolled it otherwise.
let drawPending = false;
let drawnAt = 0;
// Whether the screen is scrolled to its end, which it then follows; read
// before a change of the screen, while its layout is still the frame's own.
const followsEnd = () => screen.scrollTop + screen.clientHeight >= screen.scrollHeight - 4;
function draw(atEnd = followsEnd()) {
  drawPending = false;
  drawnAt = performance.now();
  if (current)
    current.view.draw(!current.running);
  if (atEnd)
    screen.scrollTop = screen.scrollHeight;
}
function drawSoon() {
  if (drawPending)
    return;
  drawPending = true;
  setTimeout(() => requestAnimationFrame(() => draw()), Math.max(0, drawnAt + DRAW_MS - performance.now()));
}
