// Drives the page in headless Chromium as a person would: opens it from
// file://, types keys into its terminal, and reads back the terminal's
// screen and the page's status line. Playwright drives the system's own
// Chromium (LEGNAGYOBB_CHROMIUM), never a browser of its own.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import { existsSync } from 'node:fs';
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

export async function openPage(pagePath) {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    // Chromium's own calls home, which this machine's closed network
    // refuses; none of them is the page's.
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--no-first-run', '--disable-sync'],
  });
  const page = await browser.newPage();
  const url = pathToFileURL(pagePath).href;
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('status').textContent === 'A program fut.');
  return {
    url,
    requests,
    errors,
    // Types each key: text as it is, or a name such as 'Enter' or 'Control+D'.
    async type(...keys) {
      for (const key of keys) {
        if (/^[A-Z][a-z]+(\+[A-Z])?$/.test(key) && key.length > 1)
          await page.keyboard.press(key);
        else
          await page.keyboard.type(key);
      }
    },
    // The terminal's lines as the screen shows them, a wrapped line joined
    // to the one it continues, blank lines at the end left out.
    async lines() {
      return page.evaluate(() => {
        const buffer = window.legnagyobbTerminal.buffer.active;
        const lines = [];
        for (let y = 0; y < buffer.length; y++) {
          const line = buffer.getLine(y);
          const text = line.translateToString(true);
          if (line.isWrapped && lines.length > 0)
            lines[lines.length - 1] += text;
          else
            lines.push(text);
        }
        while (lines.length > 0 && lines[lines.length - 1] === '')
          lines.pop();
        return lines;
      });
    },
    // Waits until the screen shows `text`, or the time runs out.
    async waitForText(text, timeout = 30000) {
      const end = Date.now() + timeout;
      while (Date.now() < end) {
        if ((await this.lines()).some((line) => line.includes(text)))
          return true;
        await page.waitForTimeout(20);
      }
      return false;
    },
    // The exit status that the page reports once the run has ended.
    async exitStatus(timeout = 30000) {
      const handle = await page.waitForFunction(
        () => document.getElementById('status').dataset.exitStatus, null, { timeout });
      return Number(await handle.jsonValue());
    },
    async status() { return page.textContent('#status'); },
    async clickAgain() { await page.click('#again'); },
    async waitForRun() {
      await page.waitForFunction(() => document.getElementById('status').textContent === 'A program fut.');
    },
    async close() { await browser.close(); },
  };
}
