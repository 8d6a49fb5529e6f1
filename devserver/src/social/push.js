// The stand-in for a push service: a stream of server-sent events for each device token.
import { digest } from '../accounts/users.js';
import { demand } from '../core/input.js';

/** So many messages wait for a device whose stream is closed. */
const MOST_WAITING = 10;

const write = (stream, message) => stream.write(`data: ${JSON.stringify(message)}\n\n`);

export class Push {
  #streams = new Map();
  #waiting = new Map();

  constructor({ router }) {
    router.on('GET /push', ({ query, response }) => {
      demand(query.get('token'), 'a token is needed');
      this.#open(digest(query.get('token')), response);
    });
  }

  /** Sends a flat object of texts to the device on which the user last signed in. */
  send({ pushDigest: device }, message) {
    if (!device) return;
    const stream = this.#streams.get(device);
    if (stream) write(stream, message);
    else this.#waiting.set(device, [...(this.#waiting.get(device) ?? []), message].slice(-MOST_WAITING));
  }

  #open(device, stream) {
    stream.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-store' });
    stream.flushHeaders();
    stream.on('close', () => {
      if (this.#streams.get(device) === stream) this.#streams.delete(device);
    });
    this.#streams.get(device)?.end();
    this.#streams.set(device, stream);

    for (const message of this.#waiting.get(device) ?? []) write(stream, message);
    this.#waiting.delete(device);
  }
}
