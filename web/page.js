// The page around the program: a screen that shows its output as a console
// does, the line being typed at its end, and a new run of the program
// whenever the last one has ended. The program itself is main.cpp, built
// to WebAssembly (createLegnagyobb); it reads and writes through
// readInput, unreadInput, writeOutput and afterWrite (io.js).
//
// The page's script is these files, joined in this order into one module
// script of the page (cmake/web.cmake lists them):
//   page.js      this overview, and the page's elements
//   session.js   every byte of the session, for Másolás and Mentés
//   screen.js    what the screen shows of a run, its cut, and its drawing
//   speech.js    what a screen reader is told, through the live region
//   console.js   the console's line discipline and keys
//   trace.js     the trace of a run's result: its working-out and words
//   trace-view.js  the trace's drawing below the session, and its button
//   run.js       a run's life: its start, its slices of work, its end
//   controls.js  the status line, the buttons, and the first run
// They share one scope: each uses what the files before it declare.

const screen = document.getElementById('screen');
const input = document.getElementById('line');
const said = document.getElementById('said');
const status = document.getElementById('status');
const buttons = {
  stop: document.getElementById('stop'),
  again: document.getElementById('again'),
  copy: document.getElementById('copy'),
  save: document.getElementById('save'),
  letters: document.getElementById('letters'),
};
const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8');

// The bytes of `chunks`, `total` of them, in one array.
function joined(chunks, total) {
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}
