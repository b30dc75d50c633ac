// A static server for the web build, on 127.0.0.1 only: GET and HEAD of files under one
// folder, the gzip twin of a file sent as it is when the browser takes gzip (as a server
// with gzip_static would), and optionally a slowed data file so the loader can be seen.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { Transform } from 'node:stream';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.ttc': 'font/collection',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.json': 'application/json',
};

/// Passes the bytes on at most `bytesPerSecond`.
function throttle(bytesPerSecond) {
  const started = Date.now();
  let sent = 0;
  return new Transform({
    transform(chunk, _encoding, done) {
      sent += chunk.length;
      const due = started + (sent / bytesPerSecond) * 1000;
      setTimeout(() => done(null, chunk), Math.max(0, due - Date.now()));
    },
  });
}

/// Starts serving `root`; resolves to { url, close, requests } once listening.
export async function serve(root, { slowDataBytesPerSecond = 0 } = {}) {
  const top = path.resolve(root);
  const requests = [];
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(top, '.' + name);
    const record = { path: url.pathname, status: 200, encoding: 'identity' };
    requests.push(record);
    if ((request.method !== 'GET' && request.method !== 'HEAD') || !file.startsWith(top + path.sep)) {
      record.status = 404;
      response.writeHead(404).end();
      return;
    }
    let sendFile = file;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    const acceptsGzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    try {
      if (acceptsGzip && (await fs.stat(file + '.gz')).isFile()) {
        sendFile = file + '.gz';
        headers['Content-Encoding'] = 'gzip';
        record.encoding = 'gzip';
      }
    } catch {
      // no compressed twin: the file as it is
    }
    let stat;
    try {
      stat = await fs.stat(sendFile);
      if (!stat.isFile()) throw new Error('not a file');
    } catch {
      record.status = 404;
      response.writeHead(404).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    record.bytes = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') return response.end();
    let stream = createReadStream(sendFile);
    if (slowDataBytesPerSecond > 0 && file.endsWith('.data'))
      stream = stream.pipe(throttle(slowDataBytesPerSecond));
    stream.pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
