// The page's folder served on localhost by the project's own server (scripts/web_server.py, as
// `./play --web` serves it: packed, with cache headers), on a port the system picks: resolves to
// { server, url } once it listens.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../../scripts/web_server.py', import.meta.url));

export function serve(dir, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', script, dir, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve({ server, url: 'http://127.0.0.1:' + m[1] + '/' });
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}
