// The Socket.IO side. It decodes requests, hands each to its handler, and knows which user is behind
// which socket: a user is known by the socket that signed in, never by an id in a request.
import { Server } from 'socket.io';
import { MALFORMED, Refusal, demand, parseObject } from './input.js';
import { guarded, warn } from './log.js';

/** As a route's `answer`: the answer travels in the request's acknowledgement. */
export const ACK = Symbol('acknowledgement');

/** What becomes of one request on a failing link: it is served; it is lost; or it is served and its answer lost. */
export const Fate = { SERVED: 'served', LOST: 'lost', UNANSWERED: 'unanswered' };

const MOST_HELD_REQUESTS = 100;

export class Gateway {
  /**
   * Seams for fault injection: whether a user may sign in now, whether the user's session is refused as no longer
   * valid, the sending of one event, and a request's fate.
   */
  isReachable = (_user) => true;
  refusesSession = (_user) => false;
  transmit = (_user, _event, _payload, send) => send();
  fateOf = (_user, _request) => Fate.SERVED;

  #io;
  #events;
  #routes = new Map();
  #linksByUser = new Map();

  #claims;

  constructor(http, events, claims) {
    this.#events = events;
    this.#claims = claims;
    this.#io = new Server(http, { serveClient: false });
    this.#io.on('connection', (socket) => this.#accept(socket));
  }

  /**
   * Routes one or more request names to a handler, which gets `{ user, body, link, answer }`.
   *
   * `options.answer` is the event that answers the request, or ACK. `answer(fields)` sends it with a true
   * status; a thrown Refusal sends it with a false one. `options.open` lets the request in before sign-in.
   * A signed-in request's "claim_id" comes back in its answer; one that was answered with a true status before gets
   * that answer again, and its handler does not run.
   */
  on(names, options, handler) {
    for (const name of [names].flat()) this.#routes.set(name, { name, ...options, handler });
  }

  /** Sends an event to a user, if the user is online. */
  send(user, event, payload) {
    const link = this.#linksByUser.get(user.id);
    if (link) this.transmit(user, event, payload, () => link.socket.emit(event, payload));
  }

  isOnline(user) {
    return this.#linksByUser.has(user.id);
  }

  linkOf(user) {
    return this.#linksByUser.get(user.id);
  }

  signIn(link, user, token) {
    if (link.user !== user) this.signOut(link);
    const earlier = this.linkOf(user);
    if (earlier) earlier.user = undefined;
    Object.assign(link, { user, token });
    this.#linksByUser.set(user.id, link);
  }

  signOut(link) {
    const { user } = link;
    if (!user) return;
    link.user = undefined;
    this.#linksByUser.delete(user.id);
    this.#events.emit('signedOut', user);
  }

  /** After a reconnection a client sends what it had queued before it signs in; that is served now. */
  serveHeldRequests(link) {
    for (const request of link.held.splice(0)) {
      // A cut among them signs the link out, and the rest are lost with it.
      if (!link.user) return;
      this.#serve(link, request);
    }
  }

  /** Drops the transport as a failing network would, so that the client reconnects by itself. */
  cut(link) {
    this.signOut(link);
    link.socket.conn.close();
  }

  close() {
    this.#io.close();
  }

  #accept(socket) {
    const link = { socket, user: undefined, token: '', held: [] };
    socket.onAny((name, ...args) => guarded('a request', () => this.#receive(link, name, args)));
    socket.on('disconnect', () => guarded('a disconnect', () => this.signOut(link)));
    socket.on('error', () => warn('a socket reported an error'));
  }

  #receive(link, name, args) {
    const route = this.#routes.get(name);
    if (!route) return warn(`unknown request ${JSON.stringify(name).slice(0, 60)}`);

    const body = typeof args[0] === 'string' ? parseObject(args[0]) : undefined;
    if (!body) warn(`the argument of "${name}" is not the text of a JSON object`);
    const request = { route, body, acknowledge: args.find((arg) => typeof arg === 'function') };

    if (link.user || route.open) this.#serve(link, request);
    else if (link.held.length < MOST_HELD_REQUESTS) link.held.push(request);
  }

  #serve(link, { route, body, acknowledge }) {
    const fate = this.fateOf(link.user, route.name);
    if (fate === Fate.LOST) return this.cut(link);
    const { user } = link;
    const claimId = user && typeof body?.claim_id === 'string' && body.claim_id !== '' ? body.claim_id : undefined;
    const send = (payload) => {
      if (fate === Fate.UNANSWERED) return;
      if (route.answer === ACK) acknowledge?.(payload);
      else if (route.answer) link.socket.emit(route.answer, payload);
    };
    const answer = (fields) => {
      const payload = { status: true, message: '', ...fields, ...(claimId && { claim_id: claimId }) };
      if (claimId && payload.status) this.#claims.keep(user, claimId, payload);
      send(payload);
    };
    const earlier = claimId && this.#claims.answered(user, claimId);
    if (earlier) send(earlier);
    else this.#handle(link, route, body, answer);
    if (fate === Fate.UNANSWERED) this.cut(link);
  }

  #handle(link, route, body, answer) {
    try {
      demand(body, MALFORMED);
      route.handler({ user: link.user, body, link, answer });
    } catch (error) {
      const refused = error instanceof Refusal;
      if (!refused) warn(`"${route.name}" failed: ${error.stack}`);
      answer({ status: false, message: refused ? error.message : 'Something went wrong on the server.' });
    }
  }
}
