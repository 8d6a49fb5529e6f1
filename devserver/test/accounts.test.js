import assert from 'node:assert/strict';
import { test } from 'node:test';
import { serve } from './support.js';

test('the remote values name the server itself, and an edit shows at once', async (t) => {
  const server = await serve(t);
  assert.equal((await server.get('/remote-config')).ios_server_live_url, server.url);
  server.write('remote-config.json', { isunder_maintenance: true, android_server_live_url: '' });
  const values = await server.get('/remote-config');
  assert.deepEqual([values.isunder_maintenance, values.android_server_live_url, values.ads_priority], [true, '', '0']);
});

test('requests sent before the sign-in wait for it, and count for the socket’s user', async (t) => {
  const server = await serve(t);
  const [first, other] = await server.guests(2);
  first.socket.close();

  const client = server.connect();
  const order = [];
  client.socket.onAny((event) => order.push(event));
  client.send('request_update_userdata', { user_id: other.id, user_name: 'Åsa 100%', user_dp_id: 4 });
  await client.signIn(first.token);

  assert.equal((await client.next('response_update_userdata')).data.user_name, '%C3%85sa%20100%25');
  assert.deepEqual(order.slice(0, 2), ['game_setting', 'user_data']);
  assert.equal((await server.get(`/inspect/users/${first.id}`)).name, 'Åsa 100%');
});

test('a guest token outlives a logout, but not the account', async (t) => {
  const server = await serve(t);
  const [client, other] = await server.guests(2);
  const { id, token } = client;
  client.send('user_logout', { auth_token: token });
  assert.equal((await client.signIn(token)).id, id);

  assert.equal((await client.call('delete_user', { auth_token: other.token })).status, false);
  assert.equal((await client.call('delete_user', { auth_token: token })).status, true);
  assert.equal((await client.signIn(token)).answer.status, false);
});

test('a refused sign-in ends that one session as expired, once, and the account can sign in anew', async (t) => {
  const server = await serve(t);
  const google = { google_userid: 'g1', disp_name: 'Somebody' };
  const client = await server.connect().register('add_googleuser', google);
  const other = await server.guest();
  await server.post('/inspect/faults', { user_id: client.id, refuse_sign_in: 1 });

  assert.equal((await server.comeBack(other)).answer.status, true);
  const { answer } = await server.comeBack(client);
  assert.deepEqual([answer.status, answer.message], [false, 'Your session has expired. Please sign in again.']);
  assert.equal((await server.connect().signIn(client.token)).answer.status, false);
  assert.equal((await server.get(`/inspect/users/${client.id}`)).online, false);

  const again = await server.connect().register('add_googleuser', google);
  assert.deepEqual([again.answer.status, again.id], [true, client.id]);
});

test('a hanging sign-in loses so many answers on an open link, and the one after them comes', async (t) => {
  const server = await serve(t);
  const client = await server.guest();
  await server.post('/inspect/faults', { user_id: client.id, hang_sign_in: 2 });
  const link = server.connect();
  link.send('get_userdata', { auth_token: client.token, app_version: '1.0' });
  link.send('get_userdata', { auth_token: client.token, app_version: '1.0' });
  const { answer } = await link.signIn(client.token);
  assert.deepEqual([answer.status, answer.data.user_id], [true, client.id]);
  assert.deepEqual((await link.unread()).filter((event) => event === 'user_data'), []);
  assert.equal((await server.get(`/inspect/users/${client.id}`)).online, true);
});

test('what a link holds from before a refused sign-in is served for nobody, not for the next account', async (t) => {
  const server = await serve(t);
  const owner = await server.connect().register('add_googleuser', { google_userid: 'g1', disp_name: 'Owner' });
  await server.post('/inspect/faults', { user_id: owner.id, refuse_sign_in: 1 });
  owner.socket.close();

  const link = server.connect();
  link.send('request_video_rewards', { coin_value: 200, claim_id: 'owner-video' });
  assert.equal((await link.signIn(owner.token)).answer.status, false);
  const guest = await link.register('add_guestuser', { user_dp_id: 3, country: 'SE' });
  await guest.unread();
  for (const user of [owner, guest]) {
    const ledger = await server.get(`/inspect/ledger?user_id=${user.id}`);
    assert.deepEqual(ledger.filter(({ cause }) => cause === 'video'), [], user.record.login_type);
  }
});

test('a Facebook-kind account moves to Google, and a second device ends the first one’s session', async (t) => {
  const server = await serve(t);
  const [seeded] = await server.post('/inspect/seed');
  const google = { google_userid: 'g1', disp_name: 'Somebody' };
  const first = await server.connect().register('add_googleuser', { ...google, auth_token: seeded.auth_token });
  assert.deepEqual([first.id, first.record.login_type], [seeded.user_id, 'Google']);

  const second = await server.connect().register('add_googleuser', google);
  assert.equal(second.id, seeded.user_id);
  await first.next('session_expired');
  assert.equal((await first.signIn(first.token)).answer.status, false);
});
