// The page as a school's web site serves it: build-web/site/, copied to a
// folder of the case's own and served from 127.0.0.1 by server.mjs, in
// each engine (Chromium with a profile of its own), one case a run:
//   node site_test.mjs ENGINE CASE   (LEGNAGYOBB_SITE names the site's
//                                     folder, LEGNAGYOBB_PAGE the page it
//                                     is made of)
//   node site_test.mjs --list        each engine and case, and its seconds
// Whether a page can be installed only Chromium's own protocol tells
// (Page.getInstallabilityErrors). A worker that does not start leaves that
// check content, so the other cases use the site with the server stopped.
import { caseOfCommandLine, openPage, withErrorCollector } from './page.mjs';
import { assertForASecond, run, session } from './session.mjs';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Starts the server on the folder; resolves to it, its address and the
// paths that it has been asked for, as it prints them after its port.
async function serve(folder) {
  const server = spawn(process.execPath, [join(here, 'server.mjs'), folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = [];
  let rest = '';
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const parts = (rest + data).split('\n');
      rest = parts.pop();
      lines.push(...parts);
      if (lines.length > 0)
        resolve(lines[0]);
    });
    server.once('exit', (code) => reject(new Error(`the server ended at once, with ${code}`)));
  });
  return { server, url: `http://127.0.0.1:${port}/`, asked: () => lines.slice(1) };
}

// Stops the server by its own process id, and waits until it has gone.
async function stop(server) {
  if (server.exitCode !== null || server.signalCode !== null)
    return;
  const gone = new Promise((resolve) => server.once('exit', resolve));
  process.kill(server.pid);
  await gone;
}

// The version whose worker controls the page, and the caches it keeps.
async function worker(page) {
  await page.waitFor(() => navigator.serviceWorker.controller !== null);
  return page.evaluate(async () => ({ script: navigator.serviceWorker.controller.scriptURL, caches: await caches.keys() }));
}
// Waits until the site's only cache is the version's, as its worker
// makes it in the background.
async function kept(page, cache) {
  for (let tries = 0; tries < 300; tries++) {
    if ((await page.evaluate(() => caches.keys())).join() === cache)
      return;
    await page.pause(100);
  }
  assert.fail(`the site's caches are ${await page.evaluate(() => caches.keys())}, not ${cache} alone`);
}
const cacheOf = (folder) => readFileSync(join(folder, 'sw.js'), 'utf8').match(/'(legnagyobb-[0-9a-f]{16})'/)[1];

// The sample session, typed into the page as it is now, and the trace of
// its result below it, a row for each of Y's three places.
async function sampleSession(page) {
  const seconds = await run(page, 4, 3);
  assertForASecond((await page.lines()).join('\n'), seconds, (s) => session(4, 3, s), 'the screen');
  const result = (await page.lines()).at(-1).replace('a legnagyobb elem', '');
  const [said, rows] = await page.evaluate(() => [document.getElementById('trace-body').textContent,
                                                  document.querySelectorAll('#trace tbody tr').length]);
  assert.ok(said.includes(`az eredmény ${result}.`) && rows === 3, `the trace of the run: ${rows} rows, ${said}`);
}

const cases = [
  { name: 'Installable', only: ['chromium'],
    why: 'only Chromium\'s own protocol tells whether a page can be installed (Page.getInstallabilityErrors)',
    async run({ page }) {
      assert.deepEqual((await page.cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const manifest = await page.cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      assert.equal(JSON.parse(manifest.data).lang, 'hu');
    } },
  // The worker in control with the version's own cache, and with the
  // server stopped a reload still runs the sample session.
  { name: 'RunsOffline', async run({ page, folder, server }) {
    assert.deepEqual((await worker(page)).caches, [cacheOf(folder)]);
    await stop(server);
    await page.reload();
    await page.waitForRun();
    await sampleSession(page);
  } },
  // Offline, the page opened by an address with a query, as a link from a
  // school's page or a QR code may give it, still runs.
  { name: 'RunsOfflineFromAnAddressWithAQuery', async run({ page, folder, server, url }) {
    assert.deepEqual((await worker(page)).caches, [cacheOf(folder)]);
    await stop(server);
    await page.goto(`${url}?forras=qr`);
    await page.waitForRun();
    assert.equal(await page.evaluate(() => location.search), '?forras=qr');
    await sampleSession(page);
  } },
  // The site in a folder of the school's server: the manifest's start and
  // scope are that folder, whose address gives the page, and offline it
  // still runs there.
  { name: 'WorksFromAFolderOfTheServer', folder: 'legnagyobb', async run({ page, folder, server, url }) {
    const manifest = await page.evaluate(async () => {
      const address = document.querySelector('link[rel="manifest"]').href;
      const { start_url: start, scope } = await (await fetch(address)).json();
      return { start: new URL(start, address).href, scope: new URL(scope, address).href };
    });
    assert.deepEqual(manifest, { start: url, scope: url });
    assert.deepEqual((await worker(page)).caches, [cacheOf(folder)]);
    assert.ok((await worker(page)).script.startsWith(url), 'the worker is not the folder\'s');
    await stop(server);
    await page.goto(manifest.start);
    await page.waitForRun();
    await sampleSession(page);
  } },
  // A changed page, made into a site as the build makes one, reaches the
  // pupil on the second visit; the first still gets the version kept, and
  // the new version's cache replaces the old one.
  { name: 'NewVersionReachesThePupil', async run({ page, folder, engine }) {
    const old = cacheOf(folder);
    assert.deepEqual((await worker(page)).caches, [old]);
    const changed = join(folder, '..', 'changed.html');
    writeFileSync(changed, pageFor(engine, readFileSync(process.env.LEGNAGYOBB_PAGE, 'utf8'))
      .replace('<h1>legnagyobb</h1>', '<h1>legnagyobb, új</h1>'));
    execFileSync(process.env.LEGNAGYOBB_CMAKE || 'cmake', [`-DPAGE=${changed}`, `-DSOURCE=${join(here, '..')}`,
                 `-DSITE=${folder}`, '-P', join(here, '..', 'site.cmake')]);
    const now = cacheOf(folder);
    assert.notEqual(now, old, 'the changed page left the cache name as it was');
    await page.reload();
    await page.waitForRun();
    assert.equal(await page.evaluate(() => document.querySelector('h1').textContent), 'legnagyobb');
    await kept(page, now);
    await page.reload();
    await page.waitForRun();
    assert.equal(await page.evaluate(() => document.querySelector('h1').textContent), 'legnagyobb, új');
    await sampleSession(page);
  } },
];

// The page as the site serves it in the engine: under WebKit with the
// driver's error collector first, as WebKit's WebDriver reports no error.
const pageFor = (engine, html) => engine === 'webkit' ? withErrorCollector(html) : html;

const [engine, row] = caseOfCommandLine(cases, 'site_test');
if (!process.env.LEGNAGYOBB_SITE || !process.env.LEGNAGYOBB_PAGE) {
  console.error('site_test: LEGNAGYOBB_SITE must name the site\'s folder, LEGNAGYOBB_PAGE the page, legnagyobb.html');
  process.exit(2);
}
// The site at the server's root, or in the folder that the case names.
const scratch = mkdtempSync(join(tmpdir(), 'legnagyobb-site-'));
const root = join(scratch, 'site');
const folder = row.folder ? join(root, row.folder) : root;
cpSync(process.env.LEGNAGYOBB_SITE, folder, { recursive: true });
writeFileSync(join(folder, 'index.html'), pageFor(engine, readFileSync(join(folder, 'index.html'), 'utf8')));
const { server, url: rootUrl, asked } = await serve(root);
const url = row.folder ? `${rootUrl}${row.folder}/` : rootUrl;
let page;
try {
  page = await openPage(url, { engine, profile: join(scratch, 'profile') });
  await row.run({ page, folder, server, engine, url });
  assert.deepEqual(await page.errors(), [], 'errors in the page');
  assert.deepEqual(page.requests.filter((address) => !address.startsWith(url)), [], 'requests beyond the site');
  // The page names its icon, so the browser asks for no icon of its own;
  // the server hears it, where the browser tells it to no driver.
  assert.deepEqual(asked().filter((path) => path === '/favicon.ico'), [], 'a request for /favicon.ico');
  console.log(`${engine} ${row.name}: passed`);
} catch (error) {
  console.error(`${engine} ${row.name}: failed\n${error.stack}`);
  process.exitCode = 1;
} finally {
  await page?.close();
  await stop(server);
  rmSync(scratch, { recursive: true, force: true });
}
