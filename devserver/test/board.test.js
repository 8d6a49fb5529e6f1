import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Board } from '../src/match/board.js';

function boardWith(options, ...firstTokens) {
  const board = new Board({ players: firstTokens.length, ...options });
  firstTokens.forEach((indexes, peer) => board.place(peer, [indexes, -1, -1, -1].flat().slice(0, 4)));
  return board;
}

const firstTokenMove = (board, peer, value) => board.moves(peer, [value]).find((move) => move.token === 0);

test('where a token goes', () => {
  const cases = [
    // quick, has captured, from, value, to
    [false, false, -1, 6, 0],
    [false, false, -1, 5, undefined],
    [false, false, 47, 4, 51],
    [false, false, 52, 4, 56],
    [false, false, 52, 5, undefined],
    [false, false, 56, 1, undefined],
    [true, false, 47, 3, 50],
    [true, false, 47, 4, -2],
    [true, false, 48, 5, 1],
    [true, false, 50, 6, 4],
    [true, false, -2, 3, 2],
    [true, true, -2, 1, 0],
    [true, true, 47, 4, 51],
  ];
  for (const row of cases) {
    const [quick, hasCaptured, from, value, to] = row;
    const board = boardWith({ quick }, from, -1);
    board.hasCaptured[0] = hasCaptured;
    assert.equal(firstTokenMove(board, 0, value)?.to, to, String(row));
  }
});

test('whom a move of 2 by peer 0 captures', () => {
  const cases = [
    ['the player opposite, in a room of two', {}, [28, 4], 1],
    ['the next corner, in a room of three', {}, [15, 4, -1], 1],
    ['across the end of the ring', {}, [0, -1, -1, 15], 1],
    ['two tokens at once', {}, [28, [4, 4]], 2],
    ['nobody on a start square', {}, [24, 0], 0],
    ['nobody on a star', {}, [32, 8], 0],
    ['nobody in the home columns', {}, [51, 53], 0],
    ['not the partner', { teams: true }, [28, -1, 4, -1], 0],
    ['an opponent beside the partner', { teams: true }, [28, 17, 4, -1], 1],
    ['a token on its lap square', { quick: true }, [23, -2], 1],
    ['from the own lap square', { quick: true }, [49, 25], 1],
  ];
  for (const [name, options, tokens, count] of cases) {
    const board = boardWith(options, ...tokens);
    const victims = board.apply(firstTokenMove(board, 0, 2));
    assert.equal(victims.length, count, name);
    assert.equal(board.hasCaptured[0], count > 0, name);
    for (const { peer, token } of victims) assert.equal(board.tokens[peer][token], -1, name);
  }
});

test('in a quick team match one token home brings all four, and frees the player for the partner', () => {
  const board = boardWith({ quick: true, teams: true }, 54, -1, 10, -1);
  board.apply(firstTokenMove(board, 0, 2));
  assert.deepEqual(board.tokens[0], [56, 56, 56, 56]);
  assert.deepEqual(board.moves(0, [3]), [{ owner: 2, token: 0, value: 3, from: 10, to: 13 }]);
});
