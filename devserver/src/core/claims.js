// Requests that carry a "claim_id": a client sends such a request again when it did not hear the answer, so the first
// answer to a claim is kept, and every later copy gets it again and changes nothing. Only the balances in it are
// brought up to date, since they may have moved since.
import { wallet } from '../accounts/records.js';

export class Claims {
  #database;

  constructor(database) {
    this.#database = database;
    database.exec(`CREATE TABLE IF NOT EXISTS claims (
      user_id TEXT NOT NULL, claim_id TEXT NOT NULL, answer TEXT NOT NULL, PRIMARY KEY (user_id, claim_id))`);
  }

  /** The answer given before, or undefined. */
  answered(user, claimId) {
    const row = this.#database.get('SELECT answer FROM claims WHERE user_id = ? AND claim_id = ?', [user.id, claimId]);
    if (!row) return undefined;
    const earlier = JSON.parse(row.answer);
    return 'user_coin' in earlier ? { ...earlier, ...wallet(user) } : earlier;
  }

  keep(user, claimId, answer) {
    this.#database.run('INSERT OR IGNORE INTO claims VALUES (?, ?, ?)', [user.id, claimId, JSON.stringify(answer)]);
  }
}
