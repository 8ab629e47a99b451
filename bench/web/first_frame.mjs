// Loads the page ROUNDS times in Debian's chromium (software GL, a phone-sized touch viewport, a
// fresh profile each time) from a loopback server and prints the time from navigation to the first
// drawn frame of the title, as the page records it (window.vardenhallFirstFrameMs).
//   node first_frame.mjs REPO_ROOT ROUNDS
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';

const [root, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const { chromium } = await import(pathToFileURL(join(root, 'tests/web/node_modules/playwright-core/index.mjs')));
const web = join(root, 'build/web');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer(async (req, res) => {
  if (req.url === '/favicon.ico') return res.writeHead(204).end();
  const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^\/+/, '');
  try {
    const body = await readFile(join(web, path || 'index.html'));
    res.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const executablePath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath,
  args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const times = [];
for (let i = 0; i < rounds; i++) {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 }, deviceScaleFactor: 2,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.vardenhallFirstFrameMs !== undefined, null, { timeout: 60000 });
  times.push(await page.evaluate(() => window.vardenhallFirstFrameMs));
  await context.close();
}
await browser.close();
server.close();
times.sort((a, b) => a - b);
console.log(`  ${times.map((t) => t.toFixed(0)).join(', ')} ms; median ${times[Math.floor(times.length / 2)].toFixed(0)} ms (goal <= 500 ms)`);
