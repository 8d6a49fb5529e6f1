// Signalling for voice chat: introduces those who join the same name, and passes their offers, answers and
// candidates between them. The sound itself goes through the relay.
import { once } from 'node:events';
import { WebSocketServer } from 'ws';
import { parseObject, text } from '../core/input.js';

export const SIGNALLING_PORT = 12776;
const PATH = '/conferenceapp';
const LONGEST_MESSAGE = 32 * 1024;
// A name is at most 256 characters, and each may take two units.
const LONGEST_NAME = 512;
// Twice the seats of a room, since the link of a player who has come back may linger.
const MOST_MEMBERS = 8;
const PING_MS = 10000;
const PASSED_ON = new Set(['offer', 'answer', 'candidate']);

const send = (socket, message) => socket?.send(JSON.stringify(message));

export class Signalling {
  #server;
  #conferences = new Map(); // name -> (peer id -> socket)
  #lastId = 0;

  static async listen(host, port) {
    const server = new WebSocketServer({ host, port, path: PATH, maxPayload: LONGEST_MESSAGE });
    await once(server, 'listening');
    return new Signalling(server);
  }

  constructor(server) {
    this.#server = server;
    const { address, port } = server.address();
    this.url = `ws://${address}:${port}${PATH}`;
    server.on('connection', (socket) => this.#serve(socket));
  }

  /** Each conference's name with the number of its members. */
  headCounts() {
    return Object.fromEntries([...this.#conferences].map(([name, members]) => [name, members.size]));
  }

  close() {
    for (const socket of this.#server.clients) socket.terminate();
    this.#server.close();
  }

  #serve(socket) {
    const id = ++this.#lastId;
    let members;
    dropWhenSilent(socket);
    socket.on('error', () => socket.terminate());
    socket.on('message', (data) => {
      if (socket.readyState !== socket.OPEN) return;
      const message = parseObject(String(data)) ?? {};
      if (!members) {
        members = message.type === 'join' && this.#join(text(message.room, LONGEST_NAME), id, socket);
        if (!members) socket.terminate();
      } else if (PASSED_ON.has(message.type) && message.peer !== id) {
        send(members.get(message.peer), { type: message.type, peer: id, text: text(message.text, LONGEST_MESSAGE) });
      }
    });
  }

  /** The members of the conference, or nothing when it cannot be joined. */
  #join(name, id, socket) {
    const members = this.#conferences.get(name) ?? new Map();
    if (!name || members.size >= MOST_MEMBERS) return undefined;

    send(socket, { type: 'joined', peers: [...members.keys()] });
    this.#conferences.set(name, members.set(id, socket));
    socket.on('close', () => {
      members.delete(id);
      if (members.size === 0) this.#conferences.delete(name);
      for (const other of members.values()) send(other, { type: 'left', peer: id });
    });
    return members;
  }
}

/** A device that has lost its network says no goodbye. */
function dropWhenSilent(socket) {
  let answered = true;
  const pings = setInterval(() => {
    if (!answered) return socket.terminate();
    answered = false;
    socket.ping();
  }, PING_MS);
  socket.on('pong', () => (answered = true));
  socket.on('close', () => clearInterval(pings));
}
