// The back door for tests, under /inspect: looking at the server's state, and steering it.
// The game never calls these routes, and no other module depends on this folder.
import { Cause, because } from '../accounts/ledger.js';
import { ownRecord } from '../accounts/records.js';
import { demand, isBetween } from '../core/input.js';
import { NotFound } from '../core/router.js';
import { HOME, LAP_SQUARE, YARD } from '../match/board.js';
import { RoomState } from '../rooms/room.js';
import { Faults } from './faults.js';
import { seedFriends } from './seed.js';

const SETTABLE_COUNTERS = ['coins', 'diamonds', 'luckyRolls', 'weekCoins'];

function found(thing) {
  if (!thing) throw new NotFound('nothing has that id');
  return thing;
}

function isFourIndexes(value) {
  return Array.isArray(value) && value.length === 4 && value.every((index) => isBetween(index, LAP_SQUARE, HOME));
}

function describeRoom({ id, code, kind, state, bet, mode, seats, match }) {
  return {
    id,
    code,
    kind,
    state,
    bet,
    mode,
    phase: match?.phase ?? null,
    turn: match?.turn ?? null,
    dice: match?.dice ?? [],
    event_id: match?.eventId ?? 0,
    players: seats.map(({ user, peer, status, prize, insurance, snapshots }) => ({
      user_id: user.id,
      name: user.name,
      bot: user.isHouse,
      peer,
      status,
      prize: prize ?? null,
      insurance,
      snapshots,
      tokens: match?.board.tokens[peer] ?? [YARD, YARD, YARD, YARD],
    })),
  };
}

export function serveInspection(app) {
  const { contest, gateway, leagues, rooms, router, signalling, users } = app;
  const faults = new Faults(app);

  function describeUser(user) {
    const counters = Object.fromEntries(SETTABLE_COUNTERS.map((counter) => [counter, user[counter]]));
    const whereabouts = { online: gateway.isOnline(user), room_id: rooms.of(user)?.id ?? null };
    return { ...ownRecord(app, user), name: user.name, ...counters, ...whereabouts, buddies: user.buddies };
  }

  function waitingRoom(id) {
    const room = found(rooms.get(id));
    demand(room.state === RoomState.WAITING, 'the match has started');
    return room;
  }

  router.on('GET /inspect/rooms', () => rooms.all().map(describeRoom));
  router.on('GET /inspect/rooms/:id', ({ id }) => describeRoom(found(rooms.get(id))));

  router.on('POST /inspect/rooms/:id/positions', ({ id, body: { positions } }) => {
    const isValid = isFourIndexes(positions) || (Array.isArray(positions) && positions.every(isFourIndexes));
    demand(isValid, '"positions" must be four path indexes, or such a list for each peer');
    waitingRoom(id).startPositions = positions;
  });

  router.on('POST /inspect/rooms/:id/fill', ({ id }) => {
    const room = waitingRoom(id);
    demand(room.admit, 'only its owner starts a private room');
    room.fill();
  });

  router.on('POST /inspect/rooms/:id/time-out', ({ id }) => found(rooms.get(id)).match?.timeOut());

  router.on('GET /inspect/voice', () => ({ url: signalling.url, conferences: signalling.headCounts() }));

  router.on('GET /inspect/users', () => users.all().filter((user) => !user.isHouse).map(describeUser));
  router.on('GET /inspect/users/:id', ({ id }) => describeUser(found(users.get(id))));

  router.on('POST /inspect/users/:id', ({ id, body }) => {
    const user = found(users.get(id));
    const isValid = ([key, value]) => SETTABLE_COUNTERS.includes(key) && isBetween(value, 0, Number.MAX_SAFE_INTEGER);
    demand(Object.entries(body).every(isValid), `only whole amounts of ${SETTABLE_COUNTERS.join(', ')} can be set`);
    users.update(user, body, because(Cause.INSPECTION));
    return describeUser(user);
  });

  router.on('GET /inspect/ledger', ({ query }) => users.ledger.entries(query.get('user_id') ?? ''));

  router.on('POST /inspect/faults', ({ body: { user_id, ...wishes } }) => {
    const { cut_on = '', fail_on = '', repeat_on = '', delay_on = '', ...counts } = wishes;
    const requests = { cut_on, fail_on, repeat_on, delay_on };
    for (const [key, request] of Object.entries(requests)) demand(typeof request === 'string', `"${key}" names a request`);
    demand(Object.values(counts).every(Number.isFinite), 'every other fault takes a number');
    faults.plan(found(users.get(user_id)), wishes);
  });

  router.on('POST /inspect/emit', ({ body }) => {
    const link = gateway.linkOf(found(users.get(body.user_id)));
    demand(link, 'that user is not online');
    demand(typeof body.event === 'string', '"event" must be a name');
    link.socket.emit(body.event, ...('payload' in body ? [body.payload] : []));
  });

  router.on('POST /inspect/close-league', () => leagues.closeWeek());
  router.on('POST /inspect/close-contest', () => contest.close());
  router.on('POST /inspect/seed', () => seedFriends(app));
}
