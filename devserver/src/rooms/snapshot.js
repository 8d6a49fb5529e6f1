// The snapshots of "response_previous_room": a room as one of its players must see it now.
import { Phase, Status } from '../match/match.js';
import { resultRows } from './results.js';

const Screen = { MATCH: 0, MATCHMAKING: 1, LOBBY: 2, RESULTS: 3 };
/** The client's ring is full at this many seconds, however long the server is set to wait. */
const RING_SECONDS = 20;

const basics = (room) => ({ _id: room.id, game_mode: room.mode, room_coin: room.bet });

/** The client numbers these players by their place in the list, so the seats must have no gap. */
export function matchmakingSnapshot(room) {
  const data = { ...basics(room), room_size: room.slots.length, userdata: room.describeSeats() };
  return { screen_flag: Screen.MATCHMAKING, data };
}

export function lobbySnapshot(room, ownerSlot) {
  const data = {
    ...basics(room),
    room_code: room.code,
    game_start_button_indexid: ownerSlot,
    userdata: room.describeSlots(),
  };
  return { screen_flag: Screen.LOBBY, data };
}

function matchSnapshot(room, seat) {
  const { match } = room;
  const data = {
    ...basics(room),
    with_friend: room.code !== '',
    room_size: room.slots.length,
    remain_booster_dicecount: seat.boostsLeft,
    userdata: room.describeSeats(),
    tokendata: structuredClone(match.board.tokens),
    is_automove: seat.status === Status.AUTO_PLAYING,
    current_turn_peerid: match.turn,
    current_timer_time: Math.min(RING_SECONDS, match.secondsLeft),
    current_dice_value: [...match.dice],
    is_roll_dice: match.phase === Phase.ROLL,
    event_id: match.eventId,
  };
  return { screen_flag: Screen.MATCH, data };
}

export function snapshotFor(room, seat) {
  if (!room.match) return room.waitingSnapshot();
  if (room.match.phase === Phase.OVER) return { screen_flag: Screen.RESULTS, data: resultRows(room) };
  return matchSnapshot(room, seat);
}
