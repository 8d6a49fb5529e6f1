// Random rooms of two or four, filled by matchmaking on size, bet and mode.
import { demand } from '../core/input.js';
import { Room } from './room.js';
import { matchmakingSnapshot } from './snapshot.js';
import { readChoices, readTerms } from './terms.js';

class RandomRoom extends Room {
  constructor(app, terms) {
    super(app, { kind: 'random', ...terms });
  }

  admit(user, peer, choices) {
    const seat = this.sit(user, peer, choices);
    this.broadcast('setnewuser_inroom', [this.describe(seat)]);
    this.fillLater();
    this.startWhenReady();
    return seat;
  }

  // No event empties a seat here, and a client never renumbers itself. So one of the server's own players
  // closes a gap, and a snapshot shows the new company.
  vacate({ peer }) {
    if (this.slots.slice(peer).some(Boolean)) this.sit(this.pickHousePlayer(), peer);
    for (const seat of this.seats) if (seat.attached) this.restore(seat);
    this.fillLater();
  }

  waitingSnapshot() {
    return matchmakingSnapshot(this);
  }
}

export function serveRandomRooms(app) {
  const { config, gateway, rooms } = app;

  gateway.on('request_join', { answer: 'response_match_making' }, ({ user, body, answer }) => {
    const { settings } = config;
    const size = body.room_size;
    demand(size === 2 || size === 4, 'A table is for two or for four players.');
    const { bet, mode } = readTerms(settings, user, body);
    const choices = readChoices(settings, user, body);
    rooms.release(user);

    const fits = (room) =>
      room instanceof RandomRoom &&
      !room.isFull &&
      room.slots.length === size &&
      room.bet === bet &&
      room.mode === mode;
    const room = rooms.findWaiting(fits) ?? rooms.add(new RandomRoom(app, { size, bet, mode }));
    const seat = room.admit(user, room.freeSlot, choices);
    seat.attached = true;
    answer({ current_room_data: { _id: room.id, room_size: size, userdata: room.describeSeats() } });
    room.sendInfo(seat);
  });
}
