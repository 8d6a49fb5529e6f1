// Reading what a client sent, and saying no to it.

/** A request that is turned down. Its message is written for the player. */
export class Refusal extends Error {}

export const MALFORMED = 'The server did not understand that request.';

export function demand(condition, message) {
  if (!condition) throw new Refusal(message);
}

/** The object that a JSON text holds, or undefined when it is anything else. */
export function parseObject(json) {
  try {
    const value = JSON.parse(json);
    return value && typeof value === 'object' && !Array.isArray(value) ? value : undefined;
  } catch {
    return undefined;
  }
}

/** Well-formed text of bounded length. Anything but a text or a number reads as the empty text. */
export function text(value, limit = 2000) {
  if (typeof value !== 'string' && typeof value !== 'number') return '';
  return Buffer.from(String(value).slice(0, limit)).toString();
}

export function isBetween(value, low, high) {
  return Number.isInteger(value) && value >= low && value <= high;
}

export function integer(value, low = 0, high = 2 ** 31 - 1) {
  demand(isBetween(value, low, high), MALFORMED);
  return value;
}
