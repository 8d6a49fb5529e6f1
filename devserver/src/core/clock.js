// Game time. Every wait is given in game seconds, which pass `speed` times as fast as real ones.
import { guarded } from './log.js';

const LONGEST_TIMEOUT_MS = 2 ** 31 - 1;

export class Clock {
  #speed;
  #stopped = false;

  constructor(speed) {
    this.#speed = speed;
  }

  /** Runs the action later. Returns a timer for `clearTimeout`. */
  after(seconds, action) {
    const run = () => this.#stopped || guarded('a timer', action);
    return setTimeout(run, Math.min(this.#milliseconds(seconds), LONGEST_TIMEOUT_MS)).unref();
  }

  /** The real moment, in Unix milliseconds, at which so many game seconds will have passed. */
  deadline(seconds) {
    return Date.now() + Math.round(this.#milliseconds(seconds));
  }

  secondsUntil(deadline) {
    return Math.max(0, ((deadline - Date.now()) * this.#speed) / 1000);
  }

  stop() {
    this.#stopped = true;
  }

  #milliseconds(seconds) {
    return (seconds * 1000) / this.#speed;
  }
}
