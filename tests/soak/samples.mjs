// Prints one line of JSON: a good sample of every event and acknowledgement, as one user hears them on a tour of
// the development server. The ids are replaced by those that the C++ fixtures use.
import { Player } from '../../devserver/test/player.js';
import { TABLE, joinRandom, serve } from '../../devserver/test/support.js';

const NUMBERED = ['current_turn', 'receive_dice', 'receive_token_move'];
// The same event, with another value of one of these, has another shape or takes another way through the game.
const VARIANT_KEYS = ['screen_flag', 'ref_type', 'product_flag'];

const cleanUps = [];
const server = await serve({ after: (cleanUp) => cleanUps.push(cleanUp) }, { start_positions: [56, 56, 56, 50] });
const samples = new Map();
const aliases = new Map();

function keep(name, payload, isAcknowledgement = false) {
  if (payload.status === false && name !== 'response_appupdate') return;
  // The game drops the relays of its own actions unread.
  if (NUMBERED.includes(name) && payload.peer_id === 0) return;
  const key = [name, ...VARIANT_KEYS.map((variant) => payload[variant])].join();
  // The first is kept, unless it is an empty list.
  if (!samples.has(key) || samples.get(key).payload.length === 0) samples.set(key, { name, isAcknowledgement, payload });
}

function listenTo(client) {
  client.socket.onAny((name, payload) => keep(name, payload));
  const call = client.call.bind(client);
  client.call = async (name, body) => {
    const answer = await call(name, body);
    keep(name, answer, true);
    return answer;
  };
  return client;
}

function roomNamed(id) {
  aliases.set(id, 'room-1');
  return { room_id: id };
}

async function tourLobby(user, other) {
  const catalogue = await user.ask('request_purchase_products', 'response_purchase_products');
  for (const { product_name: productId } of [catalogue.ludo_inapp_coin[0], catalogue.inapp_lucky_roll]) {
    user.send('request_inapp_verify', { product_receipt: JSON.stringify({ productId, transactionId: productId }) });
  }
  for (const request of ['dailybonus_claim', 'video_rewards', 'rolldice_bonus', 'dailyads_rewards', 'share_refer']) {
    user.send(`request_${request}`, { coin_value: 200 });
  }
  user.send('request_booster_dice_computer', { booster_val: 5, claim_id: 'device-1' });
  user.send('request_update_userdata', { user_name: 'Mira Sol', user_dp_id: 4 });
  user.send('request_add_wappshare', { mobile_no: '5550100200' });
  await user.ask('request_referral', 'response_referral', { referral_code: other.record.referral_code });
  await (await server.guest()).ask('request_referral', 'response_referral', user.record);
  await user.call('request_update_country', { user_country_code: 'SE' });
  await server.post(`/inspect/users/${user.id}`, { weekCoins: 1e6 });
  await user.ask('request_ledgeleaderbourd', 'response_ledgeleaderbourd');
  await server.post('/inspect/close-league');
  await server.post('/inspect/close-contest');
  await user.ask('request_getwinner', 'response_getwinner');
}

async function tourTable(user, other, room) {
  other.send('send_chat', { ...room, chat_message: 'Good%20luck' });
  other.send('send_emoji', { ...room, emoji_id: 2 });
  other.send('send_gift', { ...room, receiver_peer_id: 0, content_gift_index: 2 });
  other.send('send_buddy_request', { receiver_userid: user.id });
  await user.next('receive_buddy_request');
  await user.ask('accept_buddy_request', 'response_newbuddy', { request_sender_userid: other.id });
  other.send('send_friend_chat', { receiver_userid: user.id, message: 'Hello' });
  user.send('request_booster_dice', { ...room, booster_id: 0 });
  user.send('request_stop_user_action', room);
  await user.next('response_change_automove');
}

async function tourRandomRoom(clients) {
  const [user, other, , last] = clients;
  const room = roomNamed(await joinRandom(clients.slice(0, 3), { room_size: 4 }));
  await user.ask('request_previous_room', 'response_previous_room', room);
  await joinRandom([last], { room_size: 4 });
  await user.next('response_previous_room');
  await tourTable(user, other, room);

  const play = (client, peer) => new Player(client, { roomId: room.room_id, peer, players: 4 });
  const players = clients.slice(0, 3).map(play);
  last.send('request_leave_game', room);
  await user.next('response_leave_game');
  for (const player of players) player.resync();
  await user.next('game_result');
  user.send('request_previous_room', room);
  await user.next('response_previous_room', (answer) => answer.screen_flag === 3);
  for (const client of clients) client.socket.removeAllListeners('response_previous_room');
}

async function tourPrivateRoom([user, other, third]) {
  const lobby = await other.ask('friend_create_room', 'friend_current_room_data', TABLE);
  other.send('request_challenge_friend', { receiver_userid: user.id });
  await user.next('challenge_received');
  other.send('friend_remove_join', { room_id: lobby._id });

  const { _id, room_code } = await user.ask('friend_create_room', 'friend_current_room_data', TABLE);
  const room = roomNamed(_id);
  for (const client of [other, third]) await client.ask('friend_join_room', 'friend_current_room_data', { room_code });
  user.send('request_previous_room', room);
  third.send('friend_remove_join', room);
  await user.next('response_remove_friend_join');
  await user.ask('friend_request_game_start', 'friend_game_started');
}

async function tourTeamRooms([user, other, ...rest]) {
  const enter = async (client, request, body) =>
    client.call('reqJoinTeamRoom', (await client.call(request, body)).data);
  const { room_code, _id } = (await enter(user, 'reqCreateTeamFriendRoom', TABLE)).data;
  await enter(other, 'reqJoinTeamFriendRoom', { room_code });
  other.send('reqLeaveTeamFriendRoom', roomNamed(_id));
  await user.next('onTeamLeaveFriend');
  await enter(user, 'reqJoinTeamFriendRoom', (await enter(other, 'reqCreateTeamFriendRoom', TABLE)).data);

  const createTeam = async (client) => ({ team_code: (await client.call('reqTeamCreate', TABLE)).data.teamCode });
  await user.call('reqTeamJoin', await createTeam(other));
  await user.call('reqTeamLeave', await createTeam(user));
  await other.call('reqTeamJoin', await createTeam(user));
  await user.next('onTeamJoined');

  const terms = { ...TABLE, room_coin: 500, insurance_type: 1 };
  const room = roomNamed((await enter(user, 'reqTeamFindRoom', terms)).data._id);
  for (const client of [other, ...rest]) await enter(client, 'reqTeamFindRoom', terms);
  await user.next('game_start', ({ room_id }) => room_id === room.room_id);
  rest[0].send('reqTeamLeaveRoom', room);
  await user.next('resTeamGameOver');
  await user.call('request_insurance_reward');
}

async function tourAccounts(user, other) {
  const [asha, ben] = await server.post('/inspect/seed');
  const friend = await listenTo(server.connect()).signIn(asha.auth_token);
  await server.connect().signIn(ben.auth_token);
  await friend.next('fbfriend_statuschange');

  await user.signIn(user.token);
  await other.call('delete_user', { auth_token: other.token });
  const again = await listenTo(server.connect()).signIn(user.token);
  await user.next('session_expired');
  await again.call('delete_user', { auth_token: user.token });
  // Only a player whose time has run out hears this one.
  keep('stop_user_action', { peer_id: 0 });
}

const user = await listenTo(server.connect()).register('add_guestuser', { user_dp_id: 3, country: 'IN' });
const clients = [user, ...(await server.guests(3))];
clients.forEach(({ id }, peer) => aliases.set(id, peer === 0 ? 'user-1' : `peer-${peer}`));

await user.unread();
await tourLobby(user, clients[1]);
await tourRandomRoom(clients);
await tourPrivateRoom(clients);
await tourTeamRooms(clients);
await tourAccounts(user, clients[1]);

const inOrder = [...samples.keys()].sort().map((key) => samples.get(key));
console.log(JSON.stringify(inOrder, (_, value) => aliases.get(value) ?? value));
for (const cleanUp of cleanUps) cleanUp();
