// What a room is played for: the bet, the mode, the prizes, and what each player asked for on joining.
import { demand, integer, isBetween } from '../core/input.js';

export const Mode = { CLASSIC: 0, QUICK: 1, MASTER: 2 };
export const Insurance = { NONE: 0, VIDEO: 1, DIAMONDS: 2 };

export function demandBet(user, bet) {
  demand(user.coins >= bet, 'You do not have enough coins for this table.');
}

/** The `{ bet, mode }` of a request to find or open a room. */
export function readTerms(settings, user, body) {
  const bets = [...settings.roomcoin_entrylist, ...settings.friend_roomcoin_entry_list];
  demand(bets.includes(body.room_coin), 'There is no table with that entry amount.');
  demandBet(user, body.room_coin);
  return { bet: body.room_coin, mode: integer(body.game_mode, Mode.CLASSIC, Mode.MASTER) };
}

/** The `{ colour, insurance }` of such a request. */
export function readChoices(settings, user, body) {
  const insurance = isBetween(body.insurance_type, 0, Insurance.DIAMONDS) ? body.insurance_type : Insurance.NONE;
  const isAffordable = insurance !== Insurance.DIAMONDS || user.diamonds >= settings.insurance_diamond;
  demand(isAffordable, 'You do not have enough diamonds for the insurance.');
  return { colour: isBetween(body.user_token_color, 0, 3) ? body.user_token_color : 0, insurance };
}

/** Coins by rank, first rank first. In a team match each of the two winners gets the one prize. */
export function prizesFor(settings, { bet, players, teams }) {
  const first = players === 4 && !teams ? settings.bet_win_value_4player : settings.bet_win_value_2player;
  const factors = players === 2 || teams ? [first] : [first, settings.second_place_factor];
  return factors.map((factor) => Math.floor(factor * bet));
}
