// The requests of a player who sits in a room: rolls, moves, boosts, automatic play, restoring and leaving.
// The team-named requests mean the same as the plain ones, and the seat is the socket's, whatever they say.
import { Cause, because } from '../accounts/ledger.js';
import { sendUserData } from '../accounts/records.js';
import { demand, integer } from '../core/input.js';
import { automationOf, isInPlay } from '../match/match.js';
import { RoomState } from './room.js';
import { Insurance } from './terms.js';

const RESTORE_REQUESTS = [
  'request_previous_room',
  'request_previous_room_missevent',
  'reqTeamPreviousRoom',
  'reqTeamPreviousRoomMissevent',
];
const LEAVE_REQUESTS = [
  'leave_request_join',
  'friend_remove_join',
  'reqLeaveTeamFriendRoom',
  'request_leave_game',
  'reqTeamLeaveRoom',
  'request_win_leave',
];

/** Routes requests that make sense only in a running match. The handler also gets `room` and `seat`. */
export function onMatchRequest({ gateway, rooms }, names, options, handler) {
  gateway.on(names, options, (request) => {
    const room = rooms.of(request.user);
    demand(room?.state === RoomState.PLAYING && room.id === request.body.room_id, 'You are not in that match.');
    handler({ ...request, room, seat: room.seatOf(request.user) });
  });
}

export function servePlay(app) {
  const { gateway, rooms, users } = app;

  // The client has already shown and counted its own action, so the answer to a refused one is a snapshot.
  function onAction(names, isTaken) {
    onMatchRequest(app, names, {}, ({ room, seat, body }) => {
      if (!isTaken(room.match, seat, body)) room.restore(seat);
    });
  }

  onAction(['send_dice', 'reqTeamSendDice'], (match, seat, body) => match.roll(seat, body.dice_value));

  onAction('send_token_move', (match, seat, body) =>
    match.move(seat, { owner: seat.peer, token: body.token_id, value: body.dice_value, to: body.token_local_position }),
  );

  onAction('reqTeamMoveToken', (match, seat, body) =>
    match.move(seat, {
      owner: body.movedtoken_peerid,
      token: body.token_id,
      value: body.dice_value,
      to: body.token_newpos,
    }),
  );

  onMatchRequest(app, ['request_stop_user_action', 'reqTeamStopUserAction'], {}, ({ room, seat }) => {
    if (isInPlay(seat)) room.tell(seat, 'response_change_automove', automationOf(seat));
  });

  onMatchRequest(app, ['request_change_automove', 'reqTeamChangeAutoMove'], {}, ({ room, seat }) => {
    room.match.resumeByHand(seat);
  });

  const boostRoute = { answer: 'response_booster_dice' };
  onMatchRequest(
    app,
    ['request_booster_dice', 'reqTeamBoosterDice'],
    boostRoute,
    ({ user, room, seat, body, answer }) => {
      const prices = room.settings.boost_prices;
      const boost = integer(body.booster_id, 0, prices.length - 1);
      const price = prices[boost];
      demand(seat.boostsLeft > 0, 'You have no boosts left in this match.');
      demand(user.diamonds >= price, 'You do not have enough diamonds.');
      seat.boostsLeft -= 1;
      users.add(user, { diamonds: -price }, {}, because(Cause.BOOST, room.id, `boost ${boost}`));
      answer({ user_diamond: String(user.diamonds) });
    },
  );

  gateway.on(RESTORE_REQUESTS, { answer: 'response_previous_room' }, ({ user, body }) => {
    const room = rooms.get(body.room_id);
    const seat = room?.seatOf(user);
    demand(seat, 'That game is no longer running.');
    room.restore(seat);
  });

  // The id matters: after an accepted invitation a client leaves its old room when it is already in the new.
  gateway.on(LEAVE_REQUESTS, {}, ({ user, body }) => {
    const room = rooms.of(user);
    if (!room || room.id !== body.room_id) return;
    // The client has taken a premium off its diamonds on joining, but the server does so only at the start.
    const isRecordStale = room.state === RoomState.PLAYING || room.seatOf(user).insurance === Insurance.DIAMONDS;
    rooms.leave(user);
    if (isRecordStale) sendUserData(app, user);
  });

  // A killed app keeps its seat: it may be started again and ask for it.
  gateway.on('app_kill', {}, () => {});
}
