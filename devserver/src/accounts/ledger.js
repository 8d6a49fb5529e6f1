// The books: every credit and debit of every account, with its cause. `Users` writes them, in the same
// write as the balance that changed, so no balance moves without its entry.

/** Why a balance moved. The detail of an entry names the product, room, reward or origin. */
export const Cause = {
  START: 'start', // a new account's balances
  PURCHASE: 'purchase', // product id and transaction id
  DAILY_BONUS: 'daily_bonus',
  LUCKY_ROLL: 'lucky_roll', // free or bought
  VIDEO: 'video', // reward or double
  VIDEO_LADDER: 'video_ladder', // the rung
  REFERRAL: 'referral', // entered or owner
  SHARE: 'share',
  LEAGUE_PRIZE: 'league_prize', // league and place
  BET: 'bet', // room id
  BET_RETURN: 'bet_return', // a match that a restart of the server ended
  PRIZE: 'prize', // room id
  INSURANCE_PREMIUM: 'insurance_premium', // room id
  INSURANCE: 'insurance', // the payout after an insured loss
  BOOST: 'boost', // room id and the boost's index
  OFFLINE_BOOST: 'offline_boost', // used against the computer
  GIFT: 'gift', // room id and the receiver's peer id
  INSPECTION: 'inspection', // set through /inspect
};

/** The counters that are money, by the name that an entry gives them. */
const CURRENCIES = { coins: 'coins', diamonds: 'diamonds', luckyRolls: 'lucky_rolls' };

const SCHEMA = `CREATE TABLE IF NOT EXISTS ledger (
  seq INTEGER PRIMARY KEY, at INTEGER NOT NULL, user_id TEXT NOT NULL, currency TEXT NOT NULL,
  amount INTEGER NOT NULL, balance INTEGER NOT NULL, cause TEXT NOT NULL, detail TEXT NOT NULL)`;

/** The `why` of a change of balance, for `Users.add` and `Users.update`. */
export const because = (cause, ...details) => ({ cause, detail: details.filter((part) => part !== '').join(' ') });

export class Ledger {
  #database;

  constructor(database) {
    this.#database = database;
    database.exec(SCHEMA);
  }

  /** The money counters of a record, to be compared with those after a change. */
  static balances(user) {
    return Object.fromEntries(Object.keys(CURRENCIES).map((field) => [field, user[field] ?? 0]));
  }

  static moved(before, user) {
    return Object.keys(CURRENCIES).some((field) => before[field] !== (user[field] ?? 0));
  }

  /** Writes one entry for each counter that differs from `before`. */
  record(user, before, { cause, detail = '' }) {
    for (const [field, currency] of Object.entries(CURRENCIES)) {
      const amount = (user[field] ?? 0) - before[field];
      if (amount === 0) continue;
      this.#database.run('INSERT INTO ledger (at, user_id, currency, amount, balance, cause, detail) VALUES (?, ?, ?, ?, ?, ?, ?)', [
        Date.now(),
        user.id,
        currency,
        amount,
        user[field],
        cause,
        detail,
      ]);
    }
  }

  /** Oldest first; of one user when `userId` is given. */
  entries(userId) {
    const where = userId ? ' WHERE user_id = ?' : '';
    return this.#database.all(`SELECT * FROM ledger${where} ORDER BY seq`, userId ? [userId] : []);
  }
}
