// Signalling for voice chat. The game's own tests carry real sound through it and the relay.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { test } from 'node:test';
import { WebSocket } from 'ws';
import { serve, until } from './support.js';

async function connect(url, first) {
  const socket = new WebSocket(url);
  const inbox = [];
  socket.on('message', (data) => inbox.push(JSON.parse(data)));
  await once(socket, 'open');
  const send = (message) => socket.send(JSON.stringify(message));
  send(first);
  return { socket, inbox, send, next: () => until(() => inbox.shift(), 'a message') };
}

test('messages pass only within a conference, under the true sender, and a leaver is announced', async (t) => {
  const server = await serve(t);
  const { url } = await server.get('/inspect/voice');
  const join = (room) => connect(url, { type: 'join', room });
  const first = await join('a');
  assert.deepEqual(await first.next(), { type: 'joined', peers: [] });
  const second = await join('a');
  const [firstId] = (await second.next()).peers;

  const stranger = await join('b');
  await stranger.next();
  stranger.send({ type: 'offer', peer: firstId, text: 'from another room' });
  stranger.socket.close();
  await until(async () => !(await server.get('/inspect/voice')).conferences.b, 'the stranger to leave');

  second.send({ type: 'left', peer: firstId });
  second.send({ type: 'offer', peer: firstId, text: 'hello' });
  const offer = await first.next();
  assert.equal(offer.text, 'hello');
  assert.notEqual(offer.peer, firstId);
  second.socket.terminate();
  assert.deepEqual(await first.next(), { type: 'left', peer: offer.peer });
});

test('whoever does not begin with a join is dropped', async (t) => {
  const { url } = await (await serve(t)).get('/inspect/voice');
  for (const first of [null, { type: 'offer', peer: 1 }, { type: 'join', room: {} }, 'x'.repeat(1e5)]) {
    const { socket, inbox } = await connect(url, first);
    await once(socket, 'close');
    assert.deepEqual(inbox, []);
  }
});
