// The lobby's rewards and their cool-downs: daily bonus, lucky dice, videos, and the insurance payout.
import { Cause, because } from '../accounts/ledger.js';
import { reward, wallet } from '../accounts/records.js';
import { ACK } from '../core/gateway.js';
import { demand, integer } from '../core/input.js';
import { warn } from '../core/log.js';

const BOUGHT_ROLL_FACTOR = 10;
/** The client's die tumbles until the answer comes, which on loopback would be before anybody has seen it. */
const TUMBLE_SECONDS = 1;

export function serveRewards({ clock, config, events, gateway, random, users }) {
  const isDue = (moment) => moment <= Date.now();

  /** The client learns when the ladder opens again only with its user data, so the day begins at sign-in. */
  function renewLadder(user) {
    if (!isDue(user.ladderResetAt)) return;
    users.update(user, { ladderClimbed: 0, ladderResetAt: clock.deadline(config.settings.video_ladder_seconds) });
  }

  events.on('signingIn', renewLadder);
  events.on('signedIn', (user) => {
    if (isDue(user.dailyBonusAt)) gateway.send(user, 'daily_bonus_founded', {});
  });

  gateway.on('request_dailybonus_claim', { answer: 'response_dailybonus_claim' }, ({ user, answer }) => {
    demand(isDue(user.dailyBonusAt), 'Your next bonus is not ready yet.');
    const { daily_bonus_coins: coins, daily_bonus_diamonds: diamonds, daily_bonus_seconds: wait } = config.settings;
    const changes = { dailyBonusAt: clock.deadline(wait), bonusToDouble: coins };
    users.add(user, { coins, diamonds }, changes, because(Cause.DAILY_BONUS));
    answer({
      daily_bonus_coin: String(coins),
      daily_bonus_diamond: String(diamonds),
      daily_reward_remain_seconds: wait,
      ...wallet(user),
    });
  });

  gateway.on('request_rolldice_bonus', { answer: 'response_rolldice_bonus' }, ({ user, answer }) => {
    const isFree = isDue(user.freeRollAt);
    demand(isFree || user.luckyRolls > 0, 'You have no lucky dice left.');
    const { lucky_roll_bonus: faces, lucky_roll_seconds: wait } = config.settings;
    const face = random.pick(faces);
    const amount = face.bonus_value * (isFree ? 1 : BOUGHT_ROLL_FACTOR);
    const cost = isFree ? { freeRollAt: clock.deadline(wait) } : { luckyRolls: user.luckyRolls - 1 };
    users.add(user, reward(face.bonus_type, amount), cost, because(Cause.LUCKY_ROLL, isFree ? 'free' : 'bought'));
    clock.after(TUMBLE_SECONDS, () =>
      answer({
        lucky_roll_obj: { ...face, bonus_value: amount },
        lucky_roll_remain_counter: user.luckyRolls,
        lucky_roll_remain_seconds: Math.ceil(clock.secondsUntil(user.freeRollAt)),
        ...wallet(user),
      }),
    );
  });

  // "coin_value" only tells the two uses of a video apart: doubling the bonus just claimed, or the plain reward.
  gateway.on('request_video_rewards', { answer: 'response_video_rewards' }, ({ user, body, answer }) => {
    const { video_rewards_amount, video_reward_seconds } = config.settings;
    const doubles = user.bonusToDouble > 0 && body.coin_value === user.bonusToDouble;
    demand(doubles || isDue(user.videoRewardAt), 'The next video reward is not ready yet.');
    const coins = doubles ? user.bonusToDouble : video_rewards_amount;
    users.add(
      user,
      { coins },
      doubles ? { bonusToDouble: 0 } : { videoRewardAt: clock.deadline(video_reward_seconds) },
      because(Cause.VIDEO, doubles ? 'double' : 'reward'),
    );
    answer({ message: 'Thanks for watching!', rewards_coin: String(coins), ...wallet(user) });
  });

  gateway.on('request_dailyads_rewards', { answer: 'response_dailyads_rewards' }, ({ user, answer }) => {
    renewLadder(user);
    const ladder = config.settings.reward_video_ads;
    const rung = ladder[user.ladderClimbed];
    demand(rung, "You have collected all of today's video rewards.");
    const why = because(Cause.VIDEO_LADDER, `rung ${user.ladderClimbed + 1}`);
    users.add(user, { ...reward(rung.reward_type, rung.reward_val), ladderClimbed: 1 }, {}, why);
    answer({
      message: 'Here is your video reward!',
      rewards_data: rung,
      remain_reward_ads: ladder.length - user.ladderClimbed,
      ...wallet(user),
    });
  });

  gateway.on('request_insurance_reward', { answer: ACK }, ({ user, answer }) => {
    const coins = user.insuranceDue;
    demand(coins > 0, 'There is nothing to pay out.');
    users.add(user, { coins }, { insuranceDue: 0 }, because(Cause.INSURANCE));
    answer({ insurance_amount: String(coins), ...wallet(user) });
  });

  // Boost dice that were used in a match against the computer. The client offers no boost that its balance cannot
  // pay, so a charge for more than there is comes from its fault: the balance stops at 0.
  gateway.on('request_booster_dice_computer', { answer: 'response_booster_dice_computer' }, ({ user, body, answer }) => {
    const diamonds = integer(body.booster_val);
    if (diamonds > user.diamonds) warn(`a charge of ${diamonds} diamonds found ${user.diamonds}`);
    users.add(user, { diamonds: -diamonds }, {}, because(Cause.OFFLINE_BOOST));
    answer(wallet(user));
  });
}
