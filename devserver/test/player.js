// A scripted player. Like the game, it keeps its own board and event number, applies its own actions at
// once, drops their relays, and asks for a snapshot when the numbers break.
import { Random } from '../src/core/random.js';
import { chooseMove } from '../src/match/autopilot.js';
import { Board, HOME } from '../src/match/board.js';

export class Player {
  eventId = 0;
  dice = [];
  snapshots = 0;
  partnerMoves = 0;

  constructor(client, { roomId, peer, players, quick = false, teams = false }) {
    Object.assign(this, { client, roomId, peer, teams });
    this.board = new Board({ players, quick, teams });
    this.random = new Random(peer + 1);

    this.#onNumbered('current_turn', (turn) => {
      if (turn.is_reset_dice_list) this.dice = [];
      if (turn.current_turn_peer_id === peer) this.#roll();
    });
    this.#onNumbered('receive_dice', (roll) => this.dice.push(roll.dice_value));
    this.#onNumbered('receive_token_move', (move) =>
      this.#apply({
        owner: move.movedtoken_peerid,
        token: move.token_id,
        to: move.token_local_position,
        value: move.dice_value,
      }),
    );
    client.socket.on('response_previous_room', (answer) => answer.screen_flag === 0 && this.#restore(answer.data));
  }

  /** Asks for the room, which sets the player going wherever the match has got to. */
  resync() {
    this.#send('request_previous_room_missevent', 'reqTeamPreviousRoomMissevent');
  }

  #send(soloName, teamName, body) {
    this.client.send(this.teams ? teamName : soloName, { room_id: this.roomId, peer_id: this.peer, ...body });
  }

  #onNumbered(event, apply) {
    this.client.socket.on(event, (payload) => {
      if (payload.peer_id === this.peer && !payload.is_auto_send) return;
      if (payload.event_id !== this.eventId + 1) return this.resync();
      this.eventId += 1;
      apply(payload);
    });
  }

  #restore(data) {
    this.snapshots += 1;
    this.board.tokens = structuredClone(data.tokendata);
    this.board.hasCaptured = data.userdata.map((player) => player.is_anytoken_killed);
    this.dice = [...data.current_dice_value];
    this.eventId = data.event_id;
    if (data.current_turn_peerid !== this.peer) return;
    if (data.is_roll_dice) this.#roll();
    else this.#move();
  }

  #roll() {
    const value = this.random.between(1, 6);
    this.eventId += 1;
    this.dice.push(value);
    this.#send('send_dice', 'reqTeamSendDice', { dice_value: value });
    if (value !== 6) this.#move();
  }

  #move() {
    const moves = this.board.moves(this.peer, this.dice);
    if (moves.length === 0) return;
    const move = chooseMove(this.board, moves);
    if (move.owner !== this.peer) this.partnerMoves += 1;
    this.eventId += 1;
    const where = this.teams
      ? { movedtoken_peerid: move.owner, token_oldpos: move.from, token_newpos: move.to }
      : { token_local_position: move.to };
    this.#send('send_token_move', 'reqTeamMoveToken', { token_id: move.token, dice_value: move.value, ...where });
    if (this.#apply(move).length === 0 && move.to !== HOME) this.#move();
  }

  #apply(move) {
    this.dice.splice(this.dice.indexOf(move.value), 1);
    return this.board.apply(move);
  }
}
