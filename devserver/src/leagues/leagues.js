// The weekly leagues: tables by coins won, and prizes for the best three when the week ends on Monday, UTC.
import { Cause, because } from '../accounts/ledger.js';
import { RewardKind, portrait, wallet } from '../accounts/records.js';
import { inventWeek } from './house-players.js';
import { LEAGUES, leagueOf } from './levels.js';

const LONGEST_TABLE = 100;
const WINNERS_REMEMBERED = 10;
const ORDINALS = ['1st', '2nd', '3rd'];

function nextMonday() {
  const now = new Date();
  const daysAhead = (8 - now.getUTCDay()) % 7 || 7;
  return Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate() + daysAhead);
}

const byWinnings = (a, b) => b.weekCoins - a.weekCoins || a.number - b.number;
const tableRow = (user) => ({
  ...portrait(user),
  win_game: String(user.weekWins),
  total_wincoin: String(user.weekCoins),
});

const OVERVIEW = LEAGUES.map(({ name, fromLevel, prizes }, id) => ({
  ledge_id: id,
  ledge_name: name,
  level: LEAGUES[id + 1] ? `${fromLevel}-${LEAGUES[id + 1].fromLevel - 1}` : `${fromLevel}+`,
  coin_diamond: RewardKind.COINS,
  win_val: String(prizes[0]),
}));

export class Leagues {
  #app;
  /** `{ endsAt, lastWinners }`, the winners as table rows for each league. */
  #week;

  constructor(app) {
    this.#app = app;
    this.#week = app.database.document('league week');
    if (!this.#week) {
      // A new server makes up a week and closes it, so that there are last week's winners to show.
      app.database.atomically(() => this.#resetScores());
      this.closeWeek();
    }
    app.events.on('signedIn', (user) => {
      this.closeWeekIfDue();
      this.#handOverPrizes(user);
    });
    app.gateway.on('request_ledgeleaderbourd', { answer: 'response_ledgeleaderbourd' }, ({ user, answer }) => {
      this.closeWeekIfDue();
      answer(this.#leaderboard(user));
    });
  }

  closeWeekIfDue() {
    if (this.#week.endsAt <= Date.now()) this.closeWeek();
  }

  closeWeek() {
    const { database, users } = this.#app;
    database.atomically(() => {
      const tables = LEAGUES.map((_, league) => this.#table(league));
      tables.forEach((table, league) => this.#awardPrizes(table, league));
      const lastWinners = tables.map((table) => table.slice(0, WINNERS_REMEMBERED).map(tableRow));
      this.#week = { endsAt: nextMonday(), lastWinners };
      database.saveDocument('league week', this.#week);
      this.#resetScores();
    });
    for (const user of users.all()) this.#handOverPrizes(user);
  }

  #table(league) {
    return this.#app.users
      .all()
      .filter((user) => leagueOf(user) === league && user.weekCoins > 0)
      .sort(byWinnings);
  }

  #awardPrizes(table, league) {
    for (const [place, coins] of LEAGUES[league].prizes.entries()) {
      const user = table[place];
      if (!user || user.isHouse) continue;
      this.#app.users.update(user, { leaguePrizes: [...user.leaguePrizes, { league, place, coins }] });
    }
  }

  #resetScores() {
    const { random, users } = this.#app;
    for (const user of users.all()) {
      users.update(user, user.isHouse ? inventWeek(random, user) : { weekWins: 0, weekCoins: 0 });
    }
  }

  /** The prize closes every panel of the client, so it waits for a sign-in while its winner is in a room. */
  #handOverPrizes(user) {
    const { gateway, rooms, users } = this.#app;
    if (!gateway.isOnline(user) || rooms.of(user)) return;
    while (user.leaguePrizes.length > 0) {
      const [{ league, place, coins }, ...rest] = user.leaguePrizes;
      users.add(user, { coins }, { leaguePrizes: rest }, because(Cause.LEAGUE_PRIZE, LEAGUES[league].name, ORDINALS[place]));
      gateway.send(user, 'ledge_winner', {
        status: true,
        message: encodeURIComponent(`Congratulations! You came ${ORDINALS[place]} last week.`),
        ledge_win_val: String(coins),
        ledge_coin_diamond: RewardKind.COINS,
        win_ledge_id: league,
        ...wallet(user),
      });
    }
  }

  #leaderboard(user) {
    const league = leagueOf(user);
    const table = this.#table(league);
    const rank = table.indexOf(user) + 1;
    const friends = user.friends.map((id) => this.#app.users.get(id));
    const prizeRow = (coins, place) => ({
      rank: String(place + 1),
      win_val: String(coins),
      coin_diamond: RewardKind.COINS,
    });
    return {
      ledge: {
        ledge_end_timestamp: this.#week.endsAt,
        ledge_winning_price: LEAGUES[league].prizes.map(prizeRow),
        user_rank: { status: rank > 0, user_rank: String(rank), total_wincoin: String(user.weekCoins) },
        overview: OVERVIEW,
        previous_winner: this.#week.lastWinners[league],
        ledge_lederlist: table.slice(0, LONGEST_TABLE).map(tableRow),
      },
      friend: { friend_lederlist: friends.length > 0 ? [user, ...friends].sort(byWinnings).map(tableRow) : [] },
    };
  }
}
