// How long the client takes to show things, in game seconds. The server waits as long before it goes on.
import { YARD } from './board.js';

const STEP = 0.2;
const WALK_BACK_STEP = 0.05;
/** Room for a slow frame and for the network, after every animation. */
const MARGIN = 0.3;

export const Pace = {
  /** From a full room to its start, to see who came. */
  SEATED: 1,
  /** The 3-2-1 of a random room, and the flight of the bets. */
  START: 3 + MARGIN,
  ROLL: 0.4 + MARGIN,
  /** A useless roll stays in view this much longer. */
  LINGER: 0.4,
  /** The server's hesitation before it acts for a seat. */
  THINK: 0.5,
  /** An action made in the last moment of a turn still counts. */
  GRACE: 0.5,
};

/** `capturedFrom` holds the path indexes from which captured tokens walk back. */
export function moveSeconds({ from, value }, capturedFrom) {
  const steps = from === YARD ? 1 : value;
  return STEP + steps * STEP + Math.max(0, ...capturedFrom) * WALK_BACK_STEP + MARGIN;
}
