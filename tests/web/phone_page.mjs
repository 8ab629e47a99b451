// The page as the browser tests and the page benchmark see it: served from its folder on a loopback
// port of its own, in Debian's chromium on software GL, in a context of a phone held sideways
// (640x360, touch, pixel ratio 2).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { execFileSync } from 'node:child_process';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// Serves webDir; resolves to the server and the page's address. `onMissing` hears each request for
// a file that is not there.
export async function servePage(webDir, onMissing = () => {}) {
  const server = createServer(async (req, res) => {
    // The page names no icon file; browsers ask for one anyway.
    if (req.url === '/favicon.ico') return res.writeHead(204).end();
    // A page of the same origin without the game, to reach its storage while no game runs.
    if (req.url === '/blank.html') return res.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html>');
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^\/+/, '');
    try {
      const body = await readFile(join(webDir, path || 'index.html'));
      res.writeHead(200, { 'Content-Type': types[extname(path || 'index.html')] || 'application/octet-stream' });
      res.end(body);
    } catch {
      onMissing(req.url);
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { server, url: `http://127.0.0.1:${server.address().port}/index.html` };
}

// Debian's chromium (or $CHROMIUM) headless on SwiftShader, through playwright-core's `chromium`.
export function launchChromium(chromium) {
  const executablePath = process.env.CHROMIUM ||
    execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  return chromium.launch({
    executablePath,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
  });
}

export function phoneContext(browser) {
  return browser.newContext({ viewport: { width: 640, height: 360 }, deviceScaleFactor: 2,
                              hasTouch: true, isMobile: true });
}
