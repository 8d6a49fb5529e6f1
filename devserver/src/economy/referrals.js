// Rewards for spreading the word: referral codes, which pay both sides, and the one-time shared link.
import { Cause, because } from '../accounts/ledger.js';
import { wallet } from '../accounts/records.js';
import { demand, text } from '../core/input.js';

const ReferralSide = { ENTERED_A_CODE: 0, OWNS_THE_CODE: 1 };
/** "response_rewards" has codes of its own for its kinds. */
const GRANT_OF_COINS = 1;

export function serveReferrals({ config, events, gateway, rooms, users }) {
  function referralBonus(user, side, each, count) {
    return {
      ref_type: side,
      new_referral_count: String(count),
      receiver_referral_baseamount: String(each),
      receiver_referral_totalamount: String(each * count),
      user_coin: String(user.coins),
    };
  }

  /** The bonus closes every panel of the client, so it waits for a sign-in while its owner is in a room. */
  function payOwner(owner) {
    const count = owner.newReferrals;
    if (count === 0 || !gateway.isOnline(owner) || rooms.of(owner)) return;
    const each = config.settings.referral_receiver_coin_amount;
    users.add(owner, { coins: each * count }, { newReferrals: 0 }, because(Cause.REFERRAL, 'owner', `of ${count}`));
    const bonus = referralBonus(owner, ReferralSide.OWNS_THE_CODE, each, count);
    gateway.send(owner, 'response_referral', { status: true, message: 'Your friends have joined!', ...bonus });
  }

  events.on('signedIn', payOwner);

  gateway.on('request_referral', { answer: 'response_referral' }, ({ user, body, answer }) => {
    demand(!user.usedReferral, 'You have already used a referral code.');
    const code = text(body.referral_code).trim().toUpperCase();
    const owner = users.all().find((other) => other.referralCode === code && !other.isHouse);
    demand(owner && owner !== user, 'That referral code is not valid.');

    const coins = config.settings.referral_sender_coin_amount;
    users.add(user, { coins }, { usedReferral: true }, because(Cause.REFERRAL, 'entered', code));
    users.add(owner, { newReferrals: 1 });
    answer({ message: 'Welcome!', ...referralBonus(user, ReferralSide.ENTERED_A_CODE, coins, 1) });
    payOwner(owner);
  });

  gateway.on('request_share_refer', { answer: 'response_rewards' }, ({ user, answer }) => {
    demand(!user.sharedLink, 'You have had this reward already.');
    const coins = config.settings.share_reward_coins;
    users.add(user, { coins }, { sharedLink: true }, because(Cause.SHARE));
    answer({
      message: 'Thanks for sharing!',
      reward_coins: String(coins),
      reward_diamond: '0',
      iscoin_diamond_flag: GRANT_OF_COINS,
      ...wallet(user),
    });
  });
}
