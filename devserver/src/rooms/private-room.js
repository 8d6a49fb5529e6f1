// Private rooms: a lobby of four slots behind a code, which its owner starts with two players or more.
import { demand, text } from '../core/input.js';
import { Room, RoomState } from './room.js';
import { lobbySnapshot } from './snapshot.js';
import { demandBet, readTerms } from './terms.js';

class PrivateRoom extends Room {
  ownerSlot = 0;

  constructor(app, terms) {
    super(app, { kind: 'private', size: 4, code: app.rooms.newCode(), ...terms });
  }

  vacate({ peer }) {
    if (peer === this.ownerSlot) this.ownerSlot = this.seats[0].peer;
    this.broadcast('response_remove_friend_join', {
      status: true,
      message: '',
      index_id: peer,
      game_start_button_indexid: this.ownerSlot,
    });
  }

  waitingSnapshot() {
    return lobbySnapshot(this, this.ownerSlot);
  }

  /** The gaps between the slots close, and the players' places in what remains are their peer ids. */
  start() {
    this.slots = this.seats;
    this.slots.forEach((seat, peer) => Object.assign(seat, { peer }));
    this.broadcast('friend_game_started', {
      room_id: this.id,
      room_size: this.slots.length,
      room_coin: this.bet,
      userdata: this.describeSeats(),
    });
    for (const seat of this.seats) this.sendInfo(seat);
    super.start();
  }
}

export function servePrivateRooms(app) {
  const { config, gateway, rooms } = app;
  const entryRoute = { answer: 'response_match_making_friends' };

  function enter(room, user, answer) {
    let seat = room.seatOf(user);
    if (!seat) {
      rooms.release(user);
      seat = room.sit(user, room.freeSlot);
      room.broadcast('friend_setnewuser_inroom', room.describe(seat));
    }
    seat.attached = true;
    answer({ game_mode: room.mode, index_id: seat.peer });
    room.tell(seat, 'friend_current_room_data', room.waitingSnapshot().data);
  }

  gateway.on('friend_create_room', entryRoute, ({ user, body, answer }) => {
    const terms = readTerms(config.settings, user, body);
    enter(rooms.add(new PrivateRoom(app, terms)), user, answer);
  });

  gateway.on('friend_join_room', entryRoute, ({ user, body, answer }) => {
    demand(!app.teams.withCode(text(body.room_code).trim()), 'That is a team code. Enter it under Team Up.');
    enter(findLobby(rooms, 'private', user, body.room_code), user, answer);
  });

  gateway.on('friend_request_game_start', { answer: 'startbtn_performed' }, ({ user, answer }) => {
    const room = rooms.of(user);
    demand(room instanceof PrivateRoom && room.state === RoomState.WAITING, 'This table cannot be started.');
    demand(room.seatOf(user).peer === room.ownerSlot, 'Only the owner of the table can start the game.');
    demand(room.seats.length >= 2, 'It takes at least two players.');
    demand(room.seats.every((seat) => seat.user.coins >= room.bet), 'A player does not have enough coins.');
    answer();
    room.start();
  });
}

/** The lobby behind a code, provided that the user may sit down in it. */
export function findLobby(rooms, kind, user, code) {
  const room = rooms.findWaiting((lobby) => lobby.kind === kind && lobby.code === text(code).trim());
  demand(room, 'No open table has that code.');
  demand(!room.isFull || room.seatOf(user), 'That table is full.');
  demandBet(user, room.bet);
  return room;
}
