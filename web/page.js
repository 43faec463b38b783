// The page around the program: a screen that shows its output as a console
// does, the line being typed at its end, and a new run of the program
// whenever the last one has ended. The program itself is main.cpp, built
// to WebAssembly (createLegnagyobb); it reads and writes through
// readInput, unreadInput, writeOutput and afterWrite (io.js).
//
// The page keeps every byte of the session (the output, and the typed lines
// as a console echoes them) for Másolás and Mentés. The screen shows a run
// whole up to a bounded length, and beyond it the run's start and its end
// with a note at the cut, so that drawing costs the same however long the
// lists are.
(function () {
  'use strict';

  // Bytes that the screen shows of a run's start, and of its end once the
  // run is longer than both: a phone's screen holds about a thousand
  // characters, and each drawing lays out all that is shown.
  var SHOWN_START = 20000;
  var SHOWN_END = 20000;
  // While the program writes, the screen shows less of the end, as each
  // drawing lays out a gap (show) between every two values shown: 20000
  // bytes of a list take some 50 ms to lay out, 4000 about a fifth of that.
  var SHOWN_END_WHILE_RUNNING = 4000;
  // The program runs this long at most before the page gets its turn to
  // draw, to take a key or a click, and to hear a stop.
  var SLICE_MS = 25;
  var DRAW_MS = 150;
  // The kept session is folded into Blobs of about this size, which the
  // browser may keep outside the page's own memory.
  var BLOB_BYTES = 4 << 20;

  var screen = document.getElementById('screen');
  var input = document.getElementById('line');
  var said = document.getElementById('said');
  var status = document.getElementById('status');
  var buttons = {
    stop: document.getElementById('stop'),
    again: document.getElementById('again'),
    copy: document.getElementById('copy'),
    save: document.getElementById('save'),
    letters: document.getElementById('letters'),
  };
  var encoder = new TextEncoder();
  var decoder = new TextDecoder('utf-8');

  // Every byte of the session, in order.
  var session = {
    blobs: [],
    parts: [],
    partBytes: 0,
    bytes: 0,
    endsLine: true,   // whether the last byte kept is a line end
    add: function (bytes) {
      if (bytes.length === 0)
        return;
      this.parts.push(bytes);
      this.partBytes += bytes.length;
      this.bytes += bytes.length;
      this.endsLine = bytes[bytes.length - 1] === 10;
      if (this.partBytes >= BLOB_BYTES) {
        this.blobs.push(new Blob(this.parts));
        this.parts = [];
        this.partBytes = 0;
      }
    },
    blob: function () {
      return new Blob(this.blobs.concat(this.parts), { type: 'text/plain;charset=utf-8' });
    },
  };

  // What the screen shows of one run: its first SHOWN_START bytes, and
  // once those are full, its last SHOWN_END bytes, with a note at the cut
  // of what lies between. The bytes are the session's own; they are turned
  // into text only when the screen is drawn, at the next frame, so that the
  // middle of a long run costs no decoding at all.
  function RunView() {
    this.element = document.createElement('span');
    this.startPart = document.createElement('span');
    this.cut = document.createElement('span');
    this.cut.className = 'cut';
    this.cut.hidden = true;
    this.endPart = document.createElement('span');
    this.element.append(this.startPart, this.cut, this.endPart);
    this.start = [];
    this.startBytes = 0;
    this.end = [];        // the chunks after the start, the last SHOWN_END bytes at least
    this.endBytes = 0;
    this.dropped = 0;     // bytes between the start and the chunks kept
    this.drawn = true;
    this.startDrawn = false;
  }
  // A cut falls between two values of a list: just after a comma, a "("
  // or a line end, looked for back from where the room ends, so that no
  // number shows split at the cut. Where none is near, as in a long typed
  // line, it falls before a letter of several bytes.
  var NEAR_CUT = 16;
  function isValueEnd(byte) { return byte === 0x2c || byte === 0x28 || byte === 10; }
  function cutBefore(bytes, at) {
    for (var back = at; back > 0 && back > at - NEAR_CUT; back--)
      if (isValueEnd(bytes[back - 1]))
        return back;
    while (at > 0 && at < bytes.length && (bytes[at] & 0xc0) === 0x80)
      at--;
    return at;
  }
  // The same, looked for forward: where the text shown of a run's end
  // begins.
  function cutAfter(bytes, at) {
    for (var ahead = at; ahead < bytes.length && ahead < at + NEAR_CUT; ahead++)
      if (ahead === 0 || isValueEnd(bytes[ahead - 1]))
        return ahead;
    while (at > 0 && at < bytes.length && (bytes[at] & 0xc0) === 0x80)
      at--;
    return at;
  }

  // Puts text into a part of the screen with a gap after each "(" and ","
  // and between "a legnagyobb elem" and its number. A gap is a <wbr>: to
  // the layout the one place where a list's line may break, so that no
  // number is split; to a screen reader the end of a piece of text, which
  // it says apart, so that "1,1" is heard as two values, not as a decimal,
  // and "elem-17" with its minus sign. A <wbr> holds no text, so the
  // selection, Másolás and Mentés give the program's bytes alone.
  var GAP_AT = /[(,]|^a legnagyobb elem(?=-?[0-9])/gm;
  function show(part, text) {
    var pieces = document.createDocumentFragment();
    var from = 0;
    for (var found = GAP_AT.exec(text); found; found = GAP_AT.exec(text)) {
      var at = found.index + found[0].length;
      pieces.append(text.slice(from, at), document.createElement('wbr'));
      from = at;
    }
    pieces.append(text.slice(from));
    part.replaceChildren(pieces);
  }
  function joined(chunks, total) {
    var bytes = new Uint8Array(total);
    var at = 0;
    chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
    return bytes;
  }
  RunView.prototype.append = function (bytes) {
    if (this.cut.hidden) {
      var room = SHOWN_START - this.startBytes;
      if (bytes.length <= room) {
        this.start.push(bytes);
        this.startBytes += bytes.length;
        this.drawn = false;
        return;
      }
      var at = cutBefore(bytes, room);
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
  };
  // The text that the screen shows of the run's end, its last `shown`
  // bytes (SHOWN_END unless told), or of its start while it has no end
  // apart.
  RunView.prototype.endText = function (shown) {
    if (this.cut.hidden)
      return decoder.decode(joined(this.start, this.startBytes));
    var bytes = joined(this.end, this.endBytes);
    var from = cutAfter(bytes, Math.max(0, bytes.length - (shown || SHOWN_END)));
    this.hidden = this.dropped + from;
    return decoder.decode(bytes.subarray(from));
  };
  // The last line shown, as far as the screen has it.
  RunView.prototype.lastLine = function () {
    var text = this.endText();
    return text.slice(text.lastIndexOf('\n') + 1);
  };
  // Draws what has come since the last drawing, and the whole end once
  // the run has `ended`.
  RunView.prototype.draw = function (ended) {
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
    this.cut.textContent = 'Itt ' + this.hidden.toLocaleString('hu-HU') + ' karakter nem látszik. ' +
      'A teljes kimenetet a Másolás és a Mentés gomb adja.';
    this.cut.hidden = this.hidden === 0;
    // Above a cut the start is a block of its own, as it looks anyway:
    // Firefox lays out a line of text with many <wbr> in a time that grows
    // with the square of their count, and lays out the whole line again
    // at each drawing of the end after it. A drawing of a run of 10^8 so
    // took 1.5 s in place of 0.06 s, and a click waited for it.
    this.startPart.classList.toggle('above-cut', !this.cut.hidden);
  };

  // The screen follows the output while it is scrolled to its end, and
  // stays where the person scrolled it otherwise.
  var drawPending = false;
  var drawnAt = 0;
  function draw() {
    drawPending = false;
    drawnAt = performance.now();
    var atEnd = screen.scrollTop + screen.clientHeight >= screen.scrollHeight - 4;
    if (current)
      current.view.draw(!current.running);
    if (atEnd)
      screen.scrollTop = screen.scrollHeight;
  }
  // While output streams in, the screen is drawn every DRAW_MS at most:
  // each drawing lays out the text shown anew, which would otherwise take
  // up to half of a long run's time.
  function drawSoon() {
    if (drawPending)
      return;
    drawPending = true;
    setTimeout(function () { requestAnimationFrame(draw); },
               Math.max(0, drawnAt + DRAW_MS - performance.now()));
  }

  // The page's own turn between slices of the program's work: a message to
  // itself comes back sooner than a timer, which the browser may hold back.
  var turns = new MessageChannel();
  var afterTurn = [];
  turns.port1.onmessage = function () { afterTurn.shift()(); };
  function afterPagesTurn(then) {
    afterTurn.push(then);
    turns.port2.postMessage(0);
  }

  // A screen reader says each prompt, the end of each run and what a
  // button did, through this one live region: the status line is not one,
  // so that nothing is said twice. What comes as the page loads, the first
  // prompt, waits until a second after its load event: Firefox tells the
  // screen reader of the whole page then, and while Orca's queue of events
  // is that long, it drops each change away from the focus, the live
  // region's too. With four runs side by side, Orca with Firefox missed the
  // first prompt in 2 of 20 tries at the load event, in none of 20 at
  // 300 ms after it, nor of 50 at 1 s. The pupil hears the page's title and
  // the line meanwhile.
  var SAY_AFTER_LOAD_MS = 1000;
  var loaded = false;
  var unsaid = null;
  function say(text) {
    if (!loaded) {
      unsaid = text;
      return;
    }
    said.textContent = '';
    said.textContent = text;
  }
  window.addEventListener('load', function () {
    setTimeout(function () {
      loaded = true;
      if (unsaid !== null)
        say(unsaid);
    }, SAY_AFTER_LOAD_MS);
  });

  // What a screen reader is told of a line of the screen. Speech drops a
  // "-" that follows a letter, so the result's sign is said as a word; a
  // prompt alone would be heard as its letter, so it says what to do.
  function spoken(line) {
    var result = /^a legnagyobb elem(-?)([0-9]+)$/.exec(line);
    if (result)
      return 'a legnagyobb elem, ' + (result[1] ? 'mínusz ' : '') + result[2];
    var prompt = /^([nm])= \?$/.exec(line);
    if (prompt)
      return line + ' Írja be az ' + prompt[1] + ' értékét.';
    return line;
  }

  function setButton(button, usable) {
    button.setAttribute('aria-disabled', usable ? 'false' : 'true');
  }

  // The status line says in words how the run stands; the exit status
  // stands at its end, for a teacher, and in data-exit-status.
  function tell(state, text, exitStatus) {
    status.textContent = text;
    status.dataset.state = state;
    screen.classList.toggle('ended', state !== 'running');
    if (exitStatus === undefined) {
      delete status.dataset.exitStatus;
    } else {
      status.dataset.exitStatus = String(exitStatus);
      var code = document.createElement('span');
      code.className = 'code';
      code.textContent = ' (Kilépési kód: ' + exitStatus + '.)';
      status.append(code);
    }
    setButton(buttons.stop, state === 'running');
    setButton(buttons.again, state !== 'running');
  }

  // The run now on the screen, or the last one, once it has ended.
  var current = null;
  // For bench/browser.mjs: when the last line went to the program, when
  // main returned, and the frame that shows the end.
  var timings = {};

  // Writes text that the page adds, such as the echo of a typed line, to
  // the screen and the session alike.
  function echo(text) {
    var bytes = encoder.encode(text);
    current.view.append(bytes);
    session.add(bytes);
    drawSoon();
  }

  // The console's line discipline: a line typed and ended by a line end
  // (Enter as a key or as a line break, or a pasted line end) echoes and
  // goes to the program; Ctrl-D at the start of a line ends the input,
  // elsewhere hands over the line so far. Lines typed before the program
  // asks wait in the run's pending input.
  function handOver(run, text) {
    run.pending.push(encoder.encode(text));
    answerRead(run);
  }

  function answerRead(run) {
    if (!run.waitingRead || (run.pending.length === 0 && !run.inputEnded))
      return;
    var read = run.waitingRead;
    run.waitingRead = null;
    var size = run.pending.reduce(function (sum, part) { return sum + part.length; }, 0);
    var bytes = joined(run.pending, size);
    run.pending = [];
    if (size === 0)
      run.inputEnded = false;   // the end of input is read once, as at a terminal
    timings.handedOver = performance.now();
    read(bytes);
  }

  function takeLines() {
    var text = input.value;
    var end = text.search(/[\r\n]/);
    while (end !== -1) {
      var line = text.slice(0, end);
      text = text.slice(end + (text.slice(end, end + 2) === '\r\n' ? 2 : 1));
      if (!current.running) {
        input.value = '';
        start();   // a new run below the last; the typed text goes nowhere
        return;
      }
      echo(line + '\n');
      handOver(current, line + '\n');
      end = text.search(/[\r\n]/);
    }
    if (input.value !== text)
      input.value = text;
  }

  // Enter, as a key or as a line break from a phone's keyboard, hands over
  // the whole line, wherever the cursor stands in it, as at a console.
  input.addEventListener('beforeinput', function (event) {
    var type = event.inputType;
    if (type === 'insertLineBreak' || type === 'insertParagraph' ||
        (type === 'insertText' && /^(\r\n|\r|\n)$/.test(event.data || ''))) {
      event.preventDefault();
      input.value += '\n';
      takeLines();
    }
  });
  input.addEventListener('input', function (event) {
    if (!event.isComposing)
      takeLines();
  });
  input.addEventListener('compositionend', takeLines);

  input.addEventListener('keydown', function (event) {
    var control = event.ctrlKey || event.metaKey;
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
  document.addEventListener('keydown', function (event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || (event.key !== 'c' && event.key !== 'C'))
      return;
    var selected = String(window.getSelection()) !== '' ||
      (document.activeElement === input && input.selectionStart !== input.selectionEnd);
    if (selected || !current || !current.running)
      return;
    event.preventDefault();
    stop();
  });

  // A click on the screen that selects nothing puts the focus on the line.
  screen.addEventListener('click', function () {
    if (String(window.getSelection()) === '')
      input.focus({ preventScroll: true });
  });

  function finish(run, code) {
    if (run !== current || !run.running)
      return;
    timings.mainReturned = performance.now();
    run.running = false;
    draw();
    var ended = code === 0 ? 'A futás hibátlanul véget ért.' :
      code === null ? 'A futás váratlanul megszakadt.' : 'A futás üzenettel állt le.';
    tell('ended', ended + ' Új futás: Enter vagy az Új futás gomb.', code === null ? 'ismeretlen' : code);
    // Once, in this order: the result line or the message, then the end.
    say(spoken(run.messages || run.view.lastLine()) + '. ' + ended);
    if (code === 0 && !run.messages)
      LegnagyobbTrace.show(run.output);   // how the result came out (trace.js)
    // The frame's own callbacks come before its layout and paint; a task
    // queued from there runs after them.
    requestAnimationFrame(function () { setTimeout(function () { timings.endShown = performance.now(); }); });
  }

  function stop() {
    var run = current;
    if (!run || !run.running)
      return;
    run.running = false;   // its read or write waits for good, and the instance goes
    run.waitingRead = null;
    echo('^C\n');
    draw();
    tell('stopped', 'A futást leállította. A program nem fejezte be a munkáját. ' +
      'Új futás: Enter vagy az Új futás gomb.');
    say('A futás leállt.');
  }

  function start() {
    if (current && current.running)
      return;
    // A new run starts on a line of its own, below the earlier ones.
    if (!session.endsLine)
      echo('\n');
    if (current)
      current.view.draw(true);
    var run = {
      view: new RunView(),
      running: true,
      pending: [],
      inputEnded: false,
      waitingRead: null,
      messages: '',
      output: LegnagyobbTrace.collector(),   // standard output, for the trace
      sliceStart: performance.now(),
    };
    current = run;
    LegnagyobbTrace.clear();
    screen.insertBefore(run.view.element, input);
    input.value = '';
    timings = {};
    window.legnagyobbTimings = timings;
    tell('running', 'A program fut.');
    // A fresh instance for every run: its own memory, and the program's
    // start as at a new process.
    createLegnagyobb({
      noInitialRun: true,
      readInput: function (read) {
        if (!run.running)
          return;
        run.waitingRead = function (bytes) {
          run.sliceStart = performance.now();
          read(bytes);
        };
        draw();
        say(spoken(run.view.lastLine().trim()));
        answerRead(run);
      },
      unreadInput: function (rest) { if (rest.length > 0) run.pending.unshift(rest); },
      writeOutput: function (fd, bytes) {
        if (!run.running)
          return;
        session.add(bytes);
        run.view.append(bytes);
        if (fd === 1)
          run.output.add(bytes);
        if (fd === 2)
          run.messages += decoder.decode(bytes).trim();
        drawSoon();
      },
      afterWrite: function (goOn) {
        if (!run.running)
          return;   // stopped: the program never goes on
        if (performance.now() - run.sliceStart < SLICE_MS)
          return goOn();
        afterPagesTurn(function () {
          if (!run.running)
            return;
          run.sliceStart = performance.now();
          goOn();
        });
      },
      print: function (text) { echo(text + '\n'); },
      printErr: function (text) { echo(text + '\n'); },
    }).then(function (program) {
      return program.ccall('main', 'number', [], [], { async: true });
    }).then(function (code) { finish(run, code); }, function (error) {
      if (error && error.name === 'ExitStatus')
        return finish(run, error.status);
      echo('\n' + error + '\n');
      finish(run, null);
    });
  }

  function usable(button) { return button.getAttribute('aria-disabled') !== 'true'; }
  buttons.stop.addEventListener('click', function () {
    if (usable(buttons.stop))
      stop();
  });
  buttons.again.addEventListener('click', function () {
    if (usable(buttons.again)) {
      start();
      input.focus();
    }
  });

  function stamp() {
    var now = new Date();
    var two = function (value) { return String(value).padStart(2, '0'); };
    return now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
      two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
  }

  // Mentés downloads the whole session as a text file, byte for byte.
  buttons.save.addEventListener('click', function () {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(session.blob());
    link.download = 'legnagyobb-' + stamp() + '.txt';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    say('A kimenet mentése elindult.');
  });

  // Másolás puts the whole session on the clipboard.
  // The session goes as a Blob where the browser takes one, within the
  // click, as Safari wants it; else as text, once read.
  buttons.copy.addEventListener('click', function () {
    var bytes = session.bytes;
    var blob = session.blob();
    var copied = !navigator.clipboard ? Promise.reject(new Error('a böngésző nem engedi')) :
      window.ClipboardItem && navigator.clipboard.write ?
      navigator.clipboard.write([new ClipboardItem({ 'text/plain': blob })]) :
      blob.text().then(function (text) { return navigator.clipboard.writeText(text); });
    copied.then(function () {
      say('A vágólapra került ' + bytes.toLocaleString('hu-HU') + ' bájt.');
    }, function (error) {
      say('A másolás nem sikerült (' + error.message + '). A Mentés gomb fájlba menti a kimenetet.');
    });
  });

  // Phones and tablets offer a keyboard of digits; this button gives one
  // with letters, for any other text.
  buttons.letters.addEventListener('click', function () {
    var letters = input.inputMode !== 'text';
    input.inputMode = letters ? 'text' : 'numeric';
    buttons.letters.setAttribute('aria-pressed', String(letters));
    input.focus();
  });

  window.legnagyobbTimings = timings;
  start();
  input.focus();
})();
