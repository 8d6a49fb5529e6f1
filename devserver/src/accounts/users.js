// The accounts and their session tokens. Records live in memory, and each change is written through.
import { createHash, randomBytes } from 'node:crypto';
import { Cause, Ledger } from './ledger.js';

export const Login = { GUEST: 'Guest', FACEBOOK: 'Facebook', APPLE: 'Apple', GOOGLE: 'Google' };

const FIRST_USER_NUMBER = 100001;

/** Tokens are kept only as digests, so the database gives none away. */
export const digest = (secret) => createHash('sha256').update(secret).digest('hex');

const blankRecord = () => ({
  login: Login.GUEST,
  identity: '', // who the user is to the outside sign-in service
  isHouse: false, // one of the server's own players
  avatar: 1,
  picture: '',
  country: 'global',
  appVersion: '',
  pushDigest: '',

  coins: 0,
  diamonds: 0,
  luckyRolls: 0,
  stake: 0, // the bet in a match that has not ended yet
  insuranceDue: 0,

  played: 0,
  wins: 0,
  twoPlayerWins: 0,
  fourPlayerWins: 0,
  level: 1,
  xp: 0,
  weekWins: 0,
  weekCoins: 0,
  leaguePrizes: [], // won, and not handed over yet

  // The names that end in "At" hold Unix milliseconds.
  dailyBonusAt: 0,
  bonusToDouble: 0,
  freeRollAt: 0,
  videoRewardAt: 0,
  ladderResetAt: 0,
  ladderClimbed: 0,
  usedReferral: false,
  newReferrals: 0,
  sharedLink: false,
  enteredContest: false,

  friends: [],
  buddies: [],
});

export class Users {
  #database;
  #config;
  #byId = new Map();

  constructor({ database, config }) {
    this.#database = database;
    this.#config = config;
    this.ledger = new Ledger(database);
    for (const { id, record } of database.all('SELECT id, record FROM users')) {
      this.#byId.set(id, { ...blankRecord(), ...JSON.parse(record) });
    }
  }

  get(id) {
    return this.#byId.get(id);
  }

  all() {
    return [...this.#byId.values()];
  }

  withIdentity(login, identity) {
    return this.all().find((user) => user.login === login && user.identity === identity);
  }

  create(fields) {
    const { start_coins, start_diamonds, start_lucky_rolls } = this.#config.settings;
    const number = this.#database.document('next user') ?? FIRST_USER_NUMBER;
    const user = {
      id: `u${number}`,
      number,
      name: `Guest${number}`,
      referralCode: `VR${number}`,
      ...blankRecord(),
      coins: start_coins,
      diamonds: start_diamonds,
      luckyRolls: start_lucky_rolls,
      ...fields,
    };
    this.#database.atomically(() => {
      this.#database.saveDocument('next user', number + 1);
      this.#database.run('INSERT INTO users VALUES (?, ?)', [user.id, JSON.stringify(user)]);
      this.ledger.record(user, Ledger.balances({}), { cause: Cause.START });
    });
    this.#byId.set(user.id, user);
    return user;
  }

  /** `why`, from `because`, is needed whenever coins, diamonds or lucky rolls change: it goes to the ledger. */
  update(user, changes, why = undefined) {
    const before = Ledger.balances(user);
    if (!why && Ledger.moved(before, { ...user, ...changes })) throw new Error('a balance changed without a cause');
    Object.assign(user, changes);
    this.#database.atomically(() => {
      this.#database.run('UPDATE users SET record = ? WHERE id = ?', [JSON.stringify(user), user.id]);
      if (why) this.ledger.record(user, before, why);
    });
  }

  /** Adds to counters, none of which goes below zero, and makes further changes in the same write. */
  add(user, amounts, changes = {}, why = undefined) {
    const sums = Object.entries(amounts).map(([field, amount]) => [field, Math.max(0, user[field] + amount)]);
    this.update(user, { ...Object.fromEntries(sums), ...changes }, why);
  }

  delete(user) {
    this.#byId.delete(user.id);
    this.#database.run('DELETE FROM users WHERE id = ?', [user.id]);
    this.#database.run('DELETE FROM sessions WHERE user_id = ?', [user.id]);
  }

  issueToken(user) {
    const token = randomBytes(24).toString('base64url');
    this.#database.run('INSERT INTO sessions VALUES (?, ?)', [digest(token), user.id]);
    return token;
  }

  withToken(token) {
    const row = this.#database.get('SELECT user_id FROM sessions WHERE token_digest = ?', [digest(token)]);
    return row ? this.get(row.user_id) : undefined;
  }

  revokeToken(token) {
    this.#database.run('DELETE FROM sessions WHERE token_digest = ?', [digest(token)]);
  }
}
