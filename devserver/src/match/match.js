// One running match: whose turn it is, the dice row, the numbered events, the time-out and automatic play.
//
// The match always waits for exactly one thing, on one timer: a roll, a move, or the end of a pause in
// which the clients animate. Every pause ends in `#advance`, which announces a turn or ends the match.
import { isBetween } from '../core/input.js';
import { chooseMove } from './autopilot.js';
import { HOME } from './board.js';
import { Pace, moveSeconds } from './pacing.js';

/** The values of "player_status". */
export const Status = { PLAYING: 0, LEFT: 1, WIN: 2, AUTO_PLAYING: 3, WIN_LEFT: 4, JOIN: 5 };
export const Phase = { ROLL: 'roll', MOVE: 'move', PAUSE: 'pause', OVER: 'over' };

export const isInPlay = (seat) => seat.status === Status.PLAYING || seat.status === Status.AUTO_PLAYING;
export const hasLeft = (seat) => seat.status === Status.LEFT || seat.status === Status.WIN_LEFT;

const SIXES_THAT_FORFEIT = 3;

export class Match {
  phase = Phase.PAUSE;
  turn = 0;
  /** The values rolled in this turn and not spent yet. */
  dice = [];
  eventId = 0;
  finishers = [];
  /** In a team match that is decided: 0 for the even peers, 1 for the odd ones. */
  winningTeam;

  #seats;
  #clock;
  #random;
  #turnSeconds;
  #audience;
  #timer;
  #deadline = 0;
  #sixes = 0;
  #leavers = [];
  #returning = new Set();

  /**
   * The audience is told what happens: `numbered(event, payload)` for everybody, `tell(seat, event, payload)`
   * for one, and the milestones `turnBegan()`, `finished(seat)`, `finishShown()` and `over()`.
   */
  constructor({ board, seats, clock, random, turnSeconds, audience }) {
    this.board = board;
    this.#seats = seats;
    this.#clock = clock;
    this.#random = random;
    this.#turnSeconds = turnSeconds;
    this.#audience = audience;
    this.#pause(Pace.START, () => this.#advance({ again: true }));
  }

  get secondsLeft() {
    return this.#clock.secondsUntil(this.#deadline);
  }

  /** Best first: those who finished, those on the way by their progress, those who left, last out first. */
  get ranking() {
    const progress = (seat) => this.board.progress(seat.peer);
    const onTheWay = this.#seats.filter(isInPlay).sort((a, b) => progress(b) - progress(a));
    return [...this.finishers, ...onTheWay, ...this.#leavers];
  }

  /** Takes a roll. False when it is out of turn or no face of a die. */
  roll(seat, value, automatic = false) {
    if (!this.#awaits(seat, Phase.ROLL) || !isBetween(value, 1, 6)) return false;

    this.dice.push(value);
    this.#sixes = value === 6 ? this.#sixes + 1 : 0;
    this.#announce('receive_dice', { peer_id: seat.peer, dice_value: value, is_auto_send: automatic });

    if (this.#sixes === SIXES_THAT_FORFEIT) this.#passTurn(Pace.ROLL + Pace.LINGER);
    else if (value === 6) this.#rollAgain(Pace.ROLL);
    else if (this.#openMoves().length > 0) this.#await(Phase.MOVE, Pace.ROLL);
    else this.#passTurn(Pace.ROLL + Pace.LINGER);
    return true;
  }

  /** Takes a move. False when it is out of turn or not one that the rules allow. */
  move(seat, wanted, automatic = false) {
    if (!this.#awaits(seat, Phase.MOVE)) return false;
    const isWanted = (move) => ['owner', 'token', 'value', 'to'].every((key) => move[key] === wanted[key]);
    const move = this.#openMoves().find(isWanted);
    if (!move) return false;

    const capturedFrom = this.board.victims(move).map(({ peer, token }) => this.board.tokens[peer][token]);
    this.board.apply(move);
    this.dice.splice(this.dice.indexOf(move.value), 1);
    this.#announce('receive_token_move', {
      peer_id: seat.peer,
      movedtoken_peerid: move.owner,
      token_id: move.token,
      token_local_position: move.to,
      dice_value: move.value,
      is_auto_send: automatic,
    });

    const animation = moveSeconds(move, capturedFrom);
    if (this.#hasWon(seat)) this.#finish(seat, animation + Pace.LINGER);
    else if (capturedFrom.length > 0 || move.to === HOME) this.#rollAgain(animation);
    else if (this.#openMoves().length > 0) this.#await(Phase.MOVE, animation);
    else this.#passTurn(animation);
    return true;
  }

  /** Ends automatic play. The client frees its die only at a "current_turn", so a turn under way is finished. */
  resumeByHand(seat) {
    if (!isInPlay(seat)) return;
    if (seat.peer === this.turn && seat.status === Status.AUTO_PLAYING) this.#returning.add(seat);
    else this.#handBack(seat);
  }

  /** Ends the time of a player who is awaited, as if it had run out. */
  timeOut() {
    const seat = this.#seats[this.turn];
    const isAwaited = this.phase === Phase.ROLL || this.phase === Phase.MOVE;
    if (isAwaited && seat.status === Status.PLAYING && !seat.user.isHouse) this.#takeOver(seat);
  }

  /** A player who leaves takes the tokens along; in a team match, the team has lost. */
  leave(seat) {
    if (isInPlay(seat)) {
      seat.status = Status.LEFT;
      this.#leavers.unshift(seat);
      this.board.clear(seat.peer);
      if (this.board.teams) this.winningTeam ??= (seat.peer + 1) % 2;
    } else {
      seat.status = Status.WIN_LEFT;
    }
    if (this.phase !== Phase.PAUSE && (seat.peer === this.turn || this.#isDecided())) this.#passTurn(Pace.ROLL);
  }

  #openMoves() {
    return this.board.moves(this.turn, this.dice);
  }

  #awaits(seat, phase) {
    return this.phase === phase && seat.peer === this.turn;
  }

  #hasWon({ peer }) {
    return this.board.isHome(peer) && (!this.board.teams || this.board.isHome((peer + 2) % 4));
  }

  #isDecided() {
    const isWatched = this.#seats.some((seat) => !seat.user.isHouse && !hasLeft(seat));
    return this.winningTeam !== undefined || this.#seats.filter(isInPlay).length < 2 || !isWatched;
  }

  #finish(seat, animation) {
    if (this.board.teams) {
      this.winningTeam = seat.peer % 2;
      return this.#passTurn(animation);
    }
    seat.status = Status.WIN;
    this.finishers.push(seat);
    this.#audience.finished(seat);
    this.#pause(animation, () => {
      if (!this.#isDecided()) this.#audience.finishShown();
      this.#advance({ again: false });
    });
  }

  #rollAgain(animation) {
    this.#pause(animation, () => this.#advance({ again: true }));
  }

  #passTurn(animation) {
    this.#pause(animation, () => this.#advance({ again: false }));
  }

  #advance({ again }) {
    if (this.#isDecided()) {
      this.phase = Phase.OVER;
      return this.#audience.over();
    }
    for (const seat of this.#returning) if (isInPlay(seat)) this.#handBack(seat);
    this.#returning.clear();

    const previous = this.turn;
    const passes = !again || !isInPlay(this.#seats[previous]);
    if (passes) {
      do this.turn = (this.turn + 1) % this.#seats.length;
      while (!isInPlay(this.#seats[this.turn]));
      this.dice = [];
      this.#sixes = 0;
    }
    this.#deadline = this.#clock.deadline(this.#turnSeconds);
    this.#await(Phase.ROLL, 0);
    this.#announce('current_turn', {
      current_turn_peer_id: this.turn,
      previous_turn_peer_id: previous,
      is_reset_dice_list: passes,
      response_change_automove: automationOf(this.#seats[this.turn]),
    });
    this.#audience.turnBegan();
  }

  /** Waits for the seat on turn to act, once the animation now running is over. */
  #await(phase, animation) {
    const seat = this.#seats[this.turn];
    this.phase = phase;
    if (seat.user.isHouse || seat.status === Status.AUTO_PLAYING) {
      this.#schedule(animation + Pace.THINK, () => this.#actFor(seat));
    } else {
      this.#schedule(Math.max(animation, this.secondsLeft) + Pace.GRACE, () => this.#takeOver(seat));
    }
  }

  #takeOver(seat) {
    seat.status = Status.AUTO_PLAYING;
    this.#audience.tell(seat, 'stop_user_action', { peer_id: seat.peer });
    this.#await(this.phase, 0);
  }

  #handBack(seat) {
    seat.status = Status.PLAYING;
    this.#audience.tell(seat, 'response_change_automove', automationOf(seat));
  }

  #actFor(seat) {
    if (this.phase === Phase.ROLL) this.roll(seat, this.#random.between(1, 6), true);
    else this.move(seat, chooseMove(this.board, this.#openMoves()), true);
  }

  #announce(event, payload) {
    this.eventId += 1;
    this.#audience.numbered(event, { ...payload, event_id: this.eventId });
  }

  #pause(seconds, then) {
    this.phase = Phase.PAUSE;
    this.#schedule(seconds, then);
  }

  #schedule(seconds, action) {
    clearTimeout(this.#timer);
    this.#timer = this.#clock.after(seconds, action);
  }
}

/** The payload of "response_change_automove", which every "current_turn" carries too. */
export function automationOf(seat) {
  return { status: true, is_automove: seat.status === Status.AUTO_PLAYING, peer_id: seat.peer };
}
