// Two against two. Partners sit opposite each other, on peer ids of the same parity.
//
// There are three ways in: alone by quick match, as a pair formed by a team code, or by the code of a
// private team room. Each reserves a seat and names the room; "reqJoinTeamRoom" then enters it.
import { portrait } from '../accounts/records.js';
import { ACK } from '../core/gateway.js';
import { demand, text } from '../core/input.js';
import { findLobby } from './private-room.js';
import { Room, RoomState } from './room.js';
import { lobbySnapshot, matchmakingSnapshot } from './snapshot.js';
import { demandBet, readChoices, readTerms } from './terms.js';

/** A private team room starts by itself when it is full, so no slot has a start button. */
const NO_OWNER = -1;

class TeamRoom extends Room {
  #entered = new Set();

  constructor(app, { bet, mode }, code = '') {
    super(app, { kind: code ? 'team-private' : 'team-random', size: 4, teams: true, bet, mode, code });
  }

  /** The lower of two free opposite slots, if there are such. */
  get freePair() {
    return [0, 1].find((peer) => !this.slots[peer] && !this.slots[peer + 2]);
  }

  get isReady() {
    return this.isFull && this.seats.every((seat) => this.hasEntered(seat));
  }

  hasEntered(seat) {
    return seat.user.isHouse || this.#entered.has(seat);
  }

  admit(user, peer, choices) {
    const seat = this.sit(user, peer, choices);
    this.broadcast('onTeamPlayerJoined', [this.describe(seat)]);
    this.startWhenReady();
  }

  enter(seat) {
    seat.attached = true;
    this.#entered.add(seat);
    if (!this.code) this.fillLater();
    this.startWhenReady();
    return {
      _id: this.id,
      room_size: this.slots.length,
      game_mode: this.mode,
      room_coin: this.bet,
      with_friend: this.code !== '',
      room_code: this.code,
      userdata: this.describeSeats(),
    };
  }

  vacate({ peer }) {
    this.broadcast('onTeamLeaveFriend', [{ index_id: peer }]);
    if (!this.code) this.fillLater();
  }

  waitingSnapshot() {
    if (this.code) return lobbySnapshot(this, NO_OWNER);
    // The waiting screen's snapshot cannot hold a gap, so the server's own players close them first.
    while (!this.isFull && this.freeSlot < this.seats.length) this.admit(this.pickHousePlayer(), this.freeSlot);
    return matchmakingSnapshot(this);
  }
}

export class Teams {
  #app;
  /** Teams that wait for their second player, by the id of the first. */
  #byCaptain = new Map();

  constructor(app) {
    this.#app = app;
    const route = (name, handler) =>
      app.gateway.on(name, { answer: ACK }, ({ user, body, answer }) => answer({ data: handler(user, body) }));

    route('reqTeamFindRoom', (user, body) => this.#quickMatch(user, body));
    route('reqTeamCreate', (user, body) => this.#create(user, body));
    route('reqTeamJoin', (user, body) => this.#join(user, body));
    route('reqTeamLeave', (user) => this.disband(user));
    route('reqCreateTeamFriendRoom', (user, body) => this.#openPrivateRoom(user, body));
    route('reqJoinTeamFriendRoom', (user, body) => this.#joinPrivateRoom(user, body));
    app.gateway.on('reqJoinTeamRoom', { answer: ACK }, (request) => this.#enter(request));

    app.events.on('deleting', (user) => this.disband(user));
    app.events.on('signedOut', (user) => this.#cancelReservation(user));
  }

  of(captain) {
    return this.#byCaptain.get(captain.id);
  }

  withCode(code) {
    return [...this.#byCaptain.values()].find((team) => team.code === code);
  }

  disband(captain) {
    this.#byCaptain.delete(captain.id);
  }

  /** Reads a request that opens something, and frees the user for it. */
  #prepare(user, body) {
    const { settings } = this.#app.config;
    const wishes = { terms: readTerms(settings, user, body), choices: readChoices(settings, user, body) };
    this.#app.rooms.release(user);
    return wishes;
  }

  #randomRoom(terms, hasSpace) {
    const { rooms } = this.#app;
    const fits = (room) => room.kind === 'team-random' && room.bet === terms.bet && room.mode === terms.mode;
    return rooms.findWaiting((room) => fits(room) && hasSpace(room)) ?? rooms.add(new TeamRoom(this.#app, terms));
  }

  #quickMatch(user, body) {
    const { terms, choices } = this.#prepare(user, body);
    const room = this.#randomRoom(terms, ({ isFull }) => !isFull);
    room.admit(user, room.freeSlot, choices);
    return { room_id: room.id };
  }

  #create(captain, body) {
    const team = { ...this.#prepare(captain, body), captain, code: this.#app.rooms.newCode() };
    this.#byCaptain.set(captain.id, team);
    return { teamCode: team.code };
  }

  #join(partner, body) {
    const { gateway, rooms } = this.#app;
    const team = this.withCode(text(body.team_code).trim());
    demand(team && gateway.isOnline(team.captain), 'No open team has that code.');
    demand(team.captain !== partner, 'That is your own team. Give the code to a friend.');
    demandBet(partner, team.terms.bet);
    rooms.release(partner);
    this.disband(team.captain);

    const room = this.#randomRoom(team.terms, ({ freePair }) => freePair !== undefined);
    const peer = room.freePair;
    room.admit(team.captain, peer, team.choices);
    room.admit(partner, peer + 2, { colour: (team.choices.colour + 2) % 4 });
    const data = { room_id: room.id, user: portrait(partner) };
    gateway.send(team.captain, 'onTeamJoined', { status: true, message: '', data });
    return { room_id: room.id };
  }

  #openPrivateRoom(user, body) {
    const { rooms } = this.#app;
    const { terms, choices } = this.#prepare(user, body);
    const room = rooms.add(new TeamRoom(this.#app, terms, rooms.newCode({ leadingZero: true })));
    room.admit(user, 0, choices);
    return { room_id: room.id };
  }

  #joinPrivateRoom(user, body) {
    const { rooms } = this.#app;
    const room = findLobby(rooms, 'team-private', user, body.room_code);
    if (!room.seatOf(user)) {
      rooms.release(user);
      room.admit(user, room.freeSlot);
    }
    return { room_id: room.id };
  }

  #enter({ user, body, answer }) {
    const room = this.#app.rooms.of(user);
    const isReserved = room instanceof TeamRoom && room.id === body.room_id && room.state === RoomState.WAITING;
    demand(isReserved, 'That table is no longer open.');
    const seat = room.seatOf(user);
    answer({ data: room.enter(seat) });
    room.sendInfo(seat);
  }

  /** A client that never entered does not know the room's id, and so could not come back to it. */
  #cancelReservation(user) {
    const room = this.#app.rooms.of(user);
    if (room instanceof TeamRoom && !room.hasEntered(room.seatOf(user))) this.#app.rooms.leave(user);
  }
}
