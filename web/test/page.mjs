// Drives the page in headless Chromium as a person would: opens it from
// file://, types into its line as a keyboard does (keys, or the text events
// of a phone's keyboard), and reads back its screen, its status line and
// what it says to a screen reader. Playwright drives the system's own
// Chromium (LEGNAGYOBB_CHROMIUM), never a browser of its own.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import { existsSync, readFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';

// The Chromium that LEGNAGYOBB_CHROMIUM names, or the first on PATH.
function chromiumPath() {
  if (process.env.LEGNAGYOBB_CHROMIUM)
    return process.env.LEGNAGYOBB_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter))
    if (existsSync(join(dir, 'chromium')))
      return join(dir, 'chromium');
  throw new Error('no chromium on PATH; LEGNAGYOBB_CHROMIUM may name one');
}

// The devices the page is tried on, as Playwright's context options.
export const devices = {
  desktop: { viewport: { width: 1280, height: 800 } },
  chromebook: { viewport: { width: 1366, height: 768 } },
  tablet: { viewport: { width: 820, height: 1180 }, hasTouch: true, isMobile: true },
  phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 },
  narrow: { viewport: { width: 320, height: 640 }, hasTouch: true, isMobile: true },
};

// Opens the page on a device (desktop unless told); `args` are Chromium's
// further switches.
export async function openPage(pagePath, { device = 'desktop', colorScheme = 'light', args = [] } = {}) {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    // Chromium's own calls home, which this machine's closed network
    // refuses; none of them is the page's.
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--no-first-run', '--disable-sync', ...args],
  });
  const context = await browser.newContext({ ...devices[device], colorScheme, acceptDownloads: true });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const url = pathToFileURL(pagePath).href;
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  const driver = {
    page,
    cdp,
    url,
    requests,
    errors,
    // Types each key: text as it is, or a name such as 'Enter' or 'Control+D'.
    async type(...keys) {
      for (const key of keys) {
        if (/^([A-Z][a-z]+\+)?[A-Z][A-Za-z]*[0-9]*$/.test(key) && key.length > 1)
          await page.keyboard.press(key);
        else
          await page.keyboard.type(key);
      }
    },
    // The screen's text as it shows, line by line, blank lines at the end
    // left out.
    async lines() {
      const lines = (await page.evaluate(() => document.getElementById('screen').innerText)).split('\n');
      while (lines.length > 0 && lines[lines.length - 1] === '')
        lines.pop();
      return lines;
    },
    // Waits until the screen shows `text`, or the time runs out.
    async waitForText(text, timeout = 30000) {
      try {
        await page.waitForFunction((wanted) => document.getElementById('screen').innerText.includes(wanted),
                                   text, { timeout, polling: 20 });
        return true;
      } catch {
        return false;
      }
    },
    // The exit status that the page reports once the run has ended.
    async exitStatus(timeout = 30000) {
      const handle = await page.waitForFunction(
        () => document.getElementById('status').dataset.exitStatus, null, { timeout });
      return Number(await handle.jsonValue());
    },
    async state() { return page.getAttribute('#status', 'data-state'); },
    async waitForState(state, timeout = 30000) {
      await page.waitForFunction((wanted) => document.getElementById('status').dataset.state === wanted,
                                 state, { timeout });
    },
    async status() { return page.textContent('#status'); },
    // What the page last gave a screen reader to say.
    async said() { return page.textContent('[aria-live]:not(#status)'); },
    async click(name) { await page.getByRole('button', { name, exact: true }).click(); },
    // Waits until a run has started and asks for n, as its screen reader
    // announcement says.
    async waitForRun() {
      await this.waitForState('running');
      await page.waitForFunction(() => document.querySelector('[aria-live]:not(#status)').textContent === 'n= ?');
    },
    // The file that Mentés downloads, as bytes.
    async saved() {
      const [download] = await Promise.all([page.waitForEvent('download'), this.click('Mentés')]);
      return readFileSync(await download.path());
    },
    async clipboard() { return page.evaluate(() => navigator.clipboard.readText()); },
    async close() { await browser.close(); },
  };
  await driver.waitForRun();
  return driver;
}
