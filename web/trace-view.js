// The trace's drawing in the page's #trace section, below the session:
// the sentences, and a table for a short Y; its button hides and shows
// it, as the page remembers. The working-out is trace.js.
const traceView = (() => {
  const { numeral, Collector, CHANGES, HEADERS } = traceWork;
  // Where the page keeps whether the trace is shown.
  const STORED = 'legnagyobb-nyomkovetes';

  const section = document.getElementById('trace');
  const toggle = document.getElementById('trace-toggle');
  const body = document.getElementById('trace-body');

  function element(name, text, className) {
    const made = document.createElement(name);
    if (text !== undefined)
      made.textContent = text;
    if (className)
      made.className = className;
    return made;
  }

  function tableOf(model) {
    const table = element('table');
    const caption = element('caption', 'Nyomkövetési táblázat');
    caption.id = 'trace-caption';
    const head = element('thead');
    const headRow = element('tr');
    for (const header of HEADERS) {
      const cell = element('th', header);
      cell.scope = 'col';
      headRow.append(cell);
    }
    head.append(headRow);
    const rows = element('tbody');
    for (const row of model.rows) {
      const line = element('tr', undefined, row.change === 'start' || row.change === 'larger' ? 'changes' : '');
      if (row.gives)
        line.classList.add('gives');
      const place = element('th', numeral(row.place));
      place.scope = 'row';
      line.append(place, element('td', numeral(row.position)), element('td', numeral(row.value)),
                  element('td', numeral(row.largest)), element('td', numeral(row.largestAt)),
                  element('td', CHANGES[row.change] + (row.gives ? ' Ez adja az eredményt.' : '')));
      rows.append(line);
    }
    table.append(caption, head, rows);
    // A table wider than the page scrolls inside this box, which the
    // keyboard can reach and scroll too.
    const box = element('div', undefined, 'trace-table');
    box.setAttribute('role', 'region');
    box.setAttribute('aria-labelledby', 'trace-caption');
    box.tabIndex = 0;
    box.append(table);
    return box;
  }

  // A sentence as a paragraph, in which a number and its suffix („-38”,
  // „1-es”) break across no line: a line may break at a hyphen.
  const NUMBER = /-?[0-9][0-9\u00a0]*(-[a-záéíóöőúüű]+)?/g;
  function sentenceElement(sentence) {
    const paragraph = element('p');
    let from = 0;
    sentence.replace(NUMBER, (number, suffixed, at) => {
      paragraph.append(sentence.slice(from, at), element('span', number, 'number'));
      from = at + number.length;
    });
    paragraph.append(sentence.slice(from));
    return paragraph;
  }

  // Shows the trace of a run that ended with its result, from what it
  // wrote on standard output (a Collector).
  function show(output) {
    const trace = output.trace();
    if (!trace)
      return clear();
    const parts = trace.sentences.map(sentenceElement);
    if (trace.model && trace.model.rows)
      parts.push(tableOf(trace.model));
    body.replaceChildren(...parts);
    section.hidden = false;
  }

  // No trace: for a run that is under way, or ended otherwise.
  function clear() {
    section.hidden = true;
    body.replaceChildren();
  }

  // The button shows and hides the trace; the choice is kept for the next
  // visit where the browser lets the page keep it.
  function setShown(shown) {
    toggle.setAttribute('aria-expanded', String(shown));
    body.hidden = !shown;
  }
  function stored() {
    try {
      return window.localStorage.getItem(STORED);
    } catch (error) {
      return null;   // storage refused, as for a file in some browsers
    }
  }
  setShown(stored() !== 'rejtve');
  toggle.addEventListener('click', () => {
    const shown = toggle.getAttribute('aria-expanded') !== 'true';
    setShown(shown);
    try {
      window.localStorage.setItem(STORED, shown ? 'mutatva' : 'rejtve');
    } catch (error) {
      // kept for this visit only
    }
  });

  return { collector: () => new Collector(), show, clear };
})();
