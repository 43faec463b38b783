// Drives the page in a real browser as a person would: opens it from
// file:// (or from a server) on a device, types into its line as a
// keyboard does, and reads back its screen, its status line and what it
// says to a screen reader.
// The engines are the system's own browsers, never one of Playwright's:
//   chromium  Debian's Chromium, headless, through playwright-core (DevTools)
//   firefox   Debian's Firefox ESR, headless, through playwright-core
//             (WebDriver BiDi, which needs no geckodriver)
//   webkit    WebKitGTK's MiniBrowser under its own Xvfb, through
//             WebKitWebDriver in W3C WebDriver over HTTP, as it has no BiDi
//             and playwright-core cannot start it
// A case sees one driver whatever the engine; `page.engine` names it, and
// `page.cdp` is Chromium's DevTools session, for the cases that need it.
import { chromium, firefox } from 'playwright-core';
import { spawn } from 'node:child_process';
import { createServer as createHttpServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';

export const engines = ['chromium', 'webkit', 'firefox'];
// The engines that a row of a table of cases runs in: all, unless its
// `only` lists those that can, and its `why` says why.
export const enginesOf = (row) => engines.filter((engine) => !row.only || row.only.includes(engine));

// The seconds that CTest gives a case, unless its row's `seconds` says
// more: the longest case that has no `seconds` took 16 s on two cores of a
// machine busy with other work, and 43 s with thirteen cases at once.
export const CASE_SECONDS = 120;

// The engine and the row that a table's command line names (`ENGINE CASE`):
// `--list` prints each engine, case and its seconds a line and exits; a
// name that no row of that engine has ends the process with status 2.
// `program` names the table in the message.
export function caseOfCommandLine(cases, program) {
  const [engine, name] = process.argv.slice(2);
  if (engine === '--list') {
    for (const row of cases)
      for (const each of enginesOf(row))
        console.log(`${each} ${row.name} ${row.seconds || CASE_SECONDS}`);
    process.exit(0);
  }
  const row = cases.find((c) => c.name === name);
  if (!row || !enginesOf(row).includes(engine)) {
    console.error(`${program}: no case ${name} in ${engine}; --list names them`);
    process.exit(2);
  }
  return [engine, row];
}

// The devices the page is tried on. Only Chromium emulates a touch screen
// and a phone's pixel density; the other engines give the size alone.
export const devices = {
  desktop: { viewport: { width: 1280, height: 800 } },
  chromebook: { viewport: { width: 1366, height: 768 } },
  tablet: { viewport: { width: 820, height: 1180 }, hasTouch: true, isMobile: true },
  phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 },
  narrow: { viewport: { width: 320, height: 640 }, hasTouch: true, isMobile: true },
  // A desktop of 1280 by 800 zoomed to 200 % and to 400 %: the page gets
  // half and a quarter of its CSS pixels, each drawn two and four times.
  zoom200: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
  zoom400: { viewport: { width: 320, height: 200 }, deviceScaleFactor: 4 },
};

// A program that the environment variable names, or the first of `names`
// on PATH, or the first of `paths` that exists.
function program(variable, names, paths = []) {
  if (process.env[variable])
    return process.env[variable];
  for (const dir of (process.env.PATH || '').split(delimiter))
    for (const name of names)
      if (dir && existsSync(join(dir, name)))
        return join(dir, name);
  const found = paths.find((path) => existsSync(path));
  if (found)
    return found;
  throw new Error(`no ${names[0]} on PATH; ${variable} may name one`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// How long the driver waits for the page to get somewhere: a moment on a
// machine with nothing else to do, many seconds on a slow one that runs
// other browsers too, as CI does on two cores or with fifteen at once. A
// page that never gets there fails all the same, only later.
const PATIENCE_MS = 60000;

// A key as `type` takes it: a name such as 'Enter', 'F2' or 'Control+D',
// else text, typed a character at a time.
const keyName = /^((Control|Shift|Alt|Meta)\+)*(Enter|Tab|Backspace|Delete|Escape|Home|End|PageUp|PageDown|Arrow(Left|Right|Up|Down)|F[0-9]{1,2}|CapsLock|Control|Shift|Alt|Meta)$|^((Control|Shift|Alt|Meta)\+)+.$/;

// The first file that appears in `dir` and stops growing: a download.
// Neither Firefox under BiDi nor MiniBrowser tells of one, so the folder
// they save into is read. While a partial download is there, the file of
// the final name may be an empty placeholder: under load, Firefox's stayed
// empty for two looks 100 ms apart and was taken as the download. So the
// file is taken once no partial one is left, and never empty: no case saves
// nothing.
async function downloaded(dir, timeout = PATIENCE_MS) {
  const partial = /\.(part|download|wkdownload)$/;
  let last = '';
  for (const deadline = Date.now() + timeout; Date.now() < deadline; await sleep(100)) {
    const all = readdirSync(dir);
    const names = all.filter((name) => !partial.test(name));
    const size = names.length === 0 ? 0 : statSync(join(dir, names[0])).size;
    if (size === 0 || all.some((name) => partial.test(name))) {
      last = '';
      continue;
    }
    const now = `${names[0]} ${size}`;
    if (now === last) {
      const bytes = readFileSync(join(dir, names[0]));
      rmSync(join(dir, names[0]));
      return { name: names[0], bytes };
    }
    last = now;
  }
  throw new Error('no download arrived');
}

// The pixels of a PNG screenshot, as the browsers take them: 8 bits a
// channel, RGB or RGBA, not interlaced; from `box` on, if given, and as
// wide and high as it. Returns { width, height, rgb(x, y) }.
function pixels(png, box) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), type = png[25];
  if (png[24] !== 8 || (type !== 2 && type !== 6) || png[28] !== 0)
    throw new Error('a PNG of another kind');
  const channels = type === 6 ? 4 : 3;
  const data = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT')
      data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const byte = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? out[y * stride + x - channels] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? out[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, paeth()][filter];
      out[y * stride + x] = (byte + predicted) & 0xff;
    }
  }
  const { left = 0, top = 0, right = width, bottom = height } = box || {};
  const at = (x, y) => ((y + top) * width + x + left) * channels;
  return { width: right - left, height: bottom - top, rgb: (x, y) => `rgb(${[...out.subarray(at(x, y), at(x, y) + 3)]})` };
}

// Chromium and Firefox through playwright-core. With `profile`, Chromium
// keeps what it stores in that folder, as a person's own browser does, so
// that a site can be installed; without it, it forgets all at the end, as
// a private window does.
async function playwrightBackend(engine, url, { device, colorScheme, args, profile, clock }, scratch) {
  const downloads = join(scratch, 'downloads');
  mkdirSync(downloads);
  const { hasTouch, isMobile, ...size } = devices[device];
  const options = engine === 'chromium' ? { ...devices[device], colorScheme } : size;
  let browser;
  let context;
  if (engine === 'chromium') {
    const launch = {
      executablePath: program('LEGNAGYOBB_CHROMIUM', ['chromium']),
      // Chromium's own calls home, which a closed network refuses; none of
      // them is the page's.
      args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
             '--no-first-run', '--disable-sync', ...args],
    };
    if (profile)
      browser = context = await chromium.launchPersistentContext(profile, { ...launch, ...options, acceptDownloads: true });
    else
      browser = await chromium.launch(launch);
  } else {
    browser = await firefox.launch({
      channel: 'moz-firefox',
      executablePath: program('LEGNAGYOBB_FIREFOX', ['firefox-esr', 'firefox']),
      args,
      downloadsPath: downloads,
      firefoxUserPrefs: {
        // The scheme that the page sees (0 dark, 1 light), which Firefox
        // takes from a preference rather than from the context.
        'layout.css.prefers-color-scheme.content-override': colorScheme === 'dark' ? 0 : 1,
        // Reading the clipboard without a menu that asks for a click.
        'dom.events.testing.asyncClipboard': true,
        // Closing ends the process by Firefox's fast shutdown, without
        // the work of a full one, which took seconds in every case.
        'toolkit.shutdown.fastShutdownStage': 3,
      },
    });
  }
  context ||= await browser.newContext({ ...options, acceptDownloads: true });
  if (engine === 'chromium')
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = context.pages()[0] || await context.newPage();
  // A click waits for the button to stand still for two frames, and for
  // the page to take it: both come late while a run keeps a loaded
  // machine's page busy.
  page.setDefaultTimeout(PATIENCE_MS);
  const requests = [];
  const errors = [];
  const messages = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
  if (clock !== undefined)
    await page.clock.setFixedTime(clock * 1000);
  await page.goto(url);
  return {
    cdp: engine === 'chromium' ? await context.newCDPSession(page) : undefined,
    requests,
    errors: async () => errors,
    messages: async () => messages,
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    reload: () => page.reload(),
    goto: (address) => page.goto(address),
    async type(key) {
      if (keyName.test(key))
        await page.keyboard.press(key);
      else
        await page.keyboard.type(key);
    },
    click: (selector) => page.click(selector),
    async wheel(at, deltaY) {
      await page.mouse.move(at.x, at.y);
      await page.mouse.wheel(0, deltaY);
    },
    async drag(from, to) {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 5 });
      await page.mouse.up();
    },
    screenshot: async (selector, caret) => pixels(await page.locator(selector).screenshot({ caret })),
    viewport: async () => page.viewportSize(),
    setViewport: (size) => page.setViewportSize(size),
    async save(click) {
      if (engine === 'firefox') {
        await click();
        return downloaded(downloads);
      }
      const [download] = await Promise.all([page.waitForEvent('download'), click()]);
      return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
    },
    clipboard: () => page.evaluate(() => navigator.clipboard.readText()),
    close: () => browser.close(),
  };
}

// W3C WebDriver's names of the keys that `type` names.
const webDriverKeys = {
  Enter: '\uE007', Tab: '\uE004', Backspace: '\uE003', Delete: '\uE017', Escape: '\uE00C',
  Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
  ...Object.fromEntries(Array.from({ length: 12 }, (_, k) => [`F${k + 1}`, String.fromCharCode(0xe031 + k)])),
};
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// A free port on 127.0.0.1, for a server that is started next.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createHttpServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// The collector that the page loads first under WebKit, whose WebDriver
// reports none of the page's errors and none of its console messages. A
// page from a file gets it in a copy; a served page must carry it, as
// withErrorCollector gives it.
const errorCollector = `<script>
window.legnagyobbTestErrors = [];
window.legnagyobbTestMessages = [];
addEventListener('error', function (event) { legnagyobbTestErrors.push(event.message); });
addEventListener('unhandledrejection', function (event) { legnagyobbTestErrors.push(String(event.reason)); });
['log', 'info', 'warn', 'error', 'debug'].forEach(function (type) {
  var write = console[type];
  console[type] = function () {
    legnagyobbTestMessages.push(type + ': ' + Array.prototype.join.call(arguments, ' '));
    return write.apply(console, arguments);
  };
});
</script>
`;

export const withErrorCollector = (html) => html.replace(/<head>/i, (head) => head + '\n' + errorCollector);

// MiniBrowser's window keeps its toolbar at 447 px or more; GTK's own style
// sheet of this configuration folder lets it shrink to any device's width.
const gtkStyle = 'window, headerbar, toolbar, box, entry, button, progressbar, image, label ' +
  '{ min-width: 0; min-height: 0; padding: 0; margin: 0; border: 0; font-size: 1px; }\n';

// WebKitGTK's MiniBrowser through WebKitWebDriver, on an Xvfb of its own.
async function webkitBackend(pagePath, { device, colorScheme, clock }, scratch) {
  const children = [];
  const stop = () => children.forEach((child) => child.exitCode === null && child.kill());
  process.on('exit', stop);

  const config = join(scratch, 'config');
  const downloads = join(scratch, 'downloads');
  mkdirSync(join(config, 'gtk-3.0'), { recursive: true });
  mkdirSync(downloads);
  writeFileSync(join(config, 'gtk-3.0', 'gtk.css'), gtkStyle);
  writeFileSync(join(config, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  const served = /^https?:/.test(pagePath);
  const copy = join(scratch, 'legnagyobb.html');
  // The calendar clock that `clock` fixes is the one the program's time()
  // reads, Date.now.
  const fixedClock = clock === undefined ? '' : `<script>Date.now = function () { return ${clock * 1000}; };</script>\n`;
  if (!served)
    writeFileSync(copy, withErrorCollector(readFileSync(pagePath, 'utf8')).replace('</script>\n', (end) => end + fixedClock));

  // WebDriver tells of no request, so MiniBrowser's proxy (its --proxy;
  // WebDriver's proxy capability leaves https out) is one that answers
  // none: the requests it hears are what the page asked the network for.
  const requests = [];
  const proxy = createHttpServer((request, response) => {
    requests.push(request.url);
    response.writeHead(502).end();
  });
  proxy.on('connect', (request, socket) => {
    requests.push(`https://${request.url}/`);
    socket.end('HTTP/1.1 502 Bad Gateway\r\n\r\n');
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  proxy.unref();
  const proxyAt = `127.0.0.1:${proxy.address().port}`;

  // With no window manager the window that has the X pointer has the
  // keyboard's focus, and MiniBrowser draws a text cursor only with it: the
  // pointer starts at the screen's middle, which a screen of 600 px keeps
  // inside the window of every device, turned or not.
  const xvfb = spawn(program('LEGNAGYOBB_XVFB', ['Xvfb']), ['-displayfd', '3', '-screen', '0', '600x600x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  children.push(xvfb);
  const display = await new Promise((resolve, reject) => {
    xvfb.stdio[3].once('data', (data) => resolve(':' + String(data).trim()));
    xvfb.once('exit', () => reject(new Error('Xvfb did not start')));
  });
  const port = await freePort();
  const driver = spawn(program('LEGNAGYOBB_WEBKIT_DRIVER', ['WebKitWebDriver']), [`--port=${port}`],
                       { env: { ...process.env, DISPLAY: display, XDG_CONFIG_HOME: config }, stdio: 'ignore' });
  children.push(driver);

  const server = `http://127.0.0.1:${port}`;
  let session = '';
  async function send(method, path, body) {
    for (const deadline = Date.now() + 10000; ;) {
      let response;
      try {
        response = await fetch(server + session + path, {
          method, headers: { 'content-type': 'application/json' }, body: body && JSON.stringify(body),
        });
      } catch (error) {
        if (error.cause?.code === 'ECONNREFUSED' && Date.now() < deadline) {
          await sleep(50);
          continue;
        }
        throw error;
      }
      const answer = await response.json();
      if (!response.ok)
        throw new Error(`WebDriver ${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
      return answer.value;
    }
  }
  const created = await send('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': {
          binary: program('LEGNAGYOBB_MINIBROWSER', ['MiniBrowser'],
                          ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/libexec/webkit2gtk-4.1/MiniBrowser']),
          args: ['--automation', `--proxy=http://${proxyAt}`, ...(served ? [`--ignore-host=${new URL(pagePath).hostname}`] : []),
                 ...(colorScheme === 'dark' ? ['--dark-mode'] : [])],
        },
      },
    },
  });
  session = `/session/${created.sessionId}`;

  // Runs `fn(arg)` in the page, waiting for what it promises.
  async function evaluate(fn, arg) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve(arguments[0]).then(${fn}).then((value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.stack || error) }));`;
    const result = await send('POST', '/execute/async', { script, args: [arg === undefined ? null : arg] });
    if (result.error)
      throw new Error(`in the page: ${result.error}`);
    return result.value;
  }
  async function collected(fn) {
    const found = await evaluate(fn);
    if (!found)
      throw new Error('the page carries no error collector (withErrorCollector)');
    return found;
  }
  const element = async (selector) => (await send('POST', '/element', { using: 'css selector', value: selector }))[elementKey];
  const keys = (actions) => send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  // Two animation frames, so that a screenshot shows what the page last drew.
  const drawn = () => evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

  // The window's size that gives the device's viewport, around the toolbar.
  async function setViewport({ width, height }) {
    await send('POST', '/window/rect', { width, height });
    const inner = await evaluate(() => [innerWidth, innerHeight]).catch(() => [width, height]);
    const outer = await send('GET', '/window/rect');
    await send('POST', '/window/rect', { width: width + outer.width - inner[0], height: height + outer.height - inner[1] });
  }
  await send('POST', '/url', { url: 'about:blank' });
  await setViewport(devices[device].viewport);
  await send('POST', '/url', { url: served ? pagePath : pathToFileURL(copy).href });

  const backend = {
    requests,
    errors: () => collected(() => window.legnagyobbTestErrors),
    messages: () => collected(() => window.legnagyobbTestMessages),
    evaluate,
    reload: () => send('POST', '/refresh', {}),
    goto: (address) => send('POST', '/url', { url: address }),
    async type(key) {
      if (!keyName.test(key)) {
        await keys([...key].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
        return;
      }
      const parts = key === '+' ? ['+'] : key.split(/\+(?=.)/);
      const values = parts.map((part) => webDriverKeys[part] || part);
      await keys([...values.map((value) => ({ type: 'keyDown', value })),
                  ...values.reverse().map((value) => ({ type: 'keyUp', value }))]);
    },
    async click(selector) { await send('POST', `/element/${await element(selector)}/click`, {}); },
    async drag(from, to) {
      const move = (point, duration) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(point.x), y: Math.round(point.y), duration });
      await send('POST', '/actions', {
        actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                    actions: [move(from, 0), { type: 'pointerDown', button: 0 }, move(to, 100), { type: 'pointerUp', button: 0 }] }],
      });
      await send('DELETE', '/actions');
    },
    async wheel(at, deltaY) {
      await send('POST', '/actions', {
        actions: [{ type: 'wheel', id: 'wheel',
                    actions: [{ type: 'scroll', origin: 'viewport', x: Math.round(at.x), y: Math.round(at.y), deltaX: 0, deltaY }] }],
      });
    },
    // WebDriver hides no cursor, so a style sheet does while the shot is
    // taken. Its shot of an element that scrolls comes out black, so the
    // viewport's is cut to the element's box.
    async screenshot(selector, caret) {
      if (caret === 'hide')
        await evaluate(() => {
          const style = document.createElement('style');
          style.id = 'legnagyobb-test-caret';
          style.textContent = '* { caret-color: transparent !important; }';
          document.head.append(style);
        });
      await drawn();
      const box = await evaluate((wanted) => {
        const { left, top, right, bottom } = document.querySelector(wanted).getBoundingClientRect();
        return { left: Math.round(left), top: Math.round(top), right: Math.round(right), bottom: Math.round(bottom) };
      }, selector);
      const png = Buffer.from(await send('GET', '/screenshot'), 'base64');
      if (caret === 'hide')
        await evaluate(() => document.getElementById('legnagyobb-test-caret').remove());
      return pixels(png, box);
    },
    viewport: () => evaluate(() => ({ width: innerWidth, height: innerHeight })),
    setViewport,
    async save(click) {
      await click();
      return downloaded(downloads);
    },
    // WebKit lets no script read the clipboard, so Ctrl+V pastes it into a
    // text area of the test's own, whose paste event gives its text as it
    // is (the text area would turn no-break spaces into spaces); the area
    // then goes, and the focus goes back where it was.
    async clipboard() {
      await evaluate(() => {
        const area = document.createElement('textarea');
        area.id = 'legnagyobb-test-paste';
        area.addEventListener('paste', (event) => {
          window.legnagyobbTestPasted = event.clipboardData.getData('text/plain');
          event.preventDefault();
        });
        window.legnagyobbTestFocus = document.activeElement;
        document.body.append(area);
        area.focus();
      });
      await backend.type('Control+v');
      return evaluate(() => {
        document.getElementById('legnagyobb-test-paste').remove();
        window.legnagyobbTestFocus.focus();
        return window.legnagyobbTestPasted;
      });
    },
    async close() {
      await send('DELETE', '').catch(() => {});
      stop();
      process.off('exit', stop);
      proxy.close();
    },
  };
  return backend;
}

// Opens the page in an engine, on a device (desktop unless told); `args`
// are the browser's further switches. The driver that it gives:
//   type(...keys)        keys as a person presses them: text, or names such
//                        as 'Enter', 'ArrowLeft', 'F2', 'Control+D'
//   lines(), status(), said(), state()
//                        the screen line by line, the status line, what a
//                        screen reader was last told, the run's state
//   waitForText, waitForState, waitForRun, exitStatus
//   click(name)          the button of that name; clickOn(selector) any
//   evaluate(fn, arg), waitFor(fn, arg)
//                        a function of the page's, at once or until true
//   drag(from, to), wheel(at, deltaY) (the wheel turned with the pointer
//                        at a point), focus(selector), screenshot(selector, caret) (its
//                        pixels: { width, height, rgb(x, y) }),
//   viewport(), setViewport(size), pause(ms)
//   saved()              Mentés: the file it downloads, { name, bytes }
//   clipboard()          the clipboard's text
//   paste(text)          Ctrl+V with `text` on the clipboard
//   reload()             the page loaded again, as by F5
//   goto(address)        another address opened in the page's tab
//   requests, errors(), messages()
//                        what the page asked the network for besides
//                        itself; its uncaught errors; its console messages
// `pagePath` may be an http:// address instead, and
// `profile` a folder for Chromium's profile (see playwrightBackend), and
// `clock` the second since 1970 at which the page's calendar clock stands
// still, so that every run draws the lists of that second.
export async function openPage(pagePath, { engine = 'chromium', device = 'desktop', colorScheme = 'light', args = [],
                                           profile, clock } = {}) {
  const scratch = mkdtempSync(join(tmpdir(), `legnagyobb-${engine}-`));
  const url = /^https?:/.test(pagePath) ? pagePath : pathToFileURL(pagePath).href;
  const backend = engine === 'webkit' ? await webkitBackend(pagePath, { device, colorScheme, clock }, scratch)
    : await playwrightBackend(engine, url, { device, colorScheme, args, profile, clock }, scratch);
  const driver = {
    engine,
    cdp: backend.cdp,
    errors: backend.errors,
    messages: backend.messages,
    reload: backend.reload,
    goto: backend.goto,
    // The page's own blob: addresses (a saved file) are its memory, and the
    // page's own address is itself; anything else went to the network.
    get requests() { return backend.requests.filter((asked) => asked !== url && !asked.startsWith('blob:')); },
    evaluate: backend.evaluate,
    async type(...keys) {
      for (const key of keys)
        await backend.type(key);
    },
    // Waits until `fn(arg)` in the page gives a true value, and gives it.
    async waitFor(fn, arg, timeout = PATIENCE_MS) {
      for (const deadline = Date.now() + timeout; ; await sleep(20)) {
        const value = await backend.evaluate(fn, arg);
        if (value)
          return value;
        if (Date.now() > deadline)
          throw new Error(`timed out after ${timeout} ms waiting for ${fn}`);
      }
    },
    // The screen's text as it shows, line by line, blank lines at the end
    // left out.
    async lines() {
      const lines = (await backend.evaluate(() => document.getElementById('screen').innerText)).split('\n');
      while (lines.length > 0 && lines[lines.length - 1] === '')
        lines.pop();
      return lines;
    },
    // Waits until the screen shows `text`; false if the time runs out.
    async waitForText(text, timeout = PATIENCE_MS) {
      return this.waitFor((wanted) => document.getElementById('screen').innerText.includes(wanted), text, timeout)
        .then(() => true, () => false);
    },
    // The exit status that the page reports once the run has ended.
    async exitStatus(timeout = PATIENCE_MS) {
      return Number(await this.waitFor(() => document.getElementById('status').dataset.exitStatus, null, timeout));
    },
    state: () => backend.evaluate(() => document.getElementById('status').dataset.state),
    async waitForState(state, timeout = PATIENCE_MS) {
      await this.waitFor((wanted) => document.getElementById('status').dataset.state === wanted, state, timeout);
    },
    status: () => backend.evaluate(() => document.getElementById('status').textContent),
    // What the page last gave a screen reader to say.
    said: () => backend.evaluate(() => document.querySelector('[aria-live]:not(#status)').textContent),
    // The button whose text or label is `name`.
    async click(name) {
      const id = await backend.evaluate((wanted) => {
        const button = [...document.querySelectorAll('button')]
          .find((b) => (b.getAttribute('aria-label') || b.textContent).trim() === wanted);
        return button && button.id;
      }, name);
      if (!id)
        throw new Error(`no button ${name}`);
      await backend.click(`#${id}`);
    },
    clickOn: (selector) => backend.click(selector),
    focus: (selector) => backend.evaluate((wanted) => document.querySelector(wanted).focus(), selector),
    drag: backend.drag,
    wheel: backend.wheel,
    // The pixels of the element; `caret` 'hide' hides the text cursor,
    // 'initial' shows it as it blinks.
    screenshot: (selector, caret = 'initial') => backend.screenshot(selector, caret),
    viewport: backend.viewport,
    setViewport: backend.setViewport,
    pause: sleep,
    // Waits until a run has started and asks for n, as its screen reader
    // announcement says.
    async waitForRun() {
      await this.waitForState('running');
      await this.waitFor(() => document.querySelector('[aria-live]:not(#status)').textContent.startsWith('n= ?'));
    },
    // Pastes `text` into the line as a person does, by Ctrl+V, once Ctrl+C
    // in a text area of the test's own has put it on the clipboard exactly,
    // line ends and all (a text area's own text would turn CR LF into LF).
    async paste(text) {
      await backend.evaluate((copied) => {
        const area = document.createElement('textarea');
        area.id = 'legnagyobb-test-copy';
        area.value = 'x';
        area.addEventListener('copy', (event) => {
          event.clipboardData.setData('text/plain', copied);
          event.preventDefault();
        });
        window.legnagyobbTestFocus = document.activeElement;
        document.body.append(area);
        area.select();
      }, text);
      await backend.type('Control+c');
      await backend.evaluate(() => {
        document.getElementById('legnagyobb-test-copy').remove();
        window.legnagyobbTestFocus.focus();
      });
      await backend.type('Control+v');
    },
    // The file that Mentés downloads: its name and bytes.
    saved() { return backend.save(() => this.click('Mentés')); },
    clipboard: backend.clipboard,
    async close() {
      await backend.close();
      rmSync(scratch, { recursive: true, force: true });
    },
  };
  try {
    await driver.waitForRun();
  } catch (error) {
    await driver.close();
    throw error;
  }
  return driver;
}
