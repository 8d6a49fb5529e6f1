// The rules of the board: where a token may go, and whom it captures there. No turns, no time, no wire.
//
// A token's place is its path index, counted from its owner's start square: 0 to 50 on the shared ring,
// 51 to 55 in the home column, and the three special values below.

export const YARD = -1;
export const HOME = 56;
/** The one ring square that a path leaves out. Only a token on an extra lap of a quick match gets there. */
export const LAP_SQUARE = -2;

const RING = 52;
const LAST_ON_RING = 50;
const CORNER_DISTANCE = 13;
const SAFE_AFTER_CORNER = [0, 8];

const stepsFromStart = (index) => (index === LAP_SQUARE ? RING - 1 : index);

export class Board {
  constructor({ players, quick = false, teams = false }) {
    this.quick = quick;
    this.teams = teams;
    /** Four path indexes for each peer. */
    this.tokens = Array.from({ length: players }, () => [YARD, YARD, YARD, YARD]);
    /** For each peer, whether it has captured. In a quick match that opens its home column. */
    this.hasCaptured = Array(players).fill(false);
  }

  /** Stands a peer's tokens anywhere. One inside the home column implies that the column is open. */
  place(peer, indexes) {
    this.tokens[peer] = [...indexes];
    if (this.quick && indexes.some((index) => index > LAST_ON_RING)) this.hasCaptured[peer] = true;
  }

  clear(peer) {
    this.tokens[peer].fill(YARD);
  }

  isHome(peer) {
    return this.tokens[peer].every((index) => index === HOME);
  }

  progress(peer) {
    return this.tokens[peer].reduce((sum, index) => sum + stepsFromStart(index), 0);
  }

  /** Every move open to a peer with these dice. In a team, one who is home moves the partner's tokens. */
  moves(peer, dice) {
    const owner = this.teams && this.isHome(peer) ? (peer + 2) % 4 : peer;
    return [...new Set(dice)]
      .flatMap((value) => this.tokens[owner].map((from, token) => ({ owner, token, value, from })))
      .map((move) => ({ ...move, to: this.#destination(move) }))
      .filter((move) => move.to !== undefined);
  }

  /** The tokens, as `{ peer, token }`, that a move would send back to their yards. */
  victims({ owner, to }) {
    if (this.isSafe(to)) return [];
    const square = this.#ringSquare(owner, to);
    return this.tokens.flatMap((indexes, peer) => {
      if (peer === owner || (this.teams && peer % 2 === owner % 2)) return [];
      return indexes.flatMap((index, token) => (this.#ringSquare(peer, index) === square ? [{ peer, token }] : []));
    });
  }

  isSafe(index) {
    return index > LAST_ON_RING || SAFE_AFTER_CORNER.includes(stepsFromStart(index) % CORNER_DISTANCE);
  }

  /** Makes one of `moves()`, and returns its victims. */
  apply(move) {
    const victims = this.victims(move);
    for (const { peer, token } of victims) this.tokens[peer][token] = YARD;
    if (victims.length > 0) this.hasCaptured[move.owner] = true;

    this.tokens[move.owner][move.token] = move.to;
    if (this.quick && move.to === HOME) this.tokens[move.owner].fill(HOME);
    return victims;
  }

  #destination({ owner, from, value }) {
    if (from === YARD) return value === 6 ? 0 : undefined;

    const steps = stepsFromStart(from) + value;
    const staysOnRing = from === LAP_SQUARE || (this.quick && !this.hasCaptured[owner]);
    if (staysOnRing) return steps === RING - 1 ? LAP_SQUARE : steps % RING;
    return steps <= HOME ? steps : undefined;
  }

  /** The ring square that everybody means by this place; undefined off the ring. Two players sit opposite. */
  #ringSquare(peer, index) {
    if (index === YARD || index > LAST_ON_RING) return undefined;
    const corner = this.tokens.length === 2 ? peer * 2 : peer;
    return (corner * CORNER_DISTANCE + stepsFromStart(index)) % RING;
  }
}
