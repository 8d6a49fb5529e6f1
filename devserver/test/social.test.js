import assert from 'node:assert/strict';
import { test } from 'node:test';
import { TABLE, joinRandom, serve } from './support.js';

test('two players chat, send a gift and become buddies, but only by consent', async (t) => {
  const server = await serve(t);
  const [ann, bo] = await server.guests(2);
  const room_id = await joinRandom([ann, bo]);
  await ann.next('game_start');

  ann.send('send_chat', { room_id, peer_id: 1, chat_message: 'hi%20there' });
  ann.send('send_gift', { room_id, receiver_peer_id: 1, content_gift_index: 2 });
  ann.send('accept_buddy_request', { request_sender_userid: bo.id });
  ann.send('send_friend_chat', { receiver_userid: bo.id, message: 'from a stranger' });
  assert.deepEqual(await bo.next('receive_chat'), { peer_id: 0, chat_message: 'hi%20there' });
  assert.equal((await bo.next('response_gift_updatecoin')).user_coin, '2375');
  const unwanted = ['receive_chat', 'receive_gift', 'response_newbuddy'];
  assert.deepEqual(
    (await ann.unread()).filter((event) => unwanted.includes(event)),
    [],
  );
  assert.ok(!(await bo.unread()).includes('receive_friend_chat'));

  ann.send('send_buddy_request', { receiver_userid: bo.id });
  bo.send('accept_buddy_request', { request_sender_userid: (await bo.next('receive_buddy_request')).sender_userid });
  const buddy = await ann.next('response_newbuddy');
  assert.deepEqual([buddy.user_id, buddy.peer_id, buddy.current_screen_status], [bo.id, 1, 'Playing']);

  await bo.call('delete_user', { auth_token: bo.token });
  assert.equal((await ann.next('response_removebuddy')).removed_userid, bo.id);
});

test('friends see each other come and go, and a challenge finds an absent one by push', async (t) => {
  const server = await serve(t);
  const seeded = await server.post('/inspect/seed');
  const asha = await server.connect().signIn(seeded[0].auth_token);
  assert.equal((await asha.next('receive_fbfriendlist'))[0].isonline, false);
  const ben = await server.connect().signIn(seeded[1].auth_token, { fcm_token: 'device-2' });
  assert.equal((await asha.next('fbfriend_statuschange')).isallow_notification, true);

  const { room_code } = await asha.ask('friend_create_room', 'friend_current_room_data', TABLE);
  const challenge = () => asha.send('request_challenge_friend', { receiver_userid: ben.id });
  challenge();
  assert.equal((await ben.next('challenge_received')).room_code, room_code);

  ben.socket.close();
  await asha.next('fbfriend_statuschange', (presence) => !presence.isonline);
  challenge();
  const stream = (await fetch(`${server.url}/push?token=device-2`)).body.getReader();
  const message = JSON.parse(
    Buffer.from((await stream.read()).value)
      .toString()
      .replace(/^data: /, ''),
  );
  await stream.cancel();
  assert.deepEqual(
    [message.room_code, message.req_type, message.receiver_logintype],
    [room_code, 'SOLOFRIEND', 'Facebook'],
  );
  assert.ok(Object.values(message).every((value) => typeof value === 'string'));
});
