// What all kinds of room share: the seats, the start of the match, and keeping each client in step with it.
//
// A kind of room adds how its seats fill and empty before the start, with two methods:
//   vacate(seat)          a player has left the waiting room, and at least one other is still there
//   waitingSnapshot()     the "screen_flag" and "data" that bring the waiting room back
import { randomBytes } from 'node:crypto';
import { publicProfile } from '../accounts/records.js';
import { leagueOf } from '../leagues/levels.js';
import { Board } from '../match/board.js';
import { Match, Phase, Status, hasLeft, isInPlay } from '../match/match.js';
import { Pace } from '../match/pacing.js';
import { announceFinisher, announceResults, settle, takeStake } from './results.js';
import { snapshotFor } from './snapshot.js';
import { Insurance, Mode, prizesFor } from './terms.js';

export const RoomState = { WAITING: 'waiting', PLAYING: 'playing', FINISHED: 'finished' };

// The client draws no seat for the other two statuses, so they travel as their nearest kin.
const WIRE_STATUS = { [Status.AUTO_PLAYING]: Status.PLAYING, [Status.WIN_LEFT]: Status.WIN };

export class Room {
  id = randomBytes(12).toString('hex');
  state = RoomState.WAITING;
  match;
  /** Pending buddy requests, each as "sender id>receiver id". */
  buddyRequests = new Set();

  #fillTimer;
  #startTimer;

  constructor(app, { kind, size, bet, mode, code = '', teams = false }) {
    Object.assign(this, { app, kind, bet, mode, code, teams });
    /** A room keeps the settings it was opened under. */
    this.settings = app.config.settings;
    this.startPositions = this.settings.start_positions;
    /** By peer id; null where nobody sits. */
    this.slots = Array(size).fill(null);
  }

  get seats() {
    return this.slots.filter(Boolean);
  }

  get freeSlot() {
    return this.slots.indexOf(null);
  }

  get isFull() {
    return this.freeSlot < 0;
  }

  get prizes() {
    return prizesFor(this.settings, { bet: this.bet, players: this.slots.length, teams: this.teams });
  }

  seatOf(user) {
    return this.seats.find((seat) => seat.user === user && !hasLeft(seat));
  }

  sit(user, peer, { colour = peer, insurance = Insurance.NONE } = {}) {
    this.slots[peer] = {
      user,
      peer,
      colour,
      insurance,
      status: Status.JOIN,
      boostsLeft: this.settings.boosts_per_match,
      prize: undefined,
      /** Whether the player's client shows this room. Only then is it sent the room's events. */
      attached: false,
      awaitsSnapshot: false,
      /** How many snapshots the client has been sent, by which a test tells a rebuilt board from a played one. */
      snapshots: 0,
    };
    if (!user.isHouse) this.app.rooms.noteSeated(user, this);
    return this.slots[peer];
  }

  /** The room player object of the wire. */
  describe(seat) {
    return {
      ...publicProfile(seat.user),
      ledge_id: leagueOf(seat.user),
      index_id: seat.peer,
      user_token_color: seat.colour,
      player_status: WIRE_STATUS[seat.status] ?? seat.status,
      is_anytoken_killed: this.match?.board.hasCaptured[seat.peer] ?? false,
    };
  }

  describeSeats() {
    return this.seats.map((seat) => this.describe(seat));
  }

  /** One entry for each slot, without keys where it is empty. */
  describeSlots() {
    return this.slots.map((seat) => (seat ? this.describe(seat) : {}));
  }

  tell(seat, event, payload) {
    if (seat.attached) this.app.gateway.send(seat.user, event, payload);
  }

  broadcast(event, payload, { except } = {}) {
    for (const seat of this.seats) if (seat !== except) this.tell(seat, event, payload);
  }

  sendInfo(seat, { restored = false } = {}) {
    this.tell(seat, 'room_info', {
      room_entry_coin: this.bet,
      winnner_coin_info: this.prizes,
      booster_pergame: this.settings.boosts_per_match,
      isfrom_previousroom: restored,
      booster_list: this.settings.boost_prices.map((price, kind) => ({ booster_id: kind, booster_val: price })),
    });
  }

  /**
   * Sends a seat the room as it stands. A snapshot cannot say "a turn is about to be announced", so during
   * a pause it waits, and then takes the place of that announcement.
   */
  restore(seat) {
    seat.awaitsSnapshot = this.match?.phase === Phase.PAUSE;
    if (seat.awaitsSnapshot) return;

    const snapshot = snapshotFor(this, seat);
    const isReturning = !seat.attached;
    seat.attached = true;
    seat.snapshots += 1;
    this.tell(seat, 'response_previous_room', { status: true, message: '', ...snapshot });
    if (isReturning && this.state === RoomState.PLAYING) this.sendInfo(seat, { restored: true });
  }

  /** One of the server's own players who is not in this room yet. */
  pickHousePlayer() {
    return this.app.random.pick(this.app.users.all().filter((user) => user.isHouse && !this.seatOf(user)));
  }

  /** Has the server's own players take the free seats after a while, in a room that has `admit`. */
  fillLater() {
    const seconds = this.settings.bot_fill_seconds;
    if (seconds === null || seconds < 0) return;
    this.#fillTimer ??= this.app.clock.after(seconds, () => {
      this.#fillTimer = undefined;
      this.fill();
    });
  }

  fill() {
    while (this.state === RoomState.WAITING && !this.isFull) this.admit(this.pickHousePlayer(), this.freeSlot);
  }

  get isReady() {
    return this.isFull;
  }

  startWhenReady() {
    clearTimeout(this.#startTimer);
    this.#startTimer = this.app.clock.after(Pace.SEATED, () => {
      if (this.state !== RoomState.WAITING || !this.isReady) return;
      for (const seat of this.seats) this.sendInfo(seat);
      this.broadcast('game_start', { room_id: this.id });
      this.start();
    });
  }

  /** Takes the bets and begins play. The clients have been told, and take the bets off their own copies. */
  start() {
    this.state = RoomState.PLAYING;
    for (const seat of this.seats) {
      seat.status = Status.PLAYING;
      takeStake(this, seat);
    }
    this.match = new Match({
      board: this.#setUpBoard(),
      seats: this.seats,
      clock: this.app.clock,
      random: this.app.random.fork(),
      turnSeconds: this.settings.turn_seconds,
      audience: this.#audience(),
    });
    for (const { user } of this.seats) this.app.events.emit('activity', user);
  }

  leave(seat) {
    seat.attached = false;
    seat.awaitsSnapshot = false;
    if (this.state === RoomState.WAITING) {
      this.slots[seat.peer] = null;
      if (this.seats.some(({ user }) => !user.isHouse)) return this.vacate(seat);
      this.state = RoomState.FINISHED;
      return this.app.rooms.discard(this);
    }
    if (isInPlay(seat)) {
      settle(this, seat, { gaveUp: true });
      this.broadcast('response_leave_game', { peer_id: seat.peer });
    }
    this.match.leave(seat);
  }

  #setUpBoard() {
    const board = new Board({ players: this.slots.length, quick: this.mode === Mode.QUICK, teams: this.teams });
    const { startPositions } = this;
    if (!startPositions && !this.settings.start_with_capture) return board;

    board.hasCaptured.fill(this.settings.start_with_capture);
    for (const seat of this.seats) {
      const indexes = Array.isArray(startPositions?.[0]) ? startPositions[seat.peer] : startPositions;
      if (indexes) board.place(seat.peer, indexes);
      // Clients begin with every token in its yard; only a snapshot can tell them otherwise.
      seat.awaitsSnapshot = seat.attached;
    }
    return board;
  }

  #audience() {
    const sendAwaitedSnapshots = () => {
      for (const seat of this.seats) if (seat.awaitsSnapshot) this.restore(seat);
    };
    return {
      tell: (seat, event, payload) => this.tell(seat, event, payload),
      numbered: (event, payload) => {
        for (const seat of this.seats) if (!seat.awaitsSnapshot) this.tell(seat, event, payload);
      },
      turnBegan: sendAwaitedSnapshots,
      finished: (seat) => settle(this, seat, { rank: this.match.finishers.length }),
      finishShown: () => announceFinisher(this),
      over: () => {
        this.state = RoomState.FINISHED;
        announceResults(this);
        for (const seat of this.seats) if (seat.attached) seat.awaitsSnapshot = false;
        sendAwaitedSnapshots();
        this.app.rooms.retire(this);
      },
    };
  }
}
