// The register of rooms: which exist, which codes are taken, and who sits where. Rooms live in memory only.
import { Cause, because } from '../accounts/ledger.js';
import { RoomState } from './room.js';

/** So many finished rooms are remembered, for players who come back to see how theirs ended. */
const FINISHED_ROOMS_KEPT = 200;
const CODE_DIGITS = 6;

export class Rooms {
  #app;
  #byId = new Map();
  #byUser = new Map();

  constructor(app) {
    this.#app = app;
    // The matches of the last run went with it; their bets go back.
    for (const user of app.users.all()) {
      if (user.stake > 0) app.users.add(user, { coins: user.stake }, { stake: 0 }, because(Cause.BET_RETURN));
    }

    // A client on a new link hears nothing of its room until it has asked for it.
    const detach = (user) => {
      const seat = this.of(user)?.seatOf(user);
      if (seat) Object.assign(seat, { attached: false, awaitsSnapshot: false });
    };
    app.events.on('signingIn', detach).on('signedOut', detach);
  }

  all() {
    return [...this.#byId.values()];
  }

  get(id) {
    return this.#byId.get(id);
  }

  /** The waiting or playing room in which a user sits. */
  of(user) {
    return this.#byUser.get(user.id);
  }

  findWaiting(isWanted) {
    return this.all().find((room) => room.state === RoomState.WAITING && isWanted(room));
  }

  add(room) {
    this.#byId.set(room.id, room);
    return room;
  }

  /** A code that nothing else has. The client tells a private team room by the zero in front of its code. */
  newCode({ leadingZero = false } = {}) {
    const lowest = 10 ** (CODE_DIGITS - (leadingZero ? 2 : 1));
    for (;;) {
      const code = String(this.#app.random.between(lowest, lowest * 10 - 1)).padStart(CODE_DIGITS, '0');
      if (!this.findWaiting((room) => room.code === code) && !this.#app.teams.withCode(code)) return code;
    }
  }

  noteSeated(user, room) {
    this.#byUser.set(user.id, room);
    this.#app.events.emit('activity', user);
  }

  /** Takes a user out of the room, if any, in which the user sits. */
  leave(user) {
    const room = this.of(user);
    if (!room) return;
    this.#byUser.delete(user.id);
    room.leave(room.seatOf(user));
    this.#app.events.emit('activity', user);
  }

  /** Frees a user for another room: out of the present one, and out of a half-formed team. */
  release(user) {
    this.leave(user);
    this.#app.teams.disband(user);
  }

  discard(room) {
    this.#byId.delete(room.id);
  }

  retire(room) {
    for (const { user } of room.seats) {
      if (this.of(user) !== room) continue;
      this.#byUser.delete(user.id);
      this.#app.events.emit('activity', user);
    }
    const finished = this.all().filter(({ state }) => state === RoomState.FINISHED);
    if (finished.length > FINISHED_ROOMS_KEPT) this.discard(finished[0]);
  }
}
