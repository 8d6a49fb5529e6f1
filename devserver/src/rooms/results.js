// The money and the honours of a match: bets taken, prizes and experience given, results announced.
import { Cause, because } from '../accounts/ledger.js';
import { portrait, sendUserData } from '../accounts/records.js';
import { withMoreXp } from '../leagues/levels.js';
import { hasLeft } from '../match/match.js';
import { Insurance } from './terms.js';

const TEAM_NAMES = ['A', 'B'];

export function takeStake({ app, settings, bet, id }, { user, insurance }) {
  if (user.isHouse) return;
  app.users.add(user, { coins: -bet }, { stake: bet }, because(Cause.BET, id));
  if (insurance !== Insurance.DIAMONDS) return;
  app.users.add(user, { diamonds: -settings.insurance_diamond }, {}, because(Cause.INSURANCE_PREMIUM, id));
}

/** Closes a seat's account, once: when it finishes, when it gives up, or when the match ends. */
export function settle(room, seat, { rank, gaveUp = false }) {
  if (seat.prize !== undefined) return;
  seat.prize = gaveUp ? 0 : (room.prizes[rank - 1] ?? 0);

  const { app, settings } = room;
  const { user, prize } = seat;
  const win = rank === 1 ? 1 : 0;
  app.leagues.closeWeekIfDue();
  const counters = {
    coins: prize,
    played: 1,
    wins: win,
    twoPlayerWins: room.slots.length === 2 ? win : 0,
    fourPlayerWins: room.slots.length === 4 ? win : 0,
    weekWins: win,
    weekCoins: prize,
  };
  // The server's own players keep their level, so that every league stays peopled.
  if (user.isHouse) return app.users.add(user, { ...counters, coins: 0 });

  const isInsuredLoss = seat.insurance !== Insurance.NONE && !gaveUp && prize === 0;
  // A payout that the player has not claimed yet stays owed through later matches.
  const payout = isInsuredLoss ? Math.floor(room.bet * settings.insurance_share) : 0;
  const changes = {
    ...withMoreXp(user, gaveUp ? 0 : settings.xp_per_match + win * settings.xp_per_win),
    stake: 0,
    insuranceDue: user.insuranceDue + payout,
  };
  app.users.add(user, counters, changes, because(Cause.PRIZE, room.id, `rank ${rank}`));
}

/** "win_game" names the picture "profile_picurl" and the results "profileUrl"; a row carries both. */
function resultRow(seat, rank) {
  return {
    ...portrait(seat.user),
    profileUrl: seat.user.picture,
    peer_id: seat.peer,
    player_rank: rank,
    winning_coin: String(seat.prize),
  };
}

/** Every seat with its rank, best first. */
function standings({ match, seats, teams }) {
  if (!teams) return match.ranking.map((seat, place) => ({ seat, rank: place + 1 }));
  const ranked = seats.map((seat) => ({ seat, rank: seat.peer % 2 === match.winningTeam ? 1 : 2 }));
  return ranked.sort((a, b) => a.rank - b.rank);
}

export function resultRows(room) {
  return standings(room).map(({ seat, rank }) => resultRow(seat, rank));
}

/** Somebody is home, and the others play on. */
export function announceFinisher(room) {
  const winners = room.match.finishers.map((seat, place) => resultRow(seat, place + 1));
  room.broadcast('win_game', { status: true, message: '', winner_list: winners });
}

export function announceResults(room) {
  for (const { seat, rank } of standings(room)) settle(room, seat, { rank });

  const rows = resultRows(room);
  if (room.teams) {
    const userdata = rows.map((row) => ({ ...row, index_id: row.peer_id, team_id: TEAM_NAMES[row.peer_id % 2] }));
    const data = { winner_teamid: TEAM_NAMES[room.match.winningTeam], userdata };
    room.broadcast('resTeamGameOver', { status: true, message: '', data });
  } else {
    room.broadcast('game_result', { status: true, message: '', game_result_list: rows });
  }
  // No result event carries balances.
  for (const seat of room.seats) if (!hasLeft(seat)) sendUserData(room.app, seat.user);
}
