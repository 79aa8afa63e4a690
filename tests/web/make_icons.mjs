// Renders web/page/icon.svg to the PNG icons the web app manifest lists, with
// Debian's Chromium, then turns each into 256 colours with error diffusion
// (ImageMagick: scripts/install-deps.sh --picture), which no eye tells apart at an
// icon's size and which halves the download. Art tool only: the PNGs are
// committed; rerun it after tools/art/web_art.py changes the icon.
//
//   node tests/web/make_icons.mjs
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './browser.mjs';

const page_dir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'web', 'page');
const svg = fs.readFileSync(path.join(page_dir, 'icon.svg'), 'utf8');
const browser = await launchChromium();
try {
  for (const size of [192, 512]) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    await page.setContent(`<html><body style="margin:0">` +
      `<img src="data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}" width="${size}" height="${size}">` +
      `</body></html>`);
    await page.waitForFunction(() => document.images[0].complete);
    const file = path.join(page_dir, `icon-${size}.png`);
    await page.screenshot({ path: file, omitBackground: true });
    await page.close();
    execFileSync('convert', [file, '-strip', '-dither', 'FloydSteinberg', '-colors', '256',
                             '-define', 'png:compression-level=9', `PNG8:${file}`]);
    console.log(`wrote web/page/icon-${size}.png`);
  }
} finally {
  await browser.close();
}
