// Drives the page as a blind pupil meets it: Chromium or Firefox with its
// accessibility on, under a screen of its own (Xvfb), with the Orca screen
// reader speaking through speech-dispatcher and espeak-ng's Hungarian
// voice, keys pressed on the X server by xdotool. What Orca said comes from
// its debug file, each "SPEECH OUTPUT"; what espeak-ng was given from
// speech-dispatcher's log.
//
// Everything runs in a PID namespace of its own (see inOwnNamespace), with
// its own session D-Bus, accessibility bus and home, so that runs side by
// side never meet: Orca will not start beside another Orca of the user,
// and every process that a run started ends with it.
import { chromium, firefox } from 'playwright-core';
import { spawn, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, writeFileSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Starts this script again as PID 1 of a new PID namespace, with /proc of
// its own, unless it is that already; returns false in the caller, which
// then only waits for the child's status. A user that is not root, or root
// where the system refuses it that (as in some containers), gets a user
// namespace too, in which it is root.
export function inOwnNamespace() {
  if (process.pid === 1)
    return true;
  const namespaces = ['--pid', '--mount', '--fork', '--mount-proc'];
  const ways = process.getuid() === 0 ? [[], ['--user', '--map-root-user']] : [['--user', '--map-root-user']];
  const user = ways.find((way) => spawnSync('unshare', [...way, ...namespaces, 'true']).status === 0);
  if (!user)
    throw new Error('unshare can make no PID namespace here: it needs root, or user namespaces');
  const child = spawnSync('unshare', [...user, ...namespaces, '--kill-child',
                                      process.execPath, ...process.argv.slice(1)], { stdio: 'inherit' });
  if (child.error)
    throw new Error(`unshare: ${child.error.message}`);
  process.exitCode = child.status ?? 1;
  return false;
}

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter))
    if (existsSync(join(dir, name)))
      return join(dir, name);
  throw new Error(`no ${name} on PATH`);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Orca writes its debug file in blocks; it runs under this wrapper, which
// opens that file line-buffered, so that each line is there to read as
// soon as Orca has said it.
const orcaWrapper = `
import builtins, runpy, sys
debug_file = sys.argv[sys.argv.index('--debug-file') + 1]
plain_open = builtins.open
def line_buffered(file, mode='r', buffering=-1, *rest, **named):
    if file == debug_file and 'w' in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *rest, **named)
builtins.open = line_buffered
sys.argv[0] = sys.argv.pop(1)
runpy.run_path(sys.argv[0], run_name='__main__')
`;

// speech-dispatcher with espeak-ng alone, logging what it hands to it
// (level 5); its symbols as speech-dispatcher's own configuration has them.
const speechdConf = (logDir) => `LogLevel 5
LogDir "${logDir}"
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "hu"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
`;

// The session bus of a run starts only the services that it needs: the
// accessibility bus, and dconf, where Orca keeps its settings. Whatever
// else a desktop installs stays off: the document portal, for one, mounts
// a FUSE file system in the runtime folder, which its removal then finds
// busy.
const sessionServices = ['org.a11y.Bus', 'ca.desrt.dconf'];
const sessionBusConf = (listenDir, serviceDir) => `<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=${listenDir}</listen>
  <auth>EXTERNAL</auth>
  <servicedir>${serviceDir}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

// Copies the service files of `names` from where a session bus looks for
// them into `serviceDir`; those not installed are left out, but for the
// accessibility bus, without which Orca hears nothing.
function copySessionServices(names, serviceDir) {
  const dataDirs = (process.env.XDG_DATA_DIRS || '/usr/local/share:/usr/share').split(':');
  const from = [...dataDirs, '/usr/share'].map((dir) => join(dir, 'dbus-1', 'services'));
  mkdirSync(serviceDir, { recursive: true });
  for (const name of names) {
    const file = from.map((dir) => join(dir, `${name}.service`)).find(existsSync);
    if (file)
      copyFileSync(file, join(serviceDir, `${name}.service`));
    else if (name === 'org.a11y.Bus')
      throw new Error(`no D-Bus service file ${name}.service (package at-spi2-core) in ${from.join(', ')}`);
  }
}

// Ends every process of the run's PID namespace but this one, which is its
// PID 1, and waits until none is left but zombies, which hold nothing.
// Outside such a namespace only the processes in `started` are ended.
async function endEveryProcess(started) {
  const others = () => readdirSync('/proc').filter((pid) => /^\d+$/.test(pid) && pid !== '1')
    .filter((pid) => !/^\S+ \(.*\) Z /s.test(readText(`/proc/${pid}/stat`)));
  const signal = (name) => {
    if (process.pid === 1)
      try { process.kill(-1, name); } catch { /* none left */ }
    else
      for (const child of started)
        child.kill(name);
  };
  signal('SIGTERM');
  if (process.pid !== 1)
    return;
  if (!await waitFor(() => others().length === 0, 5000)) {
    signal('SIGKILL');
    await waitFor(() => others().length === 0, 5000);
  }
}

// Detaches every file system mounted under `dir` in this mount namespace,
// deepest first: a FUSE mount whose daemon has ended stays until then.
function unmountUnder(dir) {
  const points = readText('/proc/self/mountinfo').split('\n')
    .map((line) => line.split(' ')[4]).filter((point) => point?.startsWith(`${dir}/`))
    .map((point) => point.replace(/\\(\d{3})/g, (_, octal) => String.fromCharCode(parseInt(octal, 8))));
  for (const point of points.sort().reverse())
    if (spawnSync('umount', ['-l', point]).status !== 0)
      spawnSync('fusermount3', ['-u', '-z', point]);
}

// Each "SPEECH OUTPUT" of Orca's debug file, in order: the text between
// quotes before the voice's settings, which end their line. An entry
// starts with its time and may span lines, as what Orca says may hold line
// ends; untimed lines of another entry may follow it, as a key's dump.
function speechOutputs(debugText) {
  return debugText.split(/^\d\d:\d\d:\d\d\.\d+ - /m)
    .map((entry) => /^SPEECH OUTPUT: '([^]*?)' ?\{[^{}\n]*\}[ \t]*(?:\n|$)/.exec(entry))
    .filter((found) => found)
    .map((found) => found[1]);
}

// Each text that speech-dispatcher handed to espeak-ng, its SSML marks
// left out.
function givenToVoice(logText) {
  const texts = [];
  for (const found of logText.matchAll(/Incoming text: \|([^|]*)\|/g))
    texts.push(found[1].replace(/<[^>]*>/g, '').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
      .replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&'));
  return texts;
}

// How espeak-ng's Hungarian voice reads a text, in IPA with its stress
// marks left out.
export function voiceReads(text) {
  const read = spawnSync('espeak-ng', ['-v', 'hu', '-q', '--ipa', text], { encoding: 'utf8' });
  if (read.status !== 0)
    throw new Error(`espeak-ng: ${read.stderr || read.error}`);
  return read.stdout.replace(/[ˈˌ]/g, '').replace(/\s+/g, ' ').trim();
}

// Opens the page in `engine`, 'chromium' or 'firefox', with Orca running.
// `clock` fixes the page's calendar clock at that many seconds since 1970,
// so that the lists are known. Orca starts first, as on a pupil's desktop,
// then the browser's one window, which has the keyboard before the page
// loads: each change of the active window makes Orca drop what a live
// region was about to say.
export async function openWithOrca(engine, pagePath, { clock, width = 1024, height = 768 } = {}) {
  const home = mkdtempSync(join(tmpdir(), 'legnagyobb-orca-'));
  const runtime = join(home, 'run');
  const logDir = join(home, 'speechd');
  mkdirSync(runtime, { mode: 0o700 });
  mkdirSync(logDir);
  mkdirSync(join(home, '.config', 'speech-dispatcher'), { recursive: true });
  writeFileSync(join(home, '.config', 'speech-dispatcher', 'speechd.conf'), speechdConf(logDir));
  // Sound goes nowhere: ALSA's null device.
  writeFileSync(join(home, '.asoundrc'), 'pcm.!default { type null }\n');
  writeFileSync(join(home, 'orca-wrapper.py'), orcaWrapper);
  const debugFile = join(home, 'orca.log');
  Object.assign(process.env, {
    HOME: home, XDG_RUNTIME_DIR: runtime, XDG_CONFIG_HOME: join(home, '.config'),
    XDG_DATA_HOME: join(home, '.local', 'share'), LANG: 'hu_HU.UTF-8', LC_ALL: 'hu_HU.UTF-8',
  });
  delete process.env.LANGUAGE;
  const started = [];
  const startProcess = (command, args, output, errors = 'ignore') => {
    const child = spawn(command, args, { stdio: ['ignore', output ?? 'ignore', errors] });
    child.on('error', () => {});
    started.push(child);
    return child;
  };

  // Everything that it started ends, and its folder goes, when it closes
  // or fails to open.
  let browser = null;
  let page = null;
  const stop = async () => {
    await browser?.close().catch(() => {});
    await endEveryProcess(started.reverse());
    unmountUnder(home);
    rmSync(home, { recursive: true, force: true, maxRetries: 5 });
  };
  try {
    const xvfb = startProcess('Xvfb', ['-displayfd', '1', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], 'pipe');
    const display = await firstLine(xvfb.stdout, 'Xvfb gave no display');
    process.env.DISPLAY = `:${display}`;
    copySessionServices(sessionServices, join(home, 'dbus-services'));
    writeFileSync(join(home, 'session-bus.conf'), sessionBusConf(runtime, join(home, 'dbus-services')));
    const bus = startProcess('dbus-daemon', [`--config-file=${join(home, 'session-bus.conf')}`, '--nofork',
                                             '--print-address=1'], 'pipe');
    process.env.DBUS_SESSION_BUS_ADDRESS = await firstLine(bus.stdout, 'dbus-daemon gave no address');

    // Orca's own interpreter, as its first line names it.
    const orca = onPath('orca');
    const python = readFileSync(orca, 'utf8').split('\n')[0].replace(/^#!\s*/, '').split(' ')[0];
    const orcaErrors = join(home, 'orca.err');
    startProcess(python, [join(home, 'orca-wrapper.py'), orca, '--debug-file', debugFile], 'ignore', openSync(orcaErrors, 'w'));
    if (!await waitFor(() => speechOutputs(readText(debugFile)).length > 0, 20000))
      throw new Error(`Orca said nothing at its start: ${readText(orcaErrors)}`);

    if (engine === 'chromium') {
      browser = await chromium.launch({
        executablePath: process.env.LEGNAGYOBB_CHROMIUM || onPath('chromium'),
        headless: false,
        args: ['--force-renderer-accessibility', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--no-first-run', '--disable-sync', `--window-size=${width},${height}`],
      });
      page = await (await browser.newContext({ viewport: null })).newPage();
    } else {
      browser = await firefox.launchPersistentContext(join(home, 'firefox'), {
        channel: 'moz-firefox',
        executablePath: process.env.LEGNAGYOBB_FIREFOX || onPath('firefox-esr'),
        headless: false,
        viewport: null,
        // Its accessibility comes on by itself, as the accessibility bus
        // tells it that a screen reader runs; it closes by its fast
        // shutdown.
        firefoxUserPrefs: { 'toolkit.shutdown.fastShutdownStage': 3 },
      });
      page = browser.pages()[0] || await browser.newPage();
    }
    // Keys go to the window that has the X server's focus.
    const focused = spawnSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', engine,
                                           'windowfocus', '--sync', '%@'], { encoding: 'utf8', timeout: 10000 });
    if (focused.status !== 0)
      throw new Error(`xdotool found no ${engine} window: ${focused.stderr}`);
    if (clock !== undefined)
      await page.clock.setFixedTime(clock * 1000);
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForFunction(() => document.getElementById('status').dataset.state === 'running');
  } catch (error) {
    await stop();
    throw error;
  }

  const speechdLog = join(logDir, 'speech-dispatcher.log');
  let heardBefore = 0;
  return {
    page,
    // Presses keys as X key names ('Return', 'shift+Tab', 'Up'), or types
    // text, one key after another as a person does.
    async press(...keys) {
      run('xdotool', ['key', '--delay', '80', ...keys]);
    },
    async type(text) {
      run('xdotool', ['type', '--delay', '80', text]);
    },
    // What Orca said, from the start.
    said() { return speechOutputs(readText(debugFile)); },
    // What Orca said since the last call of heardSince, once `until` is
    // among it or the time has run out (then as it is), and `settle` ms
    // more, in which a second announcement of the same would come.
    async heardSince(until, { timeout = 15000, settle = 500 } = {}) {
      const from = heardBefore;
      const newer = () => this.said().slice(from);
      await waitFor(() => newer().some((text) => until.test(text)), timeout);
      await sleep(settle);
      const heard = newer();
      heardBefore += heard.length;
      return heard;
    },
    // The texts that speech-dispatcher handed to espeak-ng, from the start.
    givenToVoice() { return givenToVoice(readText(speechdLog)); },
    close: stop,
  };
}

function run(command, args) {
  const done = spawnSync(command, args, { encoding: 'utf8', timeout: 20000 });
  if (done.status !== 0)
    throw new Error(`${command} ${args.join(' ')}: ${done.stderr || done.error}`);
}

function readText(file) { return existsSync(file) ? readFileSync(file, 'utf8') : ''; }

async function waitFor(check, timeout) {
  for (const until = Date.now() + timeout; Date.now() < until; await sleep(50))
    if (check())
      return true;
  return false;
}

function firstLine(stream, failure) {
  return new Promise((resolve, reject) => {
    let text = '';
    stream.on('data', (data) => {
      text += data;
      if (text.includes('\n'))
        resolve(text.split('\n')[0].trim());
    });
    stream.on('end', () => reject(new Error(failure)));
  });
}
