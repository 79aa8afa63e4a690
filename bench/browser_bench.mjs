// The browser build at a phone's speed: Debian's Chromium at 360 x 740, device
// scale 3, its processor slowed 1, 4 and 6 times through the DevTools protocol
// (4 times is about a mid-range phone). Two scenes:
//   crowd  60 blobs, the chest open, coins landing all the while
//   fight  60 blobs against wave 50 (its boss, a blob_boss_2, among them)
// For each it reports the game's own work per drawn frame (the main loop's
// callback: the game steps the time since the last one asks for, then hands
// the frame to the canvas) as p50 / p95 / p99 / worst, the same over the
// steps each callback ran (where the build tells its frame count), the
// intervals between drawn frames, and the game steps a drawn frame ran on
// average. This machine draws in software (no GPU), which caps the drawn rate
// and so makes each callback catch up several steps; only the callback can be
// held to a budget here: at 4 times, its p99 at most 8 ms, half a 60 Hz frame,
// leaves a phone's GPU the other half. --scale 1 draws a ninth of the pixels,
// so that software drawing here comes near a phone's rate of one step a
// drawn frame.
//
// --vs OTHER_SITE runs another build of the site in turn with the first (each
// scene and rate on one, then on the other), for a before and after.
//
// With --ratio it also times seeded runs of the headless driver natively and
// as WebAssembly under node, in turn (the tank as a new game leaves it, and a
// crowded one), and prints the processor time per game frame of each and
// their ratio. Each is timed over N frames and over 2N: the difference is the
// time of the second N frames, once the program has started and the wasm has
// been compiled by the browser engine's optimising tier, as in a page played
// for more than a moment.
//
//   node bench/browser_bench.mjs --site build-web/site [--vs OTHER_SITE] [--rates 1,4,6]
//        [--seconds 10] [--scenes crowd,fight] [--scale 3]
//        [--ratio --native build-release/blobtank --wasm build-web/blobtank.js [--runs 5] [--frames 100000]]
//
// scripts/web-bench.sh builds both programs and runs this; the test command does not.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchChromium } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 && i + 1 < args.length && !args[i + 1].startsWith('--') ? args[i + 1] : fallback;
};
const flag = (name) => args.includes(`--${name}`);
const site = opt('site');
const otherSite = opt('vs');
const rates = opt('rates', '1,4,6').split(',').map(Number);
const seconds = Number(opt('seconds', '10'));
const scenes = opt('scenes', 'crowd,fight').split(',');
const ratioFrames = Number(opt('frames', '100000'));
const ratioRuns = Number(opt('runs', '5'));

const PHONE = { width: 360, height: 740 };
const SCALE = Number(opt('scale', '3'));
const BLOBS = 60;

function percentile(sorted, p) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}
const ms = (v) => (Number.isFinite(v) ? v.toFixed(1).padStart(6) : '     -');

// ---------------------------------------------------------------- the page

async function openGame(browser, url) {
  const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: SCALE, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const run = async (fn, arg) => {
    const r = await cdp.send('Runtime.evaluate', {
      expression: `(${fn.toString()})(${arg === undefined ? '' : JSON.stringify(arg)})`,
      awaitPromise: true, returnByValue: true,
    });
    if (r.exceptionDetails) throw new Error(r.exceptionDetails.exception?.description || r.exceptionDetails.text);
    return r.result.value;
  };
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.blobtank && Module.blobtank.snapshot().room === 'Room_tank',
    null, { timeout: 60000, polling: 100 });
  return { context, page, cdp, run };
}

// A tap where a finger would tap the index-th entity of a kind.
async function tapKind(g, kind) {
  const p = await g.run((k) => Module.blobtank.tapPoint(k, 0), kind);
  if (!p) throw new Error(`no ${kind} to tap`);
  const [sw, sh] = await g.run(() => Module.blobtank.screen);
  const s = Math.min(PHONE.width / sw, PHONE.height / sh);
  const x = (PHONE.width - sw * s) / 2 + p[0] * s, y = (PHONE.height - sh * s) / 2 + p[1] * s;
  const point = { x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 };
  await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function waitFrames(g, n) {
  const start = await g.run(() => Module.blobtank.snapshot().frame);
  while ((await g.run(() => Module.blobtank.snapshot().frame)) < start + n) await new Promise((r) => setTimeout(r, 50));
}

// 58 more blobs in the water on screen, 60 in all.
async function crowd(g) {
  await g.run((n) => {
    const v = Module.blobtank.snapshot().view;
    let seed = 7;
    const rnd = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
    for (let i = 0; i < n; i++) Module.blobtank.spawn('blob_blue', v.cx + 120 + rnd() * 840, v.cy + 250 + rnd() * 800);
  }, BLOBS - 2);
}

const SCENES = {
  async crowd(g) {
    await crowd(g);
    await waitFrames(g, 2);
    await tapKind(g, 'btn_chest');
    await waitFrames(g, 2);
    // Coins keep landing: a few new coin flights over the water every 200 ms.
    await g.run(() => {
      const v = Module.blobtank.snapshot().view;
      let seed = 11;
      const rnd = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
      setInterval(() => {
        for (let i = 0; i < 4; i++) Module.blobtank.spawn('coin_move_10', v.cx + 100 + rnd() * 880, v.cy + 300 + rnd() * 900);
      }, 200);
    });
    const s = await g.run(() => {
      const s = Module.blobtank.snapshot();
      return { chest: s.entities.find((e) => e.kind === 'btn_chest').fields.inv_open, blobs: s.state.pop };
    });
    if (!s.chest) throw new Error('the chest did not open');
    return `${s.blobs} blobs, chest open, coins landing`;
  },
  async fight(g) {
    await crowd(g);
    await waitFrames(g, 2);
    await g.run(() => {
      Module.blobtank.setField('fight_difficulty', 49);
      Module.blobtank.setField('fight_available', 1);
      Module.blobtank.setField('fight_timer', 99999);
    });
    await waitFrames(g, 2);
    await tapKind(g, 'btn_fight');
    await waitFrames(g, 60);
    const s = await g.run(() => {
      const s = Module.blobtank.snapshot();
      return { mode: s.state.fight_mode, wave: s.state.fight_difficulty, pop: s.state.pop,
               enemies: s.entities.filter((e) => e.kind.startsWith('blob_enemy') || e.kind.startsWith('blob_boss')).length };
    });
    if (!s.mode) throw new Error('the wave did not start');
    return `wave ${s.wave}: ${s.enemies} enemies against ${s.pop} blobs`;
  },
};

// The main loop's callbacks over `seconds`: how long each took and when each began.
async function record(g, secs) {
  await g.run(() => {
    const b = window.btBench = { began: [], spent: [], frames: [], t0: 0, frame0: Module.blobtank.snapshot().frame };
    const frame = Module.blobtank.frame;  // where the build has it: the steps of each callback
    Module.preMainLoop = () => { b.t0 = performance.now(); };
    Module.postMainLoop = () => {
      b.spent.push(performance.now() - b.t0);
      b.began.push(b.t0);
      if (frame) b.frames.push(frame());
    };
  });
  await new Promise((r) => setTimeout(r, secs * 1000));
  return g.run(() => {
    Module.preMainLoop = Module.postMainLoop = undefined;
    const b = window.btBench;
    return { began: b.began, spent: b.spent, frames: b.frames, steps: Module.blobtank.snapshot().frame - b.frame0 };
  });
}

function summary(r) {
  const spent = [...r.spent].sort((a, b) => a - b);
  // The callback's time over the steps it ran, where the build tells them.
  const perStep = r.frames.slice(1).map((f, i) => ({ steps: f - r.frames[i], ms: r.spent[i + 1] }))
    .filter((c) => c.steps > 0).map((c) => c.ms / c.steps).sort((a, b) => a - b);
  const gaps = r.began.slice(1).map((t, i) => t - r.began[i]).sort((a, b) => a - b);
  const span = (r.began.at(-1) - r.began[0]) / 1000;
  return {
    callback: [0.5, 0.95, 0.99].map((p) => percentile(spent, p)).concat(spent.at(-1)),
    interval: [0.5, 0.95, 0.99].map((p) => percentile(gaps, p)),
    perStep: [0.5, 0.99].map((p) => percentile(perStep, p)),
    drawn: r.began.length / span,
    steps: r.steps / r.began.length,
    gameRate: r.steps / span,
  };
}

async function browserBench() {
  const sites = [site, otherSite].filter(Boolean);
  for (const s of sites) {
    if (!fs.existsSync(path.join(s, 'index.html'))) {
      console.error(`${s} is not a built site (build-web/site)`);
      process.exit(2);
    }
  }
  const servers = await Promise.all(sites.map((s) => serve(s, 0)));
  const urls = servers.map((s) => `http://127.0.0.1:${s.address().port}/`);
  if (otherSite) sites.forEach((s, i) => console.log(`site ${'AB'[i]}: ${s}`));
  const browser = await launchChromium();
  console.log(`Chromium ${browser.version()}, ${PHONE.width} x ${PHONE.height} at device scale ${SCALE}; ` +
    `${seconds} s a scene after 3 s of warming up; times in ms`);
  console.log('scene    cpu   callback p50    p95    p99  worst | per step p50   p99 | drawn interval p50   p95   p99 | ' +
    'drawn/s steps/drawn game/s');
  for (const scene of scenes) {
    for (const rate of rates) for (const [i, url] of urls.entries()) {
      const g = await openGame(browser, url);
      const what = await SCENES[scene](g);
      await g.cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await new Promise((r) => setTimeout(r, 3000));
      const s = summary(await record(g, seconds));
      const name = otherSite ? `${scene} ${'AB'[i]}` : scene;
      console.log(`${name.padEnd(8)} ${String(rate).padStart(2)}x  ${s.callback.map(ms).join(' ')} | ` +
        `      ${s.perStep.map(ms).join(' ')} |        ${s.interval.map(ms).join(' ')} | ${s.drawn.toFixed(1).padStart(7)} ` +
        `${s.steps.toFixed(2).padStart(11)} ${s.gameRate.toFixed(1).padStart(6)}   (${what})`);
      await g.context.close();
    }
  }
  await browser.close();
  for (const s of servers) s.close();
}

// ---------------------------------------------------------------- native and wasm

// The processor time the finished children of this process have used, in
// seconds (Linux), so that a machine busy with other work counts less.
function childCpu() {
  try {
    const f = fs.readFileSync('/proc/self/stat', 'utf8').split(') ')[1].split(' ');
    return (Number(f[13]) + Number(f[14])) / 100;  // cutime + cstime, in clock ticks of 1/100 s
  } catch {
    return NaN;
  }
}

// Two seeded runs of the headless driver: the tank as a new game leaves it,
// and a crowded one (60 blobs, the chest open, coin flights landing).
function crowdScript(frames) {
  let seed = 7;
  const rnd = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  const lines = ['wait 121'];
  for (let i = 0; i < BLOBS - 2; i++) lines.push(`spawn blob_blue ${Math.round(220 + rnd() * 840)} ${Math.round(350 + rnd() * 800)} -100`);
  lines.push('wait 2', 'tap_kind btn_chest', 'wait 2');
  for (let f = 0; f < frames; f += 12) {
    for (let i = 0; i < 4; i++) lines.push(`spawn coin_move_10 ${Math.round(200 + rnd() * 880)} ${Math.round(400 + rnd() * 900)} -300`);
    lines.push('wait 12');
  }
  return lines.join('\n') + '\n';
}

function ratio() {
  const native = opt('native'), wasm = opt('wasm');
  if (!native || !wasm) {
    console.error('--ratio needs --native PROGRAM and --wasm build-web/blobtank.js');
    process.exit(2);
  }
  // A RAM disk where there is one, so the files written every 30 frames cost
  // the same little on both sides.
  const base = fs.mkdtempSync(path.join(fs.existsSync('/dev/shm') ? '/dev/shm' : os.tmpdir(), 'blobtank-ratio-'));
  const crowdFrames = Math.round(ratioFrames / 5);
  fs.writeFileSync(path.join(base, 'crowd-1.txt'), crowdScript(crowdFrames));
  fs.writeFileSync(path.join(base, 'crowd-2.txt'), crowdScript(2 * crowdFrames));
  const runs = {
    tank: { frames: ratioFrames, args: (n) => ['--frames', String(n)] },
    crowd: { frames: crowdFrames, args: (n) => ['--script', path.join(base, `crowd-${n / crowdFrames}.txt`)] },
  };
  // Seconds of processor time of one run.
  const time = (program, args) => {
    const dir = path.join(base, 'save');
    const sim = ['sim', '--seed', '42', '--save-dir', dir, ...args];
    const cpu0 = childCpu(), t0 = process.hrtime.bigint();
    if (program.endsWith('.js')) execFileSync(process.execPath, ['--no-experimental-fetch', program, ...sim], { maxBuffer: 1 << 26 });
    else execFileSync(program, sim, { maxBuffer: 1 << 26 });
    const wall = Number(process.hrtime.bigint() - t0) / 1e9, cpu = childCpu() - cpu0;
    fs.rmSync(dir, { recursive: true, force: true });
    return Number.isFinite(cpu) ? cpu : wall;
  };
  const med = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
  console.log(`headless driver, seed 42, processor time a game frame (frames N to 2N), ${ratioRuns} runs in turn:`);
  for (const [name, run] of Object.entries(runs).filter(([n]) => opt('sims', 'tank,crowd').split(',').includes(n))) {
    const us = { native: [], wasm: [] };
    for (let i = 0; i < ratioRuns; i++) {
      for (const [side, program] of [['native', native], ['wasm', wasm]]) {
        const twice = time(program, run.args(2 * run.frames)), once = time(program, run.args(run.frames));
        us[side].push(((twice - once) / run.frames) * 1e6);
      }
    }
    const pairs = us.wasm.map((w, i) => w / us.native[i]);
    console.log(`  ${name.padEnd(5)} ${String(run.frames).padStart(6)} frames: native ${med(us.native).toFixed(1)} us, ` +
      `wasm ${med(us.wasm).toFixed(1)} us, wasm/native ${med(pairs).toFixed(2)} ` +
      `(pairs ${Math.min(...pairs).toFixed(2)} to ${Math.max(...pairs).toFixed(2)})`);
  }
  fs.rmSync(base, { recursive: true, force: true });
}

if (flag('ratio')) ratio();
if (site) await browserBench();
