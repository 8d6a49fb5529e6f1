// The economy, the leagues and the contest.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { serve } from './support.js';

const NEVER = 1e9;

test('a receipt is honoured once, whoever brings it', async (t) => {
  const server = await serve(t);
  const [buyer, thief] = await server.guests(2);
  const catalogue = await buyer.ask('request_purchase_products', 'response_purchase_products');
  const verify = (client, productId, transactionId, claim = '') =>
    client.ask('request_inapp_verify', 'response_inapp_verify', {
      product_receipt: JSON.stringify({ productId, transactionId }),
      claim_id: claim,
    });

  const coins = catalogue.ludo_inapp_coin[0].product_name;
  assert.equal((await verify(buyer, coins, 't1')).user_coin, '7500');
  for (const refused of [[buyer, coins, 't1'], [thief, coins, 't1'], [buyer, coins, ''], [buyer, 'gold', 't2']]) {
    assert.equal((await verify(...refused)).status, false);
  }
  const rolls = await verify(buyer, catalogue.inapp_lucky_roll.product_name, 't2');
  assert.deepEqual([rolls.product_flag, rolls.lucky_roll_remain_counter, rolls.user_coin], [3, 6, '7500']);

  // Sent again after a lost answer, a receipt gets its first answer, and nothing more.
  for (let times = 0; times < 2; times += 1) {
    const answer = await verify(buyer, coins, 't3', 'claim-1');
    assert.deepEqual([answer.status, answer.claim_id, answer.user_coin], [true, 'claim-1', '12500']);
  }
});

test('each reward runs out, and the server decides its amount', async (t) => {
  const server = await serve(t, {
    daily_bonus_seconds: NEVER,
    lucky_roll_seconds: NEVER,
    video_reward_seconds: NEVER,
    video_ladder_seconds: NEVER,
    lucky_roll_bonus: [{ dice: 1, bonus_type: 2, bonus_value: 7 }],
  });
  const client = await server.guest();
  const cases = [
    // request, answer, body, the coins of each grant before the first refusal
    ['request_dailybonus_claim', 'response_dailybonus_claim', {}, [500]],
    ['request_video_rewards', 'response_video_rewards', { coin_value: 500 }, [500, 200]],
    ['request_rolldice_bonus', 'response_rolldice_bonus', {}, [7, 70]],
    ['request_dailyads_rewards', 'response_dailyads_rewards', {}, [100, 200, 0, 400, 600, 0, 1000, 0]],
    ['request_share_refer', 'response_rewards', {}, [500]],
  ];
  let balance = 2500;
  for (const [request, answer, body, grants] of cases) {
    for (const coins of grants) {
      balance += coins;
      assert.equal((await client.ask(request, answer, body)).user_coin, String(balance), request);
    }
    assert.equal((await client.ask(request, answer, body)).status, false, request);
  }
});

test('a boost charge is answered with the balances, charged once for its claim, and stops at 0', async (t) => {
  const server = await serve(t);
  const client = await server.guest();
  const charge = (diamonds, claim) =>
    client.ask('request_booster_dice_computer', 'response_booster_dice_computer', {
      booster_val: diamonds,
      claim_id: claim,
    });
  const first = await charge(15, 'device-1');
  assert.deepEqual([first.status, first.claim_id, first.user_diamond], [true, 'device-1', '35']);
  assert.equal((await charge(15, 'device-1')).user_diamond, '35');
  assert.equal((await charge(-5, 'device-2')).status, false);
  assert.equal((await charge(9999, 'device-3')).user_diamond, '0');
  assert.equal((await client.signIn(client.token)).record.user_diamond, '0');
});

test('a claim sent again gets its first answer with the balances of now, and pays nothing more', async (t) => {
  const server = await serve(t);
  const [client, other] = await server.guests(2);
  const climb = (who, claim) => who.ask('request_dailyads_rewards', 'response_dailyads_rewards', { claim_id: claim });
  const first = await climb(client, 'device-1');
  assert.equal(first.user_coin, '2600');
  await client.ask('request_dailybonus_claim', 'response_dailybonus_claim');

  const again = await climb(client, 'device-1');
  assert.deepEqual([again.rewards_data, again.remain_reward_ads, again.user_coin], [first.rewards_data, 7, '3100']);
  assert.equal(again.claim_id, 'device-1');
  // Another account's claim of the same id is its own.
  assert.equal((await climb(other, 'device-1')).user_coin, '2600');
  assert.equal((await climb(client, 'device-2')).user_coin, '3300');
});

test('a passing failure of the server is not kept, a final answer is, and a copy served meanwhile pays once', async (t) => {
  const server = await serve(t, { lucky_roll_seconds: NEVER, lucky_roll_bonus: [{ dice: 2, bonus_type: 2, bonus_value: 7 }] });
  const client = await server.guest();
  const fault = (key, request) => server.post('/inspect/faults', { user_id: client.id, [key]: request, delay_seconds: 1 });
  const bonus = () => client.ask('request_dailybonus_claim', 'response_dailybonus_claim', { claim_id: 'bonus-1' });
  const roll = (claim) => client.ask('request_rolldice_bonus', 'response_rolldice_bonus', { claim_id: claim });

  await fault('fail_on', 'request_dailybonus_claim');
  const failed = await bonus();
  assert.deepEqual([failed.status, failed.retry, failed.claim_id, failed.user_coin], [false, true, 'bonus-1', undefined]);
  assert.equal((await bonus()).user_coin, '3000');
  assert.equal((await bonus()).user_coin, '3000');

  // Refused for good, a claim keeps its refusal even once the refusal would no longer hold.
  await server.post(`/inspect/users/${client.id}`, { luckyRolls: 0 });
  assert.equal((await roll('roll-1')).user_coin, '3007');
  const refused = await roll('roll-2');
  assert.deepEqual([refused.status, refused.retry], [false, undefined]);
  await server.post(`/inspect/users/${client.id}`, { luckyRolls: 1 });
  assert.equal((await roll('roll-2')).status, false);
  client.send('request_rolldice_bonus', { claim_id: 'roll-3' });
  const copies = [await roll('roll-3'), await client.next('response_rolldice_bonus')];
  assert.deepEqual(copies.map(({ user_coin }) => user_coin), ['3077', '3077']);

  await fault('repeat_on', 'request_video_rewards');
  client.send('request_video_rewards', { coin_value: 1, claim_id: 'video-1' });
  client.send('request_video_rewards', { coin_value: 1, claim_id: 'video-1' });
  const answers = [];
  for (let count = 0; count < 3; count += 1) answers.push(await client.next('response_video_rewards'));
  assert.deepEqual(answers.map(({ claim_id, user_coin }) => [claim_id, user_coin]), Array(3).fill(['video-1', '3277']));

  await fault('delay_on', 'request_dailyads_rewards');
  const sent = Date.now();
  const rung = await client.ask('request_dailyads_rewards', 'response_dailyads_rewards', { claim_id: 'rung-1' });
  assert.equal(rung.user_coin, '3377');
  assert.ok(Date.now() - sent >= 1000 / 500, 'the answer came late');
  const ledger = await server.get(`/inspect/ledger?user_id=${client.id}`);
  const paid = ['daily_bonus', 'lucky_roll', 'video', 'video_ladder'];
  const coinsPaid = (cause) => ledger.filter((entry) => entry.cause === cause && entry.currency === 'coins').length;
  assert.deepEqual(paid.map(coinsPaid), [1, 2, 1, 1]);
});

test('a referral pays the newcomer at once, and an absent owner at the next sign-in', async (t) => {
  const server = await serve(t);
  const [owner, ...newcomers] = await server.guests(3);
  const enter = (client) =>
    client.ask('request_referral', 'response_referral', { referral_code: owner.record.referral_code.toLowerCase() });
  assert.equal((await enter(owner)).status, false);
  owner.send('user_logout', { auth_token: owner.token });
  await owner.unread();

  for (const client of newcomers) assert.equal((await enter(client)).user_coin, '3000');
  assert.equal((await enter(newcomers[0])).status, false);
  await owner.signIn(owner.token);
  const bonus = await owner.next('response_referral');
  assert.deepEqual([bonus.ref_type, bonus.new_referral_count, bonus.user_coin], [1, '2', '4500']);
});

test('the best of a week wins its prize, and an entrant wins the contest', async (t) => {
  const server = await serve(t);
  const client = await server.guest();
  const league = async () => (await client.ask('request_ledgeleaderbourd', 'response_ledgeleaderbourd')).ledge;
  const before = await league();
  assert.ok(!before.user_rank.status && before.ledge_lederlist.length > 5 && before.previous_winner.length > 5);

  await server.post(`/inspect/users/${client.id}`, { weekCoins: 1e6 });
  assert.equal((await league()).user_rank.user_rank, '1');
  await server.post('/inspect/close-league');
  assert.equal((await client.next('ledge_winner')).user_coin, '7500');
  const after = await league();
  assert.deepEqual([after.previous_winner[0].user_id, after.user_rank.status], [client.id, false]);

  await client.ask('request_add_wappshare', 'response_add_wappshare', { mobile_no: '5550100200' });
  await server.post('/inspect/close-contest');
  assert.equal((await client.ask('request_getwinner', 'response_getwinner')).data.winner_list[0].user_id, client.id);
});
