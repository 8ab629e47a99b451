// Loads the page ROUNDS times in Debian's chromium (software GL, a phone-sized touch viewport, a
// fresh profile each time) from a loopback server and prints the time from navigation to the first
// drawn frame of the title, as the page records it (window.vardenhallFirstFrameMs).
//   node first_frame.mjs REPO_ROOT ROUNDS
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [root, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const { chromium } = await import(pathToFileURL(join(root, 'tests/web/node_modules/playwright-core/index.mjs')));
const { launchChromium, phoneContext, servePage } = await import(pathToFileURL(join(root, 'tests/web/phone_page.mjs')));
const { server, url } = await servePage(join(root, 'build/web'));
const browser = await launchChromium(chromium);
const times = [];
for (let i = 0; i < rounds; i++) {
  const context = await phoneContext(browser);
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
