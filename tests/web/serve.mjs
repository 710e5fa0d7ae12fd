// The page's folder served on localhost by the project's own server (scripts/web_server.py, as
// `./play --web` serves it: packed, with cache headers), on a port the system picks: resolves to
// { server, url } once it listens.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../../scripts/web_server.py', import.meta.url));

// With `sent`, it is called with the bytes of each file the server sends whole.
export function serve(dir, port = 0, sent = null) {
  return new Promise((resolve, reject) => {
    const env = sent ? { ...process.env, WD_SERVER_COUNT: '1' } : process.env;
    const server = spawn('python3', ['-u', script, dir, String(port)], { stdio: ['ignore', 'pipe', 'inherit'], env });
    server.stdout.on('data', (d) => {
      for (const line of String(d).split('\n')) {
        const m = /127\.0\.0\.1:(\d+)\//.exec(line);
        if (m) resolve({ server, url: 'http://127.0.0.1:' + m[1] + '/' });
        const s = /^sent (\S+) (\d+)$/.exec(line);
        if (s && sent) sent(s[1], Number(s[2]));
      }
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}
