// Serves a folder on localhost for the browser build: the right content types
// (the browser compiles wasm while it downloads only when it is served as
// application/wasm), gzip where the browser takes it, and no caching by the
// browser itself, so a new build shows on a reload (the service worker keeps
// the copy for offline play).
//
//   node web/serve.mjs FOLDER [PORT] [HOST]   (PORT 0 picks a free one; HOST
//                                             127.0.0.1 unless given)
// Prints "serving http://HOST:PORT/" once it listens; on every address
// (0.0.0.0 or ::) it names the machine's own addresses, the ones a phone on
// the same network opens.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
};

export function serve(root, port = 0, host = '127.0.0.1') {
  root = path.resolve(root);
  const gzipped = new Map();  // path -> {mtimeMs, body}
  const server = http.createServer((req, res) => {
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
    } catch {
      res.writeHead(400).end();
      return;
    }
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      };
      const body = fs.readFileSync(file);
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        let g = gzipped.get(file);
        if (!g || g.mtimeMs !== st.mtimeMs) {
          g = {mtimeMs: st.mtimeMs, body: zlib.gzipSync(body, {level: 9})};
          gzipped.set(file, g);
        }
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = g.body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : g.body);
      } else {
        headers['Content-Length'] = body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : body);
      }
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port, host = '127.0.0.1'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT] [HOST]');
    process.exit(2);
  }
  let server;
  try {
    server = await serve(folder, Number(port || 8080), host);
  } catch (e) {
    console.error(`cannot serve on ${host} port ${port || 8080}: ${e.message}`);
    process.exit(1);
  }
  const at = server.address().port;
  const url = (a) => `http://${a.includes(':') ? `[${a}]` : a}:${at}/`;
  let hosts = [host];
  if (host === '0.0.0.0' || host === '::') {
    hosts = Object.values(os.networkInterfaces()).flat()
        .filter((i) => !i.internal && i.family === 'IPv4')
        .map((i) => i.address);
    hosts.unshift('127.0.0.1');
  }
  for (const h of hosts) console.log(`serving ${url(h)}`);
}
