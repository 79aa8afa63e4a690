// The game's logic is the same in the browser: one seeded script run by the
// headless driver natively and as WebAssembly under node gives byte-identical
// snapshots and save files.
//
//   BT_NATIVE=build/blobtank BT_WASM=build-web/blobtank.js node tests/web/same_run_test.mjs
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const native = process.env.BT_NATIVE;
const wasm = process.env.BT_WASM;
if (!native || !wasm) {
  console.error('BT_NATIVE and BT_WASM must name the two programs');
  process.exit(2);
}

// A bit of everything: mining with the pickaxe's random rewards, scrolling,
// the chest, the message room, the blobs' own timers over a long wait, and a
// restart that reads both files back.
const script = `
wait 121
set coins 100
set pickaxe 5
spawn rock_coins 700 1250
${Array.from({ length: 4 }, () => 'tap_kind rock_coins\nwait 31').join('\n')}
wait 200
dump -
hold_kind btn_arrow_right 45
tap_kind btn_chest
wait 30
tap_kind btn_chest
tap_kind info_message
wait 5
tap_kind message_room_back
wait 6000
dump -
restart
wait 300
dump -
`;

function run(program, prefix) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `blobtank-${prefix}-`));
  fs.writeFileSync(path.join(dir, 'script.txt'), script);
  const args = ['sim', '--seed', '42', '--save-dir', path.join(dir, 'save'), '--script', path.join(dir, 'script.txt')];
  const out = program.endsWith('.js')
    ? execFileSync(process.execPath, ['--no-experimental-fetch', program, ...args], { maxBuffer: 1 << 28 })
    : execFileSync(program, args, { maxBuffer: 1 << 28 });
  const files = {};
  for (const f of fs.readdirSync(path.join(dir, 'save')).sort()) files[f] = fs.readFileSync(path.join(dir, 'save', f));
  fs.rmSync(dir, { recursive: true, force: true });
  return { out, files };
}

it('gives the same snapshots and save files natively and as WebAssembly', () => {
  const a = run(native, 'native');
  const b = run(wasm, 'wasm');
  const snaps = a.out.toString().split('\n{').length;
  assert.equal(snaps, 3, 'three snapshots');
  assert.ok(a.out.length > 10000);
  assert.ok(a.out.equals(b.out), 'the snapshots differ');
  assert.deepEqual(Object.keys(b.files), Object.keys(a.files));
  for (const name of Object.keys(a.files)) assert.ok(a.files[name].equals(b.files[name]), `${name} differs`);
  assert.ok(Object.keys(a.files).includes('morvel2.save'));
  // The script did what it is for: a rock was mined and its coins banked.
  const first = JSON.parse(a.out.toString().split('\n}\n')[0] + '\n}');
  assert.equal(first.state.rocks_mined, 1);
  assert.ok(first.state.coins > 100);
});
