// Whole matches of each kind of room, played by scripted clients.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Player } from './player.js';
import { TABLE, joinRandom, serve } from './support.js';

const NEARLY_HOME = [56, 56, 44, 30];

function seatPlayers(clients, options, peers = clients.map((_, peer) => peer)) {
  return clients.map(
    (client, index) => new Player(client, { peer: peers[index], players: clients.length, ...options }),
  );
}

/** Waits for the results, and checks every player's board and balance against the server's. */
async function playOut(server, players, resultEvent = 'game_result') {
  const [result] = await Promise.all(players.map(({ client }) => client.next(resultEvent)));
  const room = (await server.get('/inspect/rooms')).at(-1);
  for (const { client, board, peer } of players) {
    assert.deepEqual(
      board.tokens,
      room.players.map(({ tokens }) => tokens),
    );
    const { data } = await client.next('user_data');
    assert.equal(data.user_coin, String(2500 - 100 + room.players[peer].prize));
    assert.equal(data.total_gameplay, '1');
  }
  return result;
}

/** Players are ready before the room is; they learn its id when it starts. */
function learnRoomId(players, event = 'game_start') {
  for (const player of players) player.client.socket.on(event, ({ room_id }) => (player.roomId = room_id));
  return players;
}

const prizes = (rows) => rows.map((row) => row.winning_coin);

for (const [name, quick] of [
  ['classic', false],
  ['quick', true],
]) {
  test(`a ${name} match of two, from the yards, needs no snapshot`, async (t) => {
    const server = await serve(t);
    const clients = await server.guests(2);
    const players = learnRoomId(seatPlayers(clients, { quick }));
    await joinRandom(clients, { game_mode: Number(quick) });

    assert.deepEqual(prizes((await playOut(server, players)).game_result_list), ['175', '0']);
    assert.deepEqual(
      players.map((player) => player.snapshots),
      [0, 0],
    );
  });
}

test('a lone player gets three of the server’s own, and finishers are announced as they come', async (t) => {
  const server = await serve(t, { bot_fill_seconds: 1, start_positions: NEARLY_HOME });
  const client = await server.guest();
  const players = learnRoomId(seatPlayers([client], { players: 4 }));
  await joinRandom([client], { room_size: 4 });

  const rows = (await playOut(server, players)).game_result_list;
  assert.deepEqual(prizes(rows), ['250', '100', '0', '0']);
  const { winner_list } = await client.next('win_game', (win) => win.winner_list.length === 2);
  assert.deepEqual(winner_list, rows.slice(0, 2));
});

test('lost, repeated and late events are mended by snapshots', async (t) => {
  const server = await serve(t, { start_positions: NEARLY_HOME });
  const clients = await server.guests(2);
  await server.post('/inspect/faults', { user_id: clients[1].id, drop: 1, repeat: 1, delay: 1, delay_seconds: 1 });
  const players = learnRoomId(seatPlayers(clients));
  await joinRandom(clients);

  await playOut(server, players);
  assert.ok(players[1].snapshots > 1);
});

test('a private room changes its owner, closes its gap and plays with three', async (t) => {
  const server = await serve(t, { start_positions: NEARLY_HOME });
  const [founder, ...clients] = await server.guests(4);
  const lobby = await founder.ask('friend_create_room', 'friend_current_room_data', TABLE);
  const join = (client, room_code) => client.ask('friend_join_room', 'response_match_making_friends', { room_code });
  const start = async (client) => (await client.ask('friend_request_game_start', 'startbtn_performed')).status;

  assert.equal(await start(founder), false);
  assert.equal((await join(clients[0], '1')).status, false);
  for (const [index, client] of clients.entries())
    assert.equal((await join(client, lobby.room_code)).index_id, index + 1);
  assert.match((await join(await server.guest(), lobby.room_code)).message, /full/);

  founder.send('friend_remove_join', { room_id: lobby._id });
  assert.equal((await clients[2].next('response_remove_friend_join')).game_start_button_indexid, 1);
  const players = learnRoomId(seatPlayers(clients), 'friend_game_started');
  assert.equal(await start(clients[1]), false);
  assert.equal(await start(clients[0]), true);

  const { userdata } = await clients[1].next('friend_game_started');
  assert.deepEqual(
    userdata.map((player) => player.user_id),
    clients.map(({ id }) => id),
  );
  assert.deepEqual(prizes((await playOut(server, players)).game_result_list), ['175', '100', '0']);
});

test('in a private team room, a player who is home moves the partner’s tokens', async (t) => {
  const server = await serve(t, { start_positions: [[56, 56, 56, 56], NEARLY_HOME, [56, 56, 44, 1], NEARLY_HOME] });
  const clients = await server.guests(4);
  const players = learnRoomId(seatPlayers(clients, { teams: true }));
  const reserved = await clients[0].call('reqCreateTeamFriendRoom', TABLE);
  const { room_code } = (await clients[0].call('reqJoinTeamRoom', reserved.data)).data;
  assert.match(room_code, /^0[1-9]/);
  for (const client of clients.slice(1)) {
    await client.call('reqJoinTeamRoom', (await client.call('reqJoinTeamFriendRoom', { room_code })).data);
  }

  const { winner_teamid, userdata } = (await playOut(server, players, 'resTeamGameOver')).data;
  assert.deepEqual(prizes(userdata), ['175', '175', '0', '0']);
  assert.deepEqual(
    userdata.map((row) => row.team_id === winner_teamid),
    [true, true, false, false],
  );
  assert.ok(players[0].partnerMoves > 0);
});

test('a team formed by code sits opposite each other and meets two quick-match players', async (t) => {
  const server = await serve(t, { start_positions: NEARLY_HOME });
  const clients = await server.guests(4);
  const [captain, partner, ...singles] = clients;
  const players = learnRoomId(seatPlayers(clients, { teams: true, quick: true }, [0, 2, 1, 3]));
  const terms = { ...TABLE, game_mode: 1 };

  const { teamCode } = (await captain.call('reqTeamCreate', terms)).data;
  await partner.call('reqJoinTeamRoom', (await partner.call('reqTeamJoin', { team_code: teamCode })).data);
  const { data } = await captain.call('reqJoinTeamRoom', (await captain.next('onTeamJoined')).data);
  assert.deepEqual(
    data.userdata.map((player) => player.index_id),
    [0, 2],
  );
  for (const single of singles)
    await single.call('reqJoinTeamRoom', (await single.call('reqTeamFindRoom', terms)).data);

  await playOut(server, players, 'resTeamGameOver');
});
