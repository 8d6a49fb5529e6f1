// How a user is written on the wire. Amounts travel as decimal text and names percent-encoded.
import { leagueOf, xpTarget } from '../leagues/levels.js';

/** The reward kind codes of the lobby's messages. */
export const RewardKind = { DIAMONDS: 1, COINS: 2, LUCKY_ROLLS: 3 };

/** An amount of a reward kind, in the form that `Users.add` takes. */
export function reward(kind, amount) {
  return { [kind === RewardKind.DIAMONDS ? 'diamonds' : 'coins']: Number(amount) };
}

export function wallet(user) {
  return { user_coin: String(user.coins), user_diamond: String(user.diamonds) };
}

/** What it takes to show a name and a picture. The server holds no social-network tokens. */
export function portrait(user) {
  return {
    user_id: user.id,
    user_name: encodeURIComponent(user.name),
    user_dp_id: user.avatar,
    fb_token: '',
    profile_picurl: user.picture,
  };
}

/** What any other player may see. */
export function publicProfile(user) {
  return {
    ...portrait(user),
    user_coin: String(user.coins),
    user_level: String(user.level),
    total_gameplay: String(user.played),
    win_game: String(user.wins),
    win_2play_game: String(user.twoPlayerWins),
    win_4play_game: String(user.fourPlayerWins),
    login_type: user.login,
    app_version: user.appVersion,
    user_country_code: user.country,
  };
}

/** The user's own record: the "data" of "user_data". */
export function ownRecord({ clock, config }, user) {
  return {
    ...publicProfile(user),
    ...wallet(user),
    display_userid: String(user.number),
    lucky_roll_remain_counter: user.luckyRolls,
    lucky_roll_remain_seconds: Math.ceil(clock.secondsUntil(user.freeRollAt)),
    daily_reward_remain_seconds: Math.ceil(clock.secondsUntil(user.dailyBonusAt)),
    remain_reward_ads: Math.max(0, config.settings.reward_video_ads.length - user.ladderClimbed),
    reward_ads_endtime: user.ladderResetAt,
    is_wappshare_used: user.enteredContest,
    referral_code: user.referralCode,
    isshow_referral: !user.usedReferral,
    ledgeObj: { xp: user.xp, ledge: leagueOf(user), ledgeLevel: user.level, targetXp: xpTarget(user.level) },
  };
}

/** Sends "user_data". Only at a sign-in may it make the client look for an interrupted room. */
export function sendUserData(app, user, { atSignIn = false } = {}) {
  const data = { ...ownRecord(app, user), is_check_previous_room: atSignIn };
  app.gateway.send(user, 'user_data', { status: true, message: '', data });
}
