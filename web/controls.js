// The run's controls: the status line that says how the run stands, the
// buttons (Leállítás, Új futás, Másolás, Mentés, Betűk a billentyűzeten),
// and the first run, as the page opens.

function setButton(button, usable) {
  button.setAttribute('aria-disabled', usable ? 'false' : 'true');
}
const usable = (button) => button.getAttribute('aria-disabled') !== 'true';

// The status line says in words how the run stands; the exit status
// stands at its end, for a teacher, and in data-exit-status.
function tell(state, text, exitStatus) {
  status.textContent = text;
  status.dataset.state = state;
  screen.classList.toggle('ended', state !== 'running');
  if (state !== 'running') {
    const again = document.createElement('span');
    again.className = 'screen-only';
    again.textContent = ` ${AGAIN}`;
    status.append(again);
  }
  if (exitStatus === undefined) {
    delete status.dataset.exitStatus;
  } else {
    status.dataset.exitStatus = String(exitStatus);
    const code = document.createElement('span');
    code.className = 'code';
    code.textContent = ` (Kilépési kód: ${exitStatus}.)`;
    status.append(code);
  }
  setButton(buttons.stop, state === 'running');
  setButton(buttons.again, state !== 'running');
}

buttons.stop.addEventListener('click', () => {
  if (usable(buttons.stop))
    stop();
});
buttons.again.addEventListener('click', () => {
  if (usable(buttons.again)) {
    start();
    input.focus();
  }
});

function stamp() {
  const now = new Date();
  const two = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
    `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`;
}

// Mentés downloads the whole session as a text file, byte for byte.
buttons.save.addEventListener('click', () => {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(session.blob());
  link.download = `legnagyobb-${stamp()}.txt`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  say('A kimenet mentése elindult.');
});

// Másolás puts the whole session on the clipboard.
// The session goes as a Blob where the browser takes one, within the
// click, as Safari wants it; else as text, once read.
buttons.copy.addEventListener('click', () => {
  const bytes = session.bytes;
  const blob = session.blob();
  const copied = !navigator.clipboard ? Promise.reject(new Error('this browser gives the page no clipboard')) :
    window.ClipboardItem && navigator.clipboard.write ?
      navigator.clipboard.write([new ClipboardItem({ 'text/plain': blob })]) :
      blob.text().then((text) => navigator.clipboard.writeText(text));
  copied.then(() => {
    say(`A vágólapra került ${bytes.toLocaleString('hu-HU')} bájt.`);
  }, (error) => {
    // The browser's own words, in its own language, are for the school's
    // IT; the pupil hears what happened and what to do.
    console.warn(`legnagyobb: Másolás: ${error}`);
    say('A másolás nem sikerült, a kimenet nem került a vágólapra. A Mentés gombbal fájlba mentheti.');
  });
});

// Phones and tablets offer a keyboard of digits; this button gives one
// with letters, for any other text.
buttons.letters.addEventListener('click', () => {
  const letters = input.inputMode !== 'text';
  input.inputMode = letters ? 'text' : 'numeric';
  buttons.letters.setAttribute('aria-pressed', String(letters));
  input.focus();
});

window.legnagyobbTimings = timings;
start();
input.focus();
