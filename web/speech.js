// The speech: what a screen reader is told. It says each prompt, the end
// of each run and what a button did, through this one live region: the
// status line is not one, so that nothing is said twice.

// What comes as the page loads, the first prompt, waits until a second
// after its load event: Firefox tells the screen reader of the whole page
// then, and while Orca's queue of events is that long, it drops each
// change away from the focus, the live region's too. With four runs side
// by side, Orca with Firefox missed the first prompt in 2 of 20 tries at
// the load event, in none of 20 at 300 ms after it, nor of 50 at 1 s. The
// pupil hears the page's title and the line meanwhile.
const SAY_AFTER_LOAD_MS = 1000;
let loaded = false;
let unsaid = null;
function say(text) {
  if (!loaded) {
    unsaid = text;
    return;
  }
  said.textContent = '';
  said.textContent = text;
}
window.addEventListener('load', () => {
  setTimeout(() => {
    loaded = true;
    if (unsaid !== null)
      say(unsaid);
  }, SAY_AFTER_LOAD_MS);
});

// What a screen reader is told of a line of the screen. Speech drops a
// "-" that follows a letter, so the result's sign is said as a word; a
// prompt alone would be heard as its letter, so it says what to do.
function spoken(line) {
  const result = /^a legnagyobb elem(-?)([0-9]+)$/.exec(line);
  if (result)
    return `a legnagyobb elem, ${result[1] ? 'mínusz ' : ''}${result[2]}`;
  const prompt = /^([nm])= \?$/.exec(line);
  if (prompt)
    return `${line} Írja be az ${prompt[1]} értékét.`;
  return line;
}
