// The browser build in Debian's Chromium, as a phone shows it: a 360 x 740
// touch screen at device scale 2. Serves the built site on localhost and plays
// it with real touch events through the DevTools protocol.
//
//   BT_SITE=build-web/site [BT_NATIVE=build/blobtank] [BT_SHOTS=dir] node tests/web/browser_test.mjs
//
// BT_NATIVE, the desktop program, carries a game between it and the browser;
// BT_SHOTS keeps the screenshots taken on the way.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium } from './browser.mjs';
import { serve } from '../../web/serve.mjs';

const site = process.env.BT_SITE;
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('BT_SITE must name the built site (build-web/site)');
  process.exit(2);
}
const native = process.env.BT_NATIVE;
const shots = process.env.BT_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'blobtank-shots-'));
fs.mkdirSync(shots, { recursive: true });

const PHONE = { width: 360, height: 740 };
const SCALE = 2;
let LOGICAL;  // the game's logical screen, read from it once it runs

let server, browser, context, page, cdp, url;
const problems = [];  // page errors and failed requests, checked at the end

// The letterboxed picture on a CSS viewport, or on the canvas's place on it
// ({x, y, width, height}): its scale and offset (the game must be running:
// LOGICAL is its screen).
function letterbox(area) {
  const { x = 0, y = 0, width, height } = area;
  const s = Math.min(width / LOGICAL.width, height / LOGICAL.height);
  return { s, x: x + (width - LOGICAL.width * s) / 2, y: y + (height - LOGICAL.height * s) / 2 };
}
const toCss = (vp, lx, ly) => {
  const b = letterbox(vp);
  return [b.x + lx * b.s, b.y + ly * b.s];
};
const toLogical = (vp, cx, cy) => {
  const b = letterbox(vp);
  return [(cx - b.x) / b.s, (cy - b.y) / b.s];
};
// Whether the touch landed where the finger was, to within a device pixel and
// a half (SDL spreads a finger over the screen's pixels less one).
function landed(vp, s, cx, cy) {
  const [lx, ly] = toLogical(vp, cx, cy);
  const near = 1.5 / (letterbox(vp).s * SCALE);
  const [tx, ty] = [s.touch.x - s.view.cx, s.touch.y - s.view.cy];
  assert.ok(Math.abs(tx - lx) <= near && Math.abs(ty - ly) <= near,
    `touch at (${cx}, ${cy}) should land at (${lx}, ${ly}), landed at (${tx}, ${ty})`);
}

// Runs fn(arg) in the page. Not through page.evaluate: that counts as a user
// gesture and would let sound start before the first touch.
async function game(fn, arg) {
  const r = await cdp.send('Runtime.evaluate', {
    expression: `(${fn.toString()})(${arg === undefined ? '' : JSON.stringify(arg)})`,
    awaitPromise: true, returnByValue: true, userGesture: false,
  });
  if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  return r.result.value;
}
// Waits until fn(arg) is true in the page.
async function until(fn, arg, timeout = 20000, what = fn.toString()) {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      if (await game(fn, arg)) return;
    } catch (e) {
      if (Date.now() > end) throw e;  // not ready yet (a reload in progress), unless it never is
    }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 30));
  }
}
const snapshot = () => game(() => Module.blobtank.snapshot());
const frames = async (n) => {
  const start = (await snapshot()).frame;
  await until((f) => Module.blobtank.snapshot().frame >= f, start + n);
};
const started = () => until(() => window.blobtankFirstPicture > 0, undefined, 30000, 'the first picture');
const inRoom = (room) => until((r) => Module.blobtank.snapshot().room === r, room, 20000, room);

async function touch(type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 }],
  });
}
async function tap(x, y) {
  await touch('touchStart', x, y);
  await touch('touchEnd', x, y);
}
// Taps the entity where a finger would, on the current viewport.
async function tapKind(kind, index = 0) {
  const p = await game(([k, i]) => Module.blobtank.tapPoint(k, i), [kind, index]);
  assert.ok(p, `no ${kind} to tap`);
  const [x, y] = toCss(await rectOf('#canvas'), p[0], p[1]);
  await tap(x, y);
}
// Where an element of the page lies, in CSS pixels.
const rectOf = (selector) => game((q) => {
  const r = document.querySelector(q).getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
}, selector);

// Size, and whether the picture shows anything: many colours, not all dark.
async function picture(name) {
  const png = await page.screenshot({ path: path.join(shots, `${name}.png`) });
  return game(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const x = c.getContext('2d');
    x.drawImage(img, 0, 0);
    const d = x.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0, n = 0;
    for (let i = 0; i < d.length; i += 4 * 97) {
      colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | d[i + 2] >> 4);
      if (d[i] + d[i + 1] + d[i + 2] > 60) lit++;
      n++;
    }
    return { width: img.width, height: img.height, colours: colours.size, lit: lit / n };
  }, png.toString('base64'));
}

// The save files as IndexedDB holds them, as text.
const stored = () => game(async () => {
  const db = await new Promise((resolve, reject) => {
    const r = indexedDB.open('/save');
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  const out = {};
  for (const name of ['morvel.sav', 'morvel2.save', 'settings.json']) {
    const rec = await new Promise((resolve) => {
      const r = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get('/save/' + name);
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => resolve(undefined);
    });
    out[name] = rec ? { text: new TextDecoder().decode(rec.contents), time: rec.timestamp.getTime() } : null;
  }
  db.close();
  return out;
});
// Picks a save file in the page's menu, up to its confirmation.
async function choose(file) {
  await page.click('#menu-button');
  const chooser = page.waitForEvent('filechooser');
  await page.click('#load');
  await (await chooser).setFiles(file);
}
// Loads a save file that the page must refuse with a message like `reason`.
async function refused(file, reason, shot) {
  await game(() => { document.getElementById('toast').style.display = 'none'; });
  await choose(file);
  await page.click('#confirm-yes');
  await until(() => document.getElementById('toast').style.display === 'block', undefined, 5000, 'the message');
  assert.match(await page.textContent('#toast'), reason);
  if (shot) await picture(shot);
  await frames(5);
}
const storedValue = (text, key) => Number((text.match(new RegExp(`^${key}=(.*)$`, 'm')) || [])[1]);


describe('the browser build on a phone', () => {
  before(async () => {
    server = await serve(site, 0);
    url = `http://127.0.0.1:${server.address().port}/`;
    browser = await launchChromium();
    context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: SCALE, hasTouch: true, isMobile: true });
    // The phone's vibrations, as the page asks for them.
    await context.addInitScript(() => {
      window.btVibrations = [];
      navigator.vibrate = (pattern) => {
        window.btVibrations.push(pattern);
        return true;
      };
    });
    page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
    page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    cdp = await context.newCDPSession(page);
  });

  after(async () => {
    await browser?.close();
    server?.close();
    console.log(`screenshots in ${shots}`);
  });

  it('shows the loading room, then the tank, sharp at the phone\'s own pixels', async () => {
    await page.goto(url);
    await started();
    const first = await game(() => window.blobtankFirstPicture);
    console.log(`first picture ${Math.round(first)} ms after the page was asked for`);
    assert.equal((await snapshot()).room, 'Room_init');
    const loading = await picture('loading');
    assert.deepEqual([loading.width, loading.height], [PHONE.width * SCALE, PHONE.height * SCALE]);
    assert.ok(loading.colours > 20 && loading.lit > 0.5, `loading room looks blank: ${JSON.stringify(loading)}`);

    await inRoom('Room_tank');
    const [width, height] = await game(() => Module.blobtank.screen);
    LOGICAL = { width, height };
    const canvas = await game(() => [canvas.width, canvas.height]);
    assert.deepEqual(canvas, [PHONE.width * SCALE, PHONE.height * SCALE], 'drawn at device pixels');
    await frames(2);
    const tank = await picture('tank');
    assert.ok(tank.colours > 40 && tank.lit > 0.5, `tank looks blank: ${JSON.stringify(tank)}`);
    const s = await snapshot();
    assert.equal(s.state.pop, 2);
    assert.equal(s.entities.filter((e) => e.kind === 'blob_blue').length, 2);
  });

  it('downloads each file once on a first visit, the offline copy included', async () => {
    const kept = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const FILES = \[([^\]]*)\];/)[1]
      .split(',').map((f) => f.trim().replace(/^'|'$/g, '')).filter(Boolean);
    await until((n) => caches.keys().then(async (names) =>
      names.length === 1 && (await (await caches.open(names[0])).keys()).length === n), kept.length, 30000,
      'the offline copy');
    const answers = server.sent.answers.filter((a) => a.status === 200);
    const bodies = answers.reduce((sum, a) => sum + a.body, 0);
    const siteSize = fs.readdirSync(site).reduce((sum, f) =>
      sum + zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length, 0);
    console.log(`first visit: ${bodies} bytes in ${answers.length} answers with a body, ` +
      `${server.sent.answers.length - answers.length} without, ` +
      `${server.sent.wire} bytes on the wire; the site is ${siteSize} bytes gzipped`);
    const whole = new Map();
    for (const a of answers) whole.set(a.path, (whole.get(a.path) || 0) + 1);
    assert.deepEqual([...whole].filter(([, n]) => n > 1), [], 'files sent whole more than once');
    assert.ok(bodies <= siteSize, `the first visit took ${bodies} bytes, the site is ${siteSize}`);
  });

  it('plays the sound of the very first tap', async () => {
    const s = await snapshot();
    assert.ok(await game((v) => Module.blobtank.spawn('rock_coins', v.cx + 540, v.cy + 1250), s.view));
    await frames(1);
    assert.notEqual((await game(() => Module.blobtank.audio())).context, 'running', 'no sound before a touch');
    await tapKind('rock_coins');
    await until(() => {
      const a = Module.blobtank.audio();
      return a.context === 'running' && a.effects > 0;
    }, undefined, 5000, 'the sound of the tap');
    // and it plays through to its end, rather than waiting in a silent mixer
    await until(() => Module.blobtank.audio().effects === 0, undefined, 5000, 'the end of the sound');
    assert.equal((await game(() => Module.blobtank.audio())).music, 'music');
  });

  it('lands touches near the top, the middle and the bottom on their logical points', async () => {
    const b = letterbox(PHONE);
    const top = b.y, bottom = b.y + LOGICAL.height * b.s, left = b.x, right = b.x + LOGICAL.width * b.s;
    const points = [
      [180, top + 2], [left + 3, top + 3], [right - 4, 300], [180, 370], [60, bottom - 3], [right - 2, bottom - 1],
    ];
    for (const [x, y] of points) {
      await tap(x, y);
      await frames(1);
      landed(PHONE, await snapshot(), x, y);
    }
    // On the bars beside the picture (above and below, or left and right) a touch does nothing.
    const before_bar = (await snapshot()).touch;
    if (top >= 2) {
      await tap(180, top / 2);
      await tap(180, (bottom + PHONE.height) / 2);
    }
    if (left >= 2) {
      await tap(left / 2, 370);
      await tap((right + PHONE.width) / 2, 370);
    }
    await frames(1);
    assert.deepEqual((await snapshot()).touch, before_bar);
  });

  it('scrolls the tank while a scroll arrow is held', async () => {
    const start = (await snapshot()).view.cx;
    const p = await game(() => Module.blobtank.tapPoint('btn_arrow_right'));
    const [x, y] = toCss(PHONE, p[0], p[1]);
    await touch('touchStart', x, y);
    await frames(30);
    await touch('touchEnd', x, y);
    await frames(1);
    const moved = (await snapshot()).view.cx;
    assert.ok(moved > start + 100, `view went from ${start} to ${moved}`);
    await picture('scrolled');
  });

  it('leads from the message board to Room3 and back', async () => {
    await tapKind('info_message');
    await inRoom('Room3');
    await frames(2);
    const room3 = await picture('room3');
    assert.ok(room3.colours > 10, 'Room3 looks blank');
    await tapKind('message_room_back');
    await inRoom('Room_tank');
  });

  it('opens the chest', async () => {
    await tapKind('btn_chest');
    await frames(2);
    const chest = (await snapshot()).entities.find((e) => e.kind === 'btn_chest');
    assert.equal(chest.fields.inv_open, true);
    await picture('chest');
    await tapKind('btn_chest');
    await frames(2);
  });

  it('pays 250 coins once for a rewarded video watched to the end, nothing for one closed early, ' +
     'and plays one from the ad panel', async () => {
    const ready = () => until(() => Module.adProvider.state === 'ready', undefined, 5000, 'a video ready');
    const playing = () => until(() => document.getElementById('ad-video')?.style.display === 'flex', undefined,
      5000, 'the video');
    const over = () => until(() => document.getElementById('ad-video').style.display === 'none', undefined, 15000,
      'the end of the video');
    const has = (s, kind) => s.entities.some((e) => e.kind === kind);
    // The offer as the content director raises it, 50 px above itself.
    const offer = async () => {
      const d = (await snapshot()).entities.find((e) => e.kind === 'ads_and_content_manager');
      assert.ok(await game((p) => Module.blobtank.spawn('info_ad', p[0], p[1]), [d.x, d.y - 50]));
      await frames(2);
    };
    const start = (await snapshot()).state.coins;

    await ready();
    await offer();
    await tapKind('info_ad_yes');
    await playing();
    const held = (await snapshot()).frame;
    await page.waitForTimeout(300);
    assert.equal((await snapshot()).frame, held, 'the game holds under the video');
    await picture('video');
    await over();
    await until(() => document.getElementById('toast').textContent === "You've received 250 coins!", undefined,
      5000, 'the message');
    let s = await snapshot();
    assert.equal(s.state.coins, start + 250);
    assert.ok(!has(s, 'info_ad') && !has(s, 'info_ad_yes') && !has(s, 'info_ad_no'), 'the offer is gone once paid');
    await picture('video-paid');
    await frames(30);
    assert.equal((await snapshot()).state.coins, start + 250, 'paid once');

    // Nothing asked for the next video yet: the first Yes finds none ready,
    // and the failure asks for one.
    await offer();
    assert.equal(await game(() => Module.adProvider.state), 'idle');
    await tapKind('info_ad_yes');
    await ready();
    assert.equal(await game(() => document.getElementById('ad-video').style.display), 'none');
    await tapKind('info_ad_yes');
    await playing();
    await page.tap('#ad-video .close');
    await over();
    await frames(5);
    s = await snapshot();
    assert.equal(s.state.coins, start + 250, 'a video closed early pays nothing');
    assert.ok(has(s, 'info_ad_yes'), 'the offer stays until it fades');
    await tapKind('info_ad_no');
    await frames(2);

    await ready();
    await tapKind('btn_ad');
    await frames(2);
    assert.ok(has(await snapshot(), 'btn_ad_watch'));
    await tapKind('btn_ad_watch');
    await playing();
    await over();
    await frames(5);
    s = await snapshot();
    assert.equal(s.state.coins, start + 500, 'the ad panel\'s video pays too');
    assert.ok(!has(s, 'btn_ad_bg'), 'the ad panel closes once paid');
  });

  it('vibrates on a mined rock and a purchase, unless the message board\'s switch is off', async () => {
    const vibrations = () => game(() => window.btVibrations.map((p) => p.join(',')));
    const mine = async () => {
      await game(() => Module.blobtank.setField('pickaxe', 6));
      const v = (await snapshot()).view;
      assert.ok(await game((p) => Module.blobtank.spawn('rock_coins', p[0], p[1]), [v.cx + 540, v.cy + 1250]));
      await frames(1);
      // the newest rock (the first test's may still lie off screen)
      const last = (await snapshot()).entities.filter((e) => e.kind === 'rock_coins').length - 1;
      await tapKind('rock_coins', last);
      await frames(32);
      await tapKind('rock_coins', last);
      await frames(12);
    };
    const buy = async () => {
      await game(() => Module.blobtank.setField('coins', 1000));
      await tapKind('btn_shop');
      await frames(2);
      await tapKind('shop_health_pack');
      await frames(2);
      await tapKind('shop_health_pack');
      await frames(2);
      await tapKind('btn_shop');
      await frames(2);
    };
    await game(() => { window.btVibrations.length = 0; });
    await mine();
    assert.deepEqual(await vibrations(), ['30']);
    await buy();
    assert.deepEqual(await vibrations(), ['30', '20']);

    await tapKind('info_message');
    await inRoom('Room3');
    await frames(2);
    await tapKind('btn_haptics');
    await frames(2);
    await picture('room3-vibration-off');
    await tapKind('message_room_back');
    await inRoom('Room_tank');
    await mine();
    await buy();
    assert.deepEqual(await vibrations(), ['30', '20'], 'switched off');
    const kept = async () => JSON.parse((await stored())['settings.json']?.text || '{}').haptics;
    for (const end = Date.now() + 5000; (await kept()) !== false && Date.now() < end;) await page.waitForTimeout(100);
    assert.equal(await kept(), false, 'the switch kept in settings.json');
    // and on again, for the rest of the test
    await tapKind('info_message');
    await inRoom('Room3');
    await tapKind('btn_haptics');
    await frames(2);
    await tapKind('message_room_back');
    await inRoom('Room_tank');
  });

  it('lays the picture out again when the phone turns', async () => {
    const turned = { width: PHONE.height, height: PHONE.width };
    await page.setViewportSize(turned);
    await until((w) => canvas.width === w, turned.width * SCALE, 5000, 'the turned canvas');
    await frames(2);
    const shot = await picture('turned');
    assert.deepEqual([shot.width, shot.height], [turned.width * SCALE, turned.height * SCALE]);
    const [x, y] = [turned.width / 2, turned.height / 2];
    await tap(x, y);
    await frames(1);
    landed(turned, await snapshot(), x, y);
    await page.setViewportSize(PHONE);
    await until((w) => canvas.width === w, PHONE.width * SCALE, 5000, 'the canvas upright again');
  });

  it('keeps coins through a reload at once after they were set', async () => {
    // No coins of a mined rock still on their way to the counter, to land
    // between the setting and the reload.
    await until(() => !Module.blobtank.snapshot().entities.some((e) => e.kind.startsWith('coin_move')), undefined,
      10000, 'the coin flights to land');
    assert.ok(await game(() => Module.blobtank.setField('coins', 4321)));
    const blobs = (await snapshot()).entities.filter((e) => e.kind === 'blob_blue').length;
    await page.reload();
    await started();
    await inRoom('Room_tank');
    const s = await snapshot();
    assert.equal(s.state.coins, 4321);
    assert.equal(s.entities.filter((e) => e.kind === 'blob_blue').length, blobs);
    // The quick copy the closing page left is in IndexedDB now, and gone.
    await until(() => localStorage.getItem('blobtank-saves-not-yet-in-indexeddb') === null, undefined, 5000,
      'the quick copy to reach IndexedDB');
    assert.equal(storedValue((await stored())['morvel.sav'].text, 'coins'), 4321);
    await picture('reloaded');
  });

  it('copies the saves to IndexedDB when the page is hidden', async () => {
    assert.ok(await game(() => Module.blobtank.setField('coins', 777)));
    const syncs = await game(() => Module.blobtank.saves.done);
    const hidden_at = Date.now();
    await game(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await until((n) => Module.blobtank.saves.done > n && !Module.blobtank.saves.running, syncs, 5000,
      'the copy to IndexedDB');
    const files = await stored();
    assert.equal(storedValue(files['morvel.sav'].text, 'coins'), 777);
    assert.ok(files['morvel2.save'].time >= hidden_at - 50, 'the roster was written once more when hidden');
    // Hidden, the game stands still; shown again it goes on.
    const frame = (await snapshot()).frame;
    await page.waitForTimeout(200);
    assert.equal((await snapshot()).frame, frame);
    await game(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await frames(5);
  });

  it('carries a game from the desktop and back, and refuses a damaged save file', { skip: !native }, async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'blobtank-carry-'));
    const desk = path.join(dir, 'desktop');
    const script = path.join(dir, 'script.txt');
    fs.writeFileSync(script, 'wait 121\nset coins 2468\nset rubies 13\nwait 40\n');
    execFileSync(native, ['sim', '--seed', '5', '--save-dir', desk, '--script', script]);
    // A blob below the water, as a roster edited by hand may hold: the export
    // brings it into range as a start does, so the page takes the file.
    const rosterFile = path.join(desk, 'morvel2.save');
    const roster = JSON.parse(fs.readFileSync(rosterFile, 'utf8').replace(/\0$/, ''));
    roster[0].y = 1600;
    fs.writeFileSync(rosterFile, JSON.stringify(roster) + '\0');
    const file = path.join(dir, 'from-desktop.blobtank.json');
    execFileSync(native, ['--save-dir', desk, '--export-save', file]);

    // A damaged file: refused with a message, the game here unchanged.
    const damaged = path.join(dir, 'damaged.blobtank.json');
    const doc = JSON.parse(fs.readFileSync(file, 'utf8'));
    fs.writeFileSync(damaged, JSON.stringify({ ...doc, 'morvel.sav': '[stats]\ncoins=lots\n' }));
    const coins_before = (await snapshot()).state.coins;
    await refused(damaged, /cannot be loaded: the progress file is damaged/, 'refused');
    assert.equal((await snapshot()).state.coins, coins_before);
    // A large one (megabytes of it) is read whole and refused the same way.
    const large = path.join(dir, 'large.blobtank.json');
    fs.writeFileSync(large, JSON.stringify({ ...doc, 'morvel.sav': '[stats]\n' + ';'.repeat(3 << 20) }));
    await refused(large, /cannot be loaded: the progress file is too large/);
    assert.equal((await snapshot()).state.coins, coins_before);

    // The desktop's game, loaded: the page reloads into it.
    await choose(file);
    await picture('confirm');
    await Promise.all([page.waitForEvent('load'), page.click('#confirm-yes')]);
    await started();
    await inRoom('Room_tank');
    const s = await snapshot();
    assert.equal(s.state.coins, 2468);
    assert.equal(s.state.rubies, 13);
    const files = await stored();
    assert.equal(files['morvel.sav'].text, fs.readFileSync(path.join(desk, 'morvel.sav'), 'utf8'));
    const blobs = JSON.parse(files['morvel2.save'].text.replace(/\0$/, ''));
    assert.equal(blobs.length, roster.length);
    assert.ok(blobs.every((b) => b.y <= 1300), 'every blob in the water');

    // And back: the browser's download loads on the desktop.
    await game(() => Module.blobtank.setField('coins', 1357));
    await page.click('#menu-button');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
    const back = path.join(dir, 'from-browser.blobtank.json');
    await download.saveAs(back);
    assert.match(download.suggestedFilename(), /^blobtank-\d{4}-\d{2}-\d{2}\.blobtank\.json$/);
    const home = path.join(dir, 'home');
    execFileSync(native, ['--save-dir', home, '--import-save', back]);
    const carried = JSON.parse(fs.readFileSync(back, 'utf8'));
    assert.equal(fs.readFileSync(path.join(home, 'morvel.sav'), 'utf8'), carried['morvel.sav']);
    assert.equal(fs.readFileSync(path.join(home, 'morvel2.save'), 'utf8'), carried['morvel2.save']);
    assert.equal(storedValue(carried['morvel.sav'], 'coins'), 1357);
    fs.rmSync(dir, { recursive: true, force: true });
  });

  it('keeps the game and the page\'s buttons inside a notched phone\'s safe area, sharp at device scale 3', async () => {
    const saved = { context, page, cdp };
    const notch = { top: 34, bottom: 24 };  // a camera cut-out above, the gesture bar below
    context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    // The page's own provider, as a page with an ad network sets it: the simulated
    // video, long, so that no picture at device scale 3 on a slow machine outlasts
    // it before its close button is tapped.
    await page.addInitScript(() => Object.defineProperty(window, 'blobtankAdProvider', {
      get: () => simulatedRewardedVideo({ videoSeconds: 600 }),
    }));
    cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {
      top: notch.top, topMax: notch.top, bottom: notch.bottom, bottomMax: notch.bottom, left: 0, leftMax: 0, right: 0, rightMax: 0,
    } });
    const inside = (r, what) => assert.ok(r.top >= notch.top - 0.5 && r.bottom <= PHONE.height - notch.bottom + 0.5 &&
      r.left >= -0.5 && r.right <= PHONE.width + 0.5, `${what} lies outside the safe area: ${JSON.stringify(r)}`);
    try {
      await page.goto(url);
      await started();
      await inRoom('Room_tank');
      await frames(2);
      const c = await rectOf('#canvas');
      assert.deepEqual([c.x, c.y, c.width, c.height], [0, notch.top, PHONE.width, PHONE.height - notch.top - notch.bottom]);
      assert.deepEqual(await game(() => [canvas.width, canvas.height]), [c.width * 3, c.height * 3], 'drawn at device pixels');
      inside(await rectOf('#menu-button'), 'the menu button');
      await picture('notch-tank');

      // A touch lands where the finger is: the chest opens.
      await tapKind('btn_chest');
      await frames(2);
      assert.equal((await snapshot()).entities.find((e) => e.kind === 'btn_chest').fields.inv_open, true);
      await picture('notch-chest');
      await tapKind('btn_chest');
      await frames(2);

      // Where the browser offers to install the game, the menu does.
      await page.tap('#menu-button');
      assert.equal(await game(() => document.getElementById('install-part').hidden), true, 'no offer, no button');
      await page.tap('#menu-close');
      await game(() => {
        const offer = new Event('beforeinstallprompt', { cancelable: true });
        offer.prompt = () => { window.btPrompted = true; return Promise.resolve(); };
        offer.userChoice = Promise.resolve({ outcome: 'accepted', platform: 'web' });
        window.dispatchEvent(offer);
        window.btHeldBack = offer.defaultPrevented;
      });
      assert.equal(await game(() => window.btHeldBack), true, 'the browser\'s own offer is held back');
      await page.tap('#menu-button');
      inside(await rectOf('#menu .panel'), 'the menu');
      inside(await rectOf('#install'), 'the install button');
      await picture('notch-menu');
      await page.tap('#install');
      assert.equal(await game(() => window.btPrompted), true);
      assert.equal(await game(() => document.getElementById('menu').style.display), 'none');
      assert.equal(await game(() => document.getElementById('install-part').hidden), true, 'offered once');
      await game(() => window.dispatchEvent(new Event('appinstalled')));
      assert.match(await page.textContent('#toast'), /installed/);

      // The rewarded video's card and its close button.
      await until(() => Module.adProvider.state === 'ready', undefined, 5000, 'a video ready');
      await game(() => document.getElementById('toast').style.display = 'none');
      await game(() => Module.blobtank.setField('fight_mode', 0));
      const d = (await snapshot()).entities.find((e) => e.kind === 'ads_and_content_manager');
      assert.ok(await game((p) => Module.blobtank.spawn('info_ad', p[0], p[1]), [d.x, d.y - 50]));
      await frames(2);
      await picture('notch-offer');
      await tapKind('info_ad_yes');
      await until(() => document.getElementById('ad-video')?.style.display === 'flex', undefined, 5000, 'the video');
      inside(await rectOf('#ad-video .card'), 'the video card');
      inside(await rectOf('#ad-video .close'), 'the close button');
      await picture('notch-video');
      await page.tap('#ad-video .close');
      await tapKind('info_ad_no');

      await tapKind('btn_shop');
      await frames(2);
      await picture('notch-shop');
      await tapKind('btn_shop');
      await tapKind('info_message');
      await inRoom('Room3');
      await frames(2);
      await picture('notch-room3');
    } finally {
      await context.close();
      ({ context, page, cdp } = saved);
    }
  });

  it('starts with no network after the first visit', async () => {
    await game(() => navigator.serviceWorker.ready.then(() => true));
    await until(async () => (await caches.keys()).length === 1, undefined, 20000, 'the offline copy');
    await context.setOffline(true);
    server.close();
    problems.length = 0;
    await page.goto(url);
    await started();
    await inRoom('Room_tank');
    const s = await snapshot();
    assert.equal(s.room, 'Room_tank');
    await picture('offline');
    await context.setOffline(false);
  });

  it('ran without errors on the page', () => {
    assert.deepEqual(problems, []);
  });
});
