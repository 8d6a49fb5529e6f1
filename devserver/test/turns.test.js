// The course of a turn, and bringing a room back, with every roll given by hand.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { test } from 'node:test';
import { TABLE, joinRandom, serve, until } from './support.js';

/** A random room whose first turn has begun. `act` sends a request of peer 0's. */
async function runningMatch(t, settings, { size = 2, ...terms } = {}) {
  const server = await serve(t, settings);
  const clients = await server.guests(size);
  const room_id = await joinRandom(clients, terms);
  const opening = settings?.start_positions ? 'response_previous_room' : 'current_turn';
  await Promise.all(clients.map((client) => client.next(opening)));

  const act = (event, body) => clients[0].send(event, { room_id, ...body });
  return {
    server,
    clients,
    room_id,
    act,
    roll: (dice_value) => act('send_dice', { dice_value }),
    move: (token_id, dice_value, token_local_position) =>
      act('send_token_move', { token_id, dice_value, token_local_position }),
    async nextTurn() {
      const turn = await clients[1].next('current_turn');
      return [turn.current_turn_peer_id, turn.is_reset_dice_list];
    },
  };
}

const AGAIN = [0, false];
const PASSED = [1, true];

test('a six rolls again, and the third one in a row loses the turn', async (t) => {
  const { roll, nextTurn } = await runningMatch(t);
  for (const expected of [AGAIN, AGAIN, PASSED]) {
    roll(6);
    assert.deepEqual(await nextTurn(), expected);
  }
});

test('a capture and a token home each roll again and keep the row; a useless rest passes the turn', async (t) => {
  const start_positions = [
    [28, 54, 53, 56],
    [4, -1, -1, -1],
  ];
  const { server, room_id, roll, move, nextTurn } = await runningMatch(t, { start_positions });
  const steps = [
    [() => roll(6), AGAIN],
    [() => (roll(2), move(0, 2, 30)), AGAIN],
    [() => (roll(2), move(1, 2, 56)), AGAIN],
    [() => (roll(1), move(0, 6, 36), move(2, 1, 54)), PASSED],
  ];
  for (const [act, expected] of steps) {
    act();
    assert.deepEqual(await nextTurn(), expected);
  }
  const { players } = await server.get(`/inspect/rooms/${room_id}`);
  assert.deepEqual(
    players.map(({ tokens }) => tokens),
    [
      [36, 56, 54, 56],
      [-1, -1, -1, -1],
    ],
  );
});

test('an action out of turn or against the rules changes nothing and earns a snapshot', async (t) => {
  const { clients, room_id, roll, move } = await runningMatch(t, { start_positions: [5, -1, -1, -1] });
  const refusedAt = async (client) => (await client.next('response_previous_room')).data.event_id;

  clients[1].send('send_dice', { room_id, peer_id: 0, dice_value: 3 });
  assert.equal(await refusedAt(clients[1]), 1);
  for (const act of [() => roll(7), () => move(0, 3, 8)]) {
    act();
    assert.equal(await refusedAt(clients[0]), 1);
  }
  roll(3);
  for (const act of [() => roll(3), () => move(0, 3, 9), () => move(0, 4, 9), () => move(1, 3, 0)]) {
    act();
    assert.equal(await refusedAt(clients[0]), 2);
  }
});

test('a time-out starts automatic play, which ends on request', async (t) => {
  const {
    clients: [idle],
    act,
  } = await runningMatch(t, { turn_seconds: 20 });
  await idle.next('stop_user_action');
  assert.equal((await idle.next('receive_dice')).is_auto_send, true);
  await idle.next('current_turn', ({ response_change_automove: auto }) => auto.peer_id === 0 && auto.is_automove);

  act('request_change_automove', { is_automove: false });
  assert.equal((await idle.next('response_change_automove')).is_automove, false);
  await idle.next('stop_user_action');
});

test('a restarted client hears nothing of its match until it asks, and then gets all of it', async (t) => {
  const match = await runningMatch(t, { start_positions: [5, 9, -1, -1] });
  const { server, clients, room_id } = match;
  const back = await server.comeBack(clients[1]);
  match.act('request_booster_dice', { booster_id: 4, booster_val: 0 });
  match.roll(3);
  assert.equal((await clients[0].next('response_booster_dice')).user_diamond, '46');
  await clients[0].next('receive_dice');
  assert.ok(!(await back.unread()).includes('receive_dice'));

  const { screen_flag, data } = await back.ask('request_previous_room', 'response_previous_room', { room_id });
  assert.deepEqual(
    [
      screen_flag,
      data.tokendata[1],
      data.current_dice_value,
      data.is_roll_dice,
      data.event_id,
      data.current_timer_time,
    ],
    [0, [5, 9, -1, -1], [3], false, 2, 20],
  );
  assert.equal((await back.next('room_info')).isfrom_previousroom, true);
  const { players } = await server.get(`/inspect/rooms/${room_id}`);
  assert.deepEqual(
    players.map(({ snapshots }) => snapshots),
    [1, 2],
  );
});

test('a cut link keeps the seat, and the results can be fetched afterwards', async (t) => {
  const { server, clients, room_id, act } = await runningMatch(t);
  await Promise.all([
    once(clients[1].socket, 'disconnect'),
    server.post('/inspect/faults', { user_id: clients[1].id, cut_seconds: 0 }),
  ]);
  act('request_leave_game');
  await until(async () => (await server.get(`/inspect/rooms/${room_id}`)).state === 'finished', 'the end');

  const back = await server.comeBack(clients[1]);
  const { screen_flag, data } = await back.ask('request_previous_room', 'response_previous_room', { room_id });
  assert.deepEqual([screen_flag, data[0].user_id, back.record.user_coin], [3, back.id, '2575']);
  assert.equal((await clients[0].ask('request_previous_room', 'response_previous_room', { room_id })).status, false);
});

test('a leaver on turn is passed over and ranked last; the insurance pays a loser once, a leaver never', async (t) => {
  const options = { size: 4, insurance_type: 2 };
  const { clients, room_id, act, nextTurn } = await runningMatch(t, { start_positions: [56, 56, 56, 55] }, options);
  act('request_leave_game');
  assert.deepEqual(await nextTurn(), PASSED);
  for (const [peer, client] of [...clients.entries()].slice(1, 3)) {
    await clients[3].next('current_turn', (turn) => turn.current_turn_peer_id === peer);
    client.send('send_dice', { room_id, dice_value: 1 });
    client.send('send_token_move', { room_id, token_id: 3, dice_value: 1, token_local_position: 56 });
  }
  assert.deepEqual(
    (await clients[3].next('game_result')).game_result_list.map((row) => row.peer_id),
    [1, 2, 3, 0],
  );

  const payout = await clients[3].call('request_insurance_reward');
  assert.deepEqual([payout.insurance_amount, payout.user_coin, payout.user_diamond], ['50', '2450', '45']);
  for (const client of clients) assert.equal((await client.call('request_insurance_reward')).status, false);
});

test('waiting rooms come back, and nobody’s peer id shifts when another player leaves', async (t) => {
  const server = await serve(t);
  const [first, second, owner] = await server.guests(3);
  const room_id = await joinRandom([first, second], { room_size: 4 });
  first.send('leave_request_join', { room_id });
  const waiting = await second.next('response_previous_room');
  assert.deepEqual([waiting.screen_flag, waiting.data.userdata[1].user_id], [1, second.id]);

  const lobby = await owner.ask('friend_create_room', 'friend_current_room_data', TABLE);
  await second.ask('friend_join_room', 'friend_current_room_data', lobby);
  second.send('leave_request_join', { room_id }); // the old room, as after an accepted invitation
  await second.unread();
  const back = await server.comeBack(owner);
  const { screen_flag, data } = await back.ask('request_previous_room', 'response_previous_room', {
    room_id: lobby._id,
  });
  assert.deepEqual(
    [screen_flag, data.userdata.map((slot) => slot.user_id)],
    [2, [owner.id, second.id, undefined, undefined]],
  );
  assert.equal((await server.get('/inspect/rooms')).length, 1);
});
