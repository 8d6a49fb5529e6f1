// What the tests share: a server of their own, and a client that follows the protocol as the game does.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { io } from 'socket.io-client';
import { startServer } from '../src/app.js';

const PATIENCE_MS = 15000;

/** Resolves to the first truthy result of `probe`. */
export async function until(probe, what) {
  for (const end = Date.now() + PATIENCE_MS; Date.now() < end; await sleep(2)) {
    const result = await probe();
    if (result) return result;
  }
  throw new Error(`waited in vain for ${what}`);
}

export class Client {
  #inbox = [];

  constructor(url) {
    this.socket = io(url, { forceNew: true, reconnection: false, transports: ['websocket'] });
    this.socket.onAny((event, payload) => this.#inbox.push({ event, payload }));
  }

  send(event, body = {}) {
    this.socket.emit(event, JSON.stringify(body));
  }

  /** The oldest unread event of this name that passes the filter. */
  async next(name, filter = () => true) {
    const entry = await until(() => this.#inbox.find(({ event, payload }) => event === name && filter(payload)), name);
    this.#inbox.splice(this.#inbox.indexOf(entry), 1);
    return entry.payload;
  }

  ask(event, answer, body) {
    this.send(event, body);
    return this.next(answer);
  }

  call(event, body = {}) {
    return this.socket.timeout(PATIENCE_MS).emitWithAck(event, JSON.stringify(body));
  }

  /** The names of the unread events, once everything sent so far has been served. */
  async unread() {
    await this.ask('request_appupdate', 'response_appupdate');
    return this.#inbox.map(({ event }) => event);
  }

  async signIn(token, extra = {}) {
    const answer = await this.ask('get_userdata', 'user_data', { auth_token: token, app_version: '1.0', ...extra });
    return Object.assign(this, { token, answer, record: answer.data, id: answer.data?.user_id });
  }

  async register(event, body) {
    return this.signIn((await this.ask(event, 'auth_token', body)).auth_token);
  }
}

/** Clients and HTTP calls against one address, all closed when the test ends. */
export function reach(t, url) {
  const http = async (path, options) => (await fetch(url + path, options)).json();
  const connect = () => {
    const client = new Client(url);
    t.after(() => client.socket.close());
    return client;
  };
  const guest = () => connect().register('add_guestuser', { user_dp_id: 3, country: 'SE' });
  return {
    url,
    connect,
    guest,
    guests: (count) => Promise.all(Array.from({ length: count }, guest)),
    /** The same user on a new link, as after a restart of the game. */
    comeBack: (client) => {
      client.socket.close();
      return connect().signIn(client.token, { isfinding_previousroom: true });
    },
    get: (path) => http(path),
    post: (path, body = {}) => http(path, { method: 'POST', body: JSON.stringify(body) }),
  };
}

export function dataFolder() {
  const folder = mkdtempSync(join(tmpdir(), 'varnelo-devserver-'));
  process.once('exit', () => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** A fast server on which, unless the settings say so, nobody times out and no seat fills by itself. */
export async function serve(t, settings = {}) {
  const data = dataFolder();
  const write = (name, values) => writeFileSync(join(data, name), JSON.stringify(values));
  write('game-settings.json', { bot_fill_seconds: -1, turn_seconds: 1e6, ...settings });
  const server = await startServer({ port: 0, data, speed: 500, seed: 7 });
  t.after(server.stop);
  return { ...reach(t, server.url), write };
}

export const TABLE = { room_coin: 100, game_mode: 0, user_token_color: 0, insurance_type: 0 };

/** Seats the clients, in order, in one random room, and returns its id. */
export async function joinRandom(clients, terms = {}) {
  let answer;
  for (const client of clients) {
    answer = await client.ask('request_join', 'response_match_making', {
      ...TABLE,
      room_size: clients.length,
      ...terms,
    });
  }
  return answer.current_room_data._id;
}
