// Starts Debian's Chromium (or the one named by CHROMIUM) headless, for the
// browser test and the icon tool, kept from reaching out to the network on
// its own (a closed machine refuses it, slowly).
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('Chromium is not installed (scripts/install-deps.sh --web)');
}

export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: [
      '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-quic', '--no-first-run', '--disable-default-apps',
      // As in a browser used by a person, sound waits for the first touch (headless
      // Chromium otherwise lets it start at once); it plays into the void.
      '--autoplay-policy=document-user-activation-required', '--mute-audio',
    ],
  });
}
