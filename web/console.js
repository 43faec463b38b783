// The console's line discipline and keys: a line typed and ended by a
// line end (Enter as a key or as a line break, or a pasted line end)
// echoes and goes to the program; Ctrl-D at the start of a line ends the
// input, elsewhere hands over the line so far; Ctrl+C with nothing
// selected stops the run. Lines typed before the program asks wait in the
// run's pending input.

function handOver(run, text) {
  run.pending.push(encoder.encode(text));
  answerRead(run);
}

function answerRead(run) {
  if (!run.waitingRead || (run.pending.length === 0 && !run.inputEnded))
    return;
  const read = run.waitingRead;
  run.waitingRead = null;
  const size = run.pending.reduce((sum, part) => sum + part.length, 0);
  const bytes = joined(run.pending, size);
  run.pending = [];
  if (size === 0)
    run.inputEnded = false;   // the end of input is read once, as at a terminal
  timings.handedOver = performance.now();
  read(bytes);
}

function takeLines() {
  let text = input.value;
  for (let end = text.search(/[\r\n]/); end !== -1; end = text.search(/[\r\n]/)) {
    const line = text.slice(0, end);
    text = text.slice(end + (text.slice(end, end + 2) === '\r\n' ? 2 : 1));
    if (!current.running) {
      input.value = '';
      start();   // a new run below the last; the typed text goes nowhere
      return;
    }
    echo(`${line}\n`);
    handOver(current, `${line}\n`);
  }
  if (input.value !== text)
    input.value = text;
}

// Enter, as a key or as a line break from a phone's keyboard, hands over
// the whole line, wherever the cursor stands in it, as at a console.
input.addEventListener('beforeinput', (event) => {
  const type = event.inputType;
  if (type === 'insertLineBreak' || type === 'insertParagraph' ||
      (type === 'insertText' && /^(\r\n|\r|\n)$/.test(event.data || ''))) {
    event.preventDefault();
    input.value += '\n';
    takeLines();
  }
});
input.addEventListener('input', (event) => {
  if (!event.isComposing)
    takeLines();
});
input.addEventListener('compositionend', takeLines);

input.addEventListener('keydown', (event) => {
  const control = event.ctrlKey || event.metaKey;
  if (control && !event.altKey && (event.key === 'd' || event.key === 'D')) {
    event.preventDefault();
    if (!current.running)
      return;
    if (input.value === '') {
      current.inputEnded = true;
      answerRead(current);
    } else {
      echo(input.value);
      handOver(current, input.value);
      input.value = '';
    }
  }
});

// Ctrl+C (or Cmd+C) copies the text selected, as anywhere in a page; with
// nothing selected it stops a running program, as at a console.
document.addEventListener('keydown', (event) => {
  if (!(event.ctrlKey || event.metaKey) || event.altKey || (event.key !== 'c' && event.key !== 'C'))
    return;
  const selected = String(window.getSelection()) !== '' ||
    (document.activeElement === input && input.selectionStart !== input.selectionEnd);
  if (selected || !current || !current.running)
    return;
  event.preventDefault();
  stop();
});

// Once a run has ended, Enter starts the next wherever the focus is, but
// on a control of its own: on the screen, or on nothing at all.
document.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' || event.ctrlKey || event.altKey || event.metaKey || !current || current.running)
    return;
  if (event.target !== document.body && event.target !== screen)
    return;
  event.preventDefault();
  start();
  input.focus();
});

// A click on the screen that selects nothing puts the focus on the line.
screen.addEventListener('click', () => {
  if (String(window.getSelection()) === '')
    input.focus({ preventScroll: true });
});
