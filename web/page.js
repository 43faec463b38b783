// The page around the program: a terminal that behaves as a console does,
// and a new run of the program whenever the last one has ended. The
// program itself is main.cpp, built to WebAssembly (createLegnagyobb); it
// reads and writes through readInput, unreadInput and writeOutput (io.js).
(function () {
  'use strict';

  var term = new Terminal({
    convertEol: true,       // a line end starts a new line, as at a console
    cursorBlink: true,
    scrollback: 100000,     // long lists wrap and stay scrollable
    fontFamily: 'DejaVu Sans Mono, Consolas, Menlo, monospace',
    fontSize: 15,
    rows: 24,
    cols: 100,
  });
  var status = document.getElementById('status');
  var again = document.getElementById('again');
  var encoder = new TextEncoder();

  // The console's line discipline: typed characters echo and collect in
  // `line` until Enter hands the line to the program; Backspace edits it;
  // Ctrl-D at the start of a line ends the input, elsewhere hands over the
  // line so far. Lines typed before the program asks wait in `pending`.
  var line = '';
  var pending = [];
  var inputEnded = false;
  var waitingRead = null;   // the program's read, until input comes
  var running = false;

  function handOver(bytes) {
    pending.push(bytes);
    answerRead();
  }

  function answerRead() {
    if (!waitingRead || (pending.length === 0 && !inputEnded))
      return;
    var read = waitingRead;
    waitingRead = null;
    var size = pending.reduce(function (sum, part) { return sum + part.length; }, 0);
    var bytes = new Uint8Array(size);
    var at = 0;
    pending.forEach(function (part) { bytes.set(part, at); at += part.length; });
    pending = [];
    if (size === 0)
      inputEnded = false;   // the end of input is read once, as at a terminal
    read(bytes);
  }

  term.onData(function (data) {
    if (!running) {
      if (data === '\r')
        start();
      return;
    }
    Array.from(data).forEach(function (key) {
      if (key === '\r') {
        term.write('\r\n');
        handOver(encoder.encode(line + '\n'));
        line = '';
      } else if (key === '\x7f' || key === '\b') {
        if (line.length > 0) {
          line = Array.from(line).slice(0, -1).join('');
          term.write('\b\x1b[K');  // back one cell, and erase it
        }
      } else if (key === '\x04') {
        if (line === '') {
          inputEnded = true;
          answerRead();
        } else {
          handOver(encoder.encode(line));
          line = '';
        }
      } else if (key >= ' ') {
        line += key;
        term.write(key);
      }
    });
  });

  // The end is told once the terminal has drawn all that the program
  // wrote: the terminal takes its writes in its own time.
  function finish(code) {
    running = false;
    term.write('', function () {
      status.textContent = 'A program véget ért, kilépési állapota ' + code +
        '. Új futás: Enter vagy az „Új futás” gomb.';
      status.dataset.exitStatus = String(code);
      again.disabled = false;
    });
  }

  function start() {
    running = true;
    line = '';
    pending = [];
    inputEnded = false;
    waitingRead = null;
    term.reset();
    term.focus();
    status.textContent = 'A program fut.';
    delete status.dataset.exitStatus;
    again.disabled = true;
    // A fresh instance for every run: its own memory, and the program's
    // start as at a new process.
    createLegnagyobb({
      noInitialRun: true,
      readInput: function (read) { waitingRead = read; answerRead(); },
      unreadInput: function (rest) { if (rest.length > 0) pending.unshift(rest); },
      writeOutput: function (fd, bytes) { term.write(bytes); },
      print: function (text) { term.write(text + '\n'); },
      printErr: function (text) { term.write(text + '\n'); },
    }).then(function (program) {
      return program.ccall('main', 'number', [], [], { async: true });
    }).then(finish, function (error) {
      term.write('\r\n' + error + '\r\n');
      finish('ismeretlen (a program hibával megszakadt)');
    });
  }

  again.addEventListener('click', start);
  term.open(document.getElementById('terminal'));
  window.legnagyobbTerminal = term;  // for the page's tests: the screen's buffer
  start();
})();
