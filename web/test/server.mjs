// A small web server for the site's tests, set up as README.md tells a
// school to set up its own: 127.0.0.1 only (a secure context, as https
// is), each file with its MIME type, and README.md's Content-Security-
// Policy, read from there. It lets browsers keep what it serves for an
// hour, as many servers do, so that a new version must get past the
// browser's HTTP cache. Text goes compressed, Brotli or gzip, as the
// browser asks in Accept-Encoding, as README.md tells a school's server
// to send it.
//   node server.mjs FOLDER     prints the port it listens on, then serves,
//                              printing the path of each request it hears
// The tests stop it by its process id.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
const policy = readme.match(/^Content-Security-Policy: (.+)$/m)[1];
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

const folder = process.argv[2];
const server = createServer(async (request, response) => {
  console.log(new URL(request.url, 'http://127.0.0.1').pathname);
  let path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
  if (path.endsWith('/'))
    path += 'index.html';
  const type = types[extname(path)];
  try {
    if (!type || path.includes('..'))
      throw new Error('not a file of the site');
    let body = await readFile(join(folder, path));
    const headers = { 'Content-Type': type, 'Content-Security-Policy': policy,
                      'Cache-Control': 'max-age=3600' };
    if (!type.startsWith('image/')) {
      const accepted = String(request.headers['accept-encoding'] || '').split(/\s*,\s*/)
        .map((coding) => coding.split(';')[0]);
      const coding = accepted.includes('br') ? 'br' : accepted.includes('gzip') ? 'gzip' : null;
      headers['Vary'] = 'Accept-Encoding';
      if (coding) {
        // Apache's mod_brotli and mod_deflate compress at these levels.
        body = coding === 'br' ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 5 } })
                               : gzipSync(body, { level: 6 });
        headers['Content-Encoding'] = coding;
      }
    }
    response.writeHead(200, headers);
    response.end(body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
  }
});
server.listen(0, '127.0.0.1', () => console.log(server.address().port));
