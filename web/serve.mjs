// Serves the web build (build/web) as a static host should: sirv (npm,
// pinned in package-lock.json) sends each file's Brotli or gzip twin with
// its Content-Encoding when the browser takes it, the right MIME types
// (application/wasm lets the browser compile while it downloads, the
// manifest goes out as application/manifest+json) and ETags; the cache
// headers are set here. scripts/play --web runs it, and the browser test
// measures through it.
//
//   node web/serve.mjs [DIR] [PORT]    DIR defaults to build/web, PORT to 8080
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import sirv from 'sirv';

// The file names carry no version: every file is revalidated (a 304 costs a
// few hundred bytes), and the service worker answers the page from its own
// cache anyway. The icons may stay a day.
function cacheHeaders(res, pathname) {
  res.setHeader('Cache-Control', pathname.startsWith('/icons/') ? 'public, max-age=86400' : 'no-cache');
  // The worker may control the whole folder it sits in.
  if (pathname === '/sw.js') res.setHeader('Service-Worker-Allowed', '/');
  res.setHeader('X-Content-Type-Options', 'nosniff');
}

// Serves `root` on 127.0.0.1 (only this machine can reach it) at `port`
// (0: a free one); resolves to { url, close, bytesSent }, the last counting
// every byte written to the browser so far, headers included.
export function serve(root, port = 0) {
  const files = sirv(path.resolve(root), { brotli: true, gzip: true, etag: true, setHeaders: cacheHeaders });
  const server = http.createServer((req, res) => files(req, res));
  const open = new Set();
  let closedBytes = 0;
  server.on('connection', (socket) => {
    open.add(socket);
    socket.on('close', () => {
      open.delete(socket);
      closedBytes += socket.bytesWritten;
    });
  });
  const bytesSent = () => [...open].reduce((sum, s) => sum + s.bytesWritten, closedBytes);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        bytesSent,
        close: () =>
          new Promise((done) => {
            server.closeAllConnections();
            server.close(done);
          }),
      });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8080);
  serve(root, port).then(
    (s) => console.log(`serve: ${path.resolve(root)} on ${s.url} (Ctrl+C stops it)`),
    (e) => {
      console.error(`serve: cannot listen on port ${port}: ${e.message}`);
      process.exit(1);
    },
  );
}
