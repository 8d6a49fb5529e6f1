// Chance that repeats from its seed. It is for dice, codes and draws, never for secrets.

export class Random {
  #state;

  constructor(seed) {
    this.#state = BigInt(seed);
  }

  /** A whole number from `low` to `high`, both included. */
  between(low, high) {
    this.#state = BigInt.asUintN(64, this.#state * 6364136223846793005n + 1442695040888963407n);
    return low + Number((BigInt(high - low + 1) * (this.#state >> 32n)) >> 32n);
  }

  pick(items) {
    return items[this.between(0, items.length - 1)];
  }

  shuffled(items) {
    const rest = [...items];
    return items.map(() => rest.splice(this.between(0, rest.length - 1), 1)[0]);
  }

  /** A generator of its own, so that one match's dice do not depend on what happens in another. */
  fork() {
    return new Random(this.between(0, 2 ** 31));
  }
}
