// A small web server for the site's tests, as a school's server should be
// set up: https or the computer itself (here 127.0.0.1 only), each file
// with its MIME type, and the Content-Security-Policy that README.md gives.
//   node server.mjs FOLDER     prints the port it listens on, then serves
// A file of another kind is not served. The tests stop the server by its
// process id.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

export const policy = "default-src 'self'; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; " +
  "style-src 'self' 'unsafe-inline'; connect-src 'self' data:";
export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split('/').pop())) {
  const folder = process.argv[2];
  const server = createServer(async (request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    if (path.endsWith('/'))
      path += 'index.html';
    const type = types[extname(path)];
    try {
      if (!type || path.includes('..'))
        throw new Error('not a file of the site');
      const body = await readFile(join(folder, path));
      response.writeHead(200, { 'Content-Type': type, 'Content-Security-Policy': policy });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  server.listen(0, '127.0.0.1', () => console.log(server.address().port));
}
