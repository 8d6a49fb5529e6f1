// The ledger: each way to earn or spend writes its entry, and the entries add up to the balances.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Player } from './player.js';
import { TABLE, serve, until } from './support.js';

const ONE_STEP_FROM_WINNING = [[56, 56, 56, 55], [-1, -1, -1, -1]];
const INSURED_BY_DIAMONDS = 2;

const ledgerOf = (server, client) => server.get(`/inspect/ledger?user_id=${client.id}`);
const summary = (entries) => entries.map(({ cause, detail, currency, amount }) => [cause, detail, currency, amount]);

/** Each currency's entries add up to the balance of the last, and that is the server's own balance. */
async function assertBooksBalance(server, client) {
  const user = await server.get(`/inspect/users/${client.id}`);
  const held = { coins: user.coins, diamonds: user.diamonds, lucky_rolls: user.luckyRolls };
  for (const [currency, balance] of Object.entries(held)) {
    const entries = (await ledgerOf(server, client)).filter((entry) => entry.currency === currency);
    assert.equal(
      entries.reduce((sum, { amount }) => sum + amount, 0),
      balance,
      currency,
    );
    assert.equal(entries.at(-1)?.balance ?? 0, balance, currency);
  }
}

test('every reward and purchase of the lobby writes its entry, with its cause', async (t) => {
  const server = await serve(t, { lucky_roll_bonus: [{ dice: 3, bonus_type: 2, bonus_value: 7 }] });
  const [client, friend] = await server.guests(2);
  const roll = () => client.ask('request_rolldice_bonus', 'response_rolldice_bonus');
  const steps = [
    () =>
      client.ask('request_inapp_verify', 'response_inapp_verify', {
        product_receipt: JSON.stringify({ productId: 'diamonds_50', transactionId: 't1' }),
      }),
    () => client.ask('request_dailybonus_claim', 'response_dailybonus_claim'),
    () => client.ask('request_video_rewards', 'response_video_rewards', { coin_value: 500 }),
    () => client.ask('request_video_rewards', 'response_video_rewards', { coin_value: 200 }),
    roll,
    roll,
    () => client.ask('request_dailyads_rewards', 'response_dailyads_rewards'),
    () => client.ask('request_share_refer', 'response_rewards'),
    () => friend.ask('request_referral', 'response_referral', { referral_code: client.record.referral_code }),
    () => client.next('response_referral'),
    () => client.send('request_booster_dice_computer', { booster_val: 3 }),
    async () => {
      await server.post(`/inspect/users/${client.id}`, { weekCoins: 1e6 });
      await server.post('/inspect/close-league');
      await client.next('ledge_winner');
    },
  ];
  for (const step of steps) await step();
  await client.unread();

  assert.deepEqual(summary((await ledgerOf(server, client)).slice(3)), [
    ['purchase', 'diamonds_50 t1', 'diamonds', 50],
    ['daily_bonus', '', 'coins', 500],
    ['daily_bonus', '', 'diamonds', 1],
    ['video', 'double', 'coins', 500],
    ['video', 'reward', 'coins', 200],
    ['lucky_roll', 'free', 'coins', 7],
    ['lucky_roll', 'bought', 'coins', 70],
    ['lucky_roll', 'bought', 'lucky_rolls', -1],
    ['video_ladder', 'rung 1', 'coins', 100],
    ['share', '', 'coins', 500],
    ['referral', 'owner of 1', 'coins', 1000],
    ['offline_boost', '', 'diamonds', -3],
    ['league_prize', 'Bronze 1st', 'coins', 5000],
  ]);
  assert.deepEqual(summary(await ledgerOf(server, friend)).at(-1), ['referral', `entered ${client.record.referral_code}`, 'coins', 500]);
  for (const each of [client, friend]) await assertBooksBalance(server, each);
});

test('a match writes its bet, premium, boost, gift, prize and insurance payout', async (t) => {
  const server = await serve(t, { start_positions: ONE_STEP_FROM_WINNING });
  const [winner, loser] = await server.guests(2);
  const join = (client, terms) => client.ask('request_join', 'response_match_making', { ...TABLE, room_size: 2, ...terms });
  await join(winner);
  await join(loser, { insurance_type: INSURED_BY_DIAMONDS });
  const { room_id: roomId } = await loser.next('game_start');

  const match = { room_id: roomId };
  assert.equal((await loser.ask('request_booster_dice', 'response_booster_dice', { ...match, booster_id: 4 })).status, true);
  await loser.ask('send_gift', 'response_gift_updatecoin', { ...match, receiver_peer_id: 0, content_gift_index: 1 });
  for (const [peer, client] of [winner, loser].entries()) new Player(client, { roomId, peer, players: 2 }).resync();
  await Promise.all([winner, loser].map((client) => client.next('game_result')));
  assert.equal((await loser.call('request_insurance_reward')).insurance_amount, '50');

  const room = roomId;
  assert.deepEqual(summary((await ledgerOf(server, loser)).slice(3)), [
    ['bet', room, 'coins', -100],
    ['insurance_premium', room, 'diamonds', -5],
    ['boost', `${room} boost 4`, 'diamonds', -4],
    ['gift', `${room} to 0`, 'coins', -25],
    ['insurance', '', 'coins', 50],
  ]);
  assert.deepEqual(summary((await ledgerOf(server, winner)).slice(3)), [
    ['bet', room, 'coins', -100],
    ['prize', `${room} rank 1`, 'coins', 175],
  ]);
  for (const each of [winner, loser]) await assertBooksBalance(server, each);
});

test('a payout still owed is kept through the next insured match, and both are paid at the claim', async (t) => {
  const server = await serve(t, { start_positions: ONE_STEP_FROM_WINNING });
  const [winner, loser] = await server.guests(2);
  const join = (client, terms) => client.ask('request_join', 'response_match_making', { ...TABLE, room_size: 2, ...terms });
  for (let match = 0; match < 2; match += 1) {
    await join(winner);
    await join(loser, { insurance_type: INSURED_BY_DIAMONDS });
    const { room_id: roomId } = await loser.next('game_start');
    for (const [peer, client] of [winner, loser].entries()) new Player(client, { roomId, peer, players: 2 }).resync();
    await Promise.all([winner, loser].map((client) => client.next('game_result')));
  }
  assert.equal((await loser.call('request_insurance_reward')).insurance_amount, '100');
  assert.equal((await loser.call('request_insurance_reward')).status, false);
  await assertBooksBalance(server, loser);
});

test('a cut at a request loses the request, or serves it and loses the answer', async (t) => {
  const server = await serve(t);
  let client = await server.guest();
  const bonuses = async () => (await ledgerOf(server, client)).filter(({ cause }) => cause === 'daily_bonus').length;
  for (const [cutAnswered, expected] of [
    [0, 0],
    [1, 2],
  ]) {
    await server.post('/inspect/faults', { user_id: client.id, cut_on: 'request_dailybonus_claim', cut_answered: cutAnswered });
    client.send('request_dailybonus_claim');
    await until(() => client.socket.disconnected, 'the cut');
    client = await server.comeBack(client);
    assert.equal(await bonuses(), expected);
  }
});
