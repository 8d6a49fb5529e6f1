// The choice of a move for the server's own players, and for a player whose time has run out.
import { HOME, YARD } from './board.js';

/** A capture, then a token home, then a token out, then a safe square; among equals, the leading token. */
function appeal(board, move) {
  if (board.victims(move).length > 0) return 400 + move.from;
  if (move.to === HOME) return 300;
  if (move.from === YARD) return 200;
  if (board.isSafe(move.to) && !board.isSafe(move.from)) return 100 + move.from;
  return move.from;
}

export function chooseMove(board, moves) {
  return moves.reduce((best, move) => (appeal(board, move) > appeal(board, best) ? move : best));
}
