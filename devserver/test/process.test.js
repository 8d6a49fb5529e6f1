// The server as a process of its own: starting, stopping, being killed, and being fed nonsense.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { text } from 'node:stream/consumers';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { dataFolder, joinRandom, reach } from './support.js';

const pathOf = (relative) => fileURLToPath(new URL(relative, import.meta.url));

function launch(t, data, port = 0) {
  const child = spawn(process.execPath, [pathOf('../server.js'), '--port', port, '--data', data, '--speed', 2]);
  t.after(() => child.kill('SIGKILL'));
  return { child, exit: once(child, 'exit'), errors: text(child.stderr) };
}

async function start(t, data) {
  const running = launch(t, data);
  const [line] = await once(running.child.stdout, 'data');
  return { ...running, ...reach(t, String(line).match(/^listening on (http:\/\/127\.0\.0\.1:\d+)\n$/)[1]) };
}

test('a kill loses no session, purchase or bet', async (t) => {
  const data = dataFolder();
  const first = await start(t, data);
  const clients = await first.guests(2);
  const receipt = { product_receipt: '{"productId":"coins_5000","transactionId":"t1"}' };
  await clients[0].ask('request_inapp_verify', 'response_inapp_verify', receipt);
  await joinRandom(clients);
  await clients[0].next('game_start');
  assert.equal((await first.get(`/inspect/users/${clients[0].id}`)).coins, 7400);
  first.child.kill('SIGKILL');
  await first.exit;

  const second = await start(t, data);
  const back = await second.comeBack(clients[0]);
  assert.equal(back.record.user_coin, '7500');
  assert.equal((await back.ask('request_inapp_verify', 'response_inapp_verify', receipt)).status, false);
  const books = await second.get(`/inspect/ledger?user_id=${back.id}`);
  assert.deepEqual(
    books.filter(({ currency }) => currency === 'coins').map(({ cause, amount }) => [cause, amount]),
    [['start', 2500], ['purchase', 5000], ['bet', -100], ['bet_return', 100]],
  );
});

test('a port or a data folder in use gives one clear line', async (t) => {
  const data = dataFolder();
  const { url } = await start(t, data);
  assert.match(await launch(t, dataFolder(), new URL(url).port).errors, /^devserver: port \d+ is taken.*\n$/);
  assert.match(await launch(t, data).errors, /^devserver: another server is using .*\n$/);
});

test('no request, however malformed, makes a handler fail', async (t) => {
  // The reference names every request with its keys, so this also holds the two together.
  const reference = readFileSync(pathOf('../../docs/protocol.md'), 'utf8');
  const requests = [...reference.matchAll(/^\| → (.*?) \|/gm)].flatMap((row) => row[1].match(/\w+/g));
  const keys = [...new Set(reference.match(/\b[a-z]+(_[a-z]+)+\b|message|country/g))];
  assert.ok(requests.length > 50);

  const server = await start(t, dataFolder());
  const clients = await server.guests(2);
  const room_id = await joinRandom(clients);
  await clients[0].next('game_start');

  const junk = [null, true, -1, 0.5, 1e99, '', '\ud800', '__proto__', [], { toString: 0 }];
  const bodies = junk.map((value) =>
    JSON.stringify({ ...Object.fromEntries(keys.map((key) => [key, value])), room_id }),
  );
  // The leave requests go last, so that the others find a match to disturb.
  const leaves = (name) => Number(/leave|remove_join|userdata/i.test(name));
  for (const request of requests.sort((a, b) => leaves(a) - leaves(b))) {
    for (const argument of [...junk, '{', '[]', '{}', ...bodies]) clients[0].socket.emit(request, argument);
  }
  await clients[0].unread();
  await fetch(`${server.url}/inspect/faults`, { method: 'POST', body: '{' });
  assert.ok((await server.guest()).answer.status);

  server.child.kill('SIGTERM');
  assert.deepEqual(await server.exit, [0, null]);
  assert.doesNotMatch((await server.errors).replace(/.*is not the text of a JSON object\n/g, ''), /./);
});
