// The page's folder served on localhost by a static server from the standard toolchain, on a port
// the system picks: resolves to { server, url } once it listens. Its log of requests is let go.
import { spawn } from 'node:child_process';

export function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    server.stdout.on('data', (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({ server, url: 'http://127.0.0.1:' + m[1] + '/' });
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}
