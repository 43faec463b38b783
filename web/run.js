// A run's life: a fresh instance of the program for each run, its slices
// of work between the page's turns, and its end by its return, by a stop
// (Leállítás or Ctrl+C) or by a failure.

// The program runs this long at most before the page gets its turn to
// draw, to take a key or a click, and to hear a stop.
const SLICE_MS = 25;

// The run now on the screen, or the last one, once it has ended.
let current = null;
// For bench/browser.mjs: when the last line went to the program, when
// main returned, and the frame that shows the end.
let timings = {};

// Keeps bytes of the run in the session, and shows the session's copy.
function keep(run, bytes) {
  for (const kept of session.add(bytes))
    run.view.append(kept);
  drawSoon();
}

// Writes text that the page adds, such as the echo of a typed line, to
// the screen and the session alike.
function echo(text) {
  keep(current, encoder.encode(text));
}

// The page's own turn between slices of the program's work: a message to
// itself comes back sooner than a timer, which the browser may hold back.
const turns = new MessageChannel();
const afterTurn = [];
turns.port1.onmessage = () => afterTurn.shift()();
function afterPagesTurn(then) {
  afterTurn.push(then);
  turns.port2.postMessage(0);
}

// How to start the next run, once one has ended: on the screen and to a
// screen reader, never on paper.
const AGAIN = 'Új futás: Enter vagy az Új futás gomb.';

// What every end of a run does, after its own words: the end of the run,
// its last line and the line being typed, comes into view if the screen
// follows its end; and Enter starts the next run, as the focus goes to
// the line from Leállítás, which is of no use now, or from nowhere.
function afterEnd(atEnd) {
  const focus = document.activeElement;
  if (!focus || focus === document.body || focus === buttons.stop)
    input.focus({ preventScroll: true });
  if (atEnd)
    screen.scrollIntoView({ block: 'nearest' });
  // The frame's own callbacks come before its layout and paint; a task
  // queued from there runs after them.
  requestAnimationFrame(() => setTimeout(() => { timings.endShown = performance.now(); }));
}

function finish(run, code) {
  if (run !== current || !run.running)
    return;
  timings.mainReturned = performance.now();
  run.running = false;
  // The screen is laid out once for the end: its last drawing, and the
  // line on a row of its own below it, as the status puts it.
  const atEnd = followsEnd();
  const how = code === 0 ? 'A futás hibátlanul véget ért.' :
    code === null ? 'A futás váratlanul megszakadt.' : 'A futás üzenettel állt le.';
  tell('ended', how, code === null ? 'ismeretlen' : code);
  draw(atEnd);
  // Once, in this order: the result line or the message, then the end.
  say(`${spoken(run.messages || run.view.lastLine())}. ${how} ${AGAIN}`);
  if (code === 0 && !run.messages)
    traceView.show(run.output);   // how the result came out
  afterEnd(atEnd);
}

function stop() {
  const run = current;
  if (!run || !run.running)
    return;
  run.running = false;   // its read or write waits for good, and the instance goes
  run.waitingRead = null;
  echo('^C\n');
  const atEnd = followsEnd();
  tell('stopped', 'Ön leállította a futást. A program nem fejezte be a munkáját.');
  draw(atEnd);
  say(`A futás leállt. ${AGAIN}`);
  afterEnd(atEnd);
}

// The program's side of a run: where its reads, writes and turns go.
function programOf(run) {
  return {
    noInitialRun: true,
    readInput(read) {
      if (!run.running)
        return;
      run.waitingRead = (bytes) => {
        run.sliceStart = performance.now();
        read(bytes);
      };
      draw();
      say(spoken(run.view.lastLine().trim()));
      answerRead(run);
    },
    unreadInput(rest) {
      if (rest.length > 0)
        run.pending.unshift(rest);
    },
    writeOutput(fd, bytes) {
      if (!run.running)
        return;
      keep(run, bytes);
      if (fd === 1)
        run.output.add(bytes);
      if (fd === 2)
        run.messages += decoder.decode(bytes).trim();
    },
    afterWrite(goOn) {
      if (!run.running)
        return;   // stopped: the program never goes on
      if (performance.now() - run.sliceStart < SLICE_MS)
        return goOn();
      afterPagesTurn(() => {
        if (!run.running)
          return;
        run.sliceStart = performance.now();
        goOn();
      });
    },
    print: (text) => echo(`${text}\n`),
    printErr: (text) => echo(`${text}\n`),
  };
}

function start() {
  if (current && current.running)
    return;
  // A new run starts on a line of its own, below the earlier ones.
  if (!session.endsLine)
    echo('\n');
  if (current)
    current.view.draw(true);
  const run = {
    view: new RunView(),
    running: true,
    pending: [],
    inputEnded: false,
    waitingRead: null,
    messages: '',
    output: traceView.collector(),   // standard output, for the trace
    sliceStart: performance.now(),
  };
  current = run;
  traceView.clear();
  screen.insertBefore(run.view.element, input);
  input.value = '';
  timings = {};
  window.legnagyobbTimings = timings;
  tell('running', 'A program fut.');
  // A fresh instance for every run: its own memory, and the program's
  // start as at a new process.
  createLegnagyobb(programOf(run))
    .then((program) => program.ccall('main', 'number', [], [], { async: true }))
    .then((code) => finish(run, code), (error) => {
      if (error && error.name === 'ExitStatus')
        return finish(run, error.status);
      echo(`\n${error}\n`);
      finish(run, null);
    });
}
