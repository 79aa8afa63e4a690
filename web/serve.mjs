// Serves a folder on localhost for the browser build: the right content types
// (the browser compiles wasm while it downloads only when it is served as
// application/wasm), gzip where the browser takes it, and every file checked
// with the server before the browser's own cache may answer ("no-cache", with
// a validator, as any static server sends one): a new build shows on a
// reload, and a file the browser already has costs a "not modified" answer
// with no body (the service worker keeps the copy for offline play).
//
//   node web/serve.mjs FOLDER [PORT] [HOST]   (PORT 0 picks a free one; HOST
//                                             127.0.0.1 unless given)
// Prints "serving http://HOST:PORT/" once it listens; on every address
// (0.0.0.0 or ::) it names the machine's own addresses, the ones a phone on
// the same network opens.
//
// server.sent counts what went out: every answer's path, status and body
// bytes, and the bytes on the wire, headers included.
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
  const sent = { answers: [], wire: 0 };
  const wire = new WeakMap();  // socket -> its bytes counted so far
  const count = (req, res, status, body) => {
    res.once('finish', () => {
      const socket = req.socket, before = wire.get(socket) || 0;
      wire.set(socket, socket.bytesWritten);
      sent.wire += socket.bytesWritten - before;
      sent.answers.push({ path: req.url, status, body });
      if (sent.answers.length > 10000) sent.answers.shift();  // a server left running keeps the newest
    });
  };
  const server = http.createServer((req, res) => {
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
    } catch {
      count(req, res, 400, 0);
      res.writeHead(400).end();
      return;
    }
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    if (file !== root && !file.startsWith(root + path.sep)) {
      count(req, res, 403, 0);
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        count(req, res, 404, 9);
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Last-Modified': st.mtime.toUTCString(),
        // The file's size and time, and the encoding it goes out in.
        'ETag': `W/"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}${gzip ? '-gz' : ''}"`,
        'Vary': 'Accept-Encoding',
      };
      const tags = (req.headers['if-none-match'] || '').split(',').map((t) => t.trim());
      if (tags.includes(headers.ETag)) {
        count(req, res, 304, 0);
        res.writeHead(304, headers).end();
        return;
      }
      let body = fs.readFileSync(file);
      if (gzip) {
        let g = gzipped.get(file);
        if (!g || g.mtimeMs !== st.mtimeMs) {
          g = {mtimeMs: st.mtimeMs, body: zlib.gzipSync(body, {level: 9})};
          gzipped.set(file, g);
        }
        headers['Content-Encoding'] = 'gzip';
        body = g.body;
      }
      headers['Content-Length'] = body.length;
      const head = req.method === 'HEAD';
      count(req, res, 200, head ? 0 : body.length);
      res.writeHead(200, headers);
      res.end(head ? undefined : body);
    });
  });
  server.sent = sent;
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
