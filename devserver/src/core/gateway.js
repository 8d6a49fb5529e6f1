// The Socket.IO side. It decodes requests, hands each to its handler, and knows which user is behind
// which socket: a user is known by the socket that signed in, never by an id in a request.
import { Server } from 'socket.io';
import { MALFORMED, Refusal, demand, parseObject } from './input.js';
import { guarded, warn } from './log.js';

/** As a route's `answer`: the answer travels in the request's acknowledgement. */
export const ACK = Symbol('acknowledgement');

/**
 * What becomes of one request on a failing link or server: it is served; it is lost; it is served and its answer lost;
 * it is answered as a passing failure of the server without being served; or it is served and its answer sent twice,
 * or late.
 */
export const Fate = {
  SERVED: 'served',
  LOST: 'lost',
  UNANSWERED: 'unanswered',
  FAILED: 'failed',
  REPEATED: 'repeated',
  DELAYED: 'delayed',
};

/** A failure that is not the request's fault: a claim that gets it is sent again later. */
export const PASSING_FAILURE = { status: false, retry: true, message: 'Something went wrong on the server.' };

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
  delay = (_user, send) => send();

  #io;
  #events;
  #routes = new Map();
  #linksByUser = new Map();

  #claims;
  /** The claims being served, by user and claim id, with the sends of the copies that came meanwhile. */
  #pending = new Map();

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
   * status; a thrown Refusal sends it with a false one, and any other error with a passing failure.
   * `options.open` lets the request in before sign-in. A signed-in request's "claim_id" comes back in its answer; a
   * final answer (any but a passing failure) is kept, and a later copy of the claim gets it again, its handler not run.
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

  /** A refused sign-in: what the link held is nobody's to serve. */
  dropHeldRequests(link) {
    link.held.length = 0;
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
    const { user } = link;
    const fate = this.fateOf(user, route.name);
    if (fate === Fate.LOST) return this.cut(link);
    const claimId = user && typeof body?.claim_id === 'string' && body.claim_id !== '' ? body.claim_id : undefined;
    const deliver = (payload) => {
      if (route.answer === ACK) acknowledge?.(payload);
      else if (route.answer) link.socket.emit(route.answer, payload);
    };
    const send = (payload) => {
      if (fate === Fate.UNANSWERED) return;
      if (fate === Fate.DELAYED) return this.delay(user, () => deliver(payload));
      deliver(payload);
      // An acknowledgement goes once whatever is asked, so only an answering event can come twice.
      if (fate === Fate.REPEATED) deliver(payload);
    };
    if (fate === Fate.FAILED) send({ ...PASSING_FAILURE, ...(claimId && { claim_id: claimId }) });
    else this.#answerOnce(link, route, body, claimId, send);
    if (fate === Fate.UNANSWERED) this.cut(link);
  }

  /** A claim is served once; a copy that comes while it is being served gets the same answer. */
  #answerOnce(link, route, body, claimId, send) {
    const { user } = link;
    const key = claimId && route.answer && `${user.id}\n${claimId}`;
    const earlier = claimId && this.#claims.answered(user, claimId);
    if (earlier) return send(earlier);
    if (key && this.#pending.has(key)) return this.#pending.get(key).push(send);
    if (key) this.#pending.set(key, [send]);

    const answer = (fields) => {
      const payload = { status: true, message: '', ...fields, ...(claimId && { claim_id: claimId }) };
      if (claimId && !payload.retry) this.#claims.keep(user, claimId, payload);
      const sends = (key && this.#pending.get(key)) ?? [send];
      if (key) this.#pending.delete(key);
      for (const each of sends) each(payload);
    };
    this.#handle(link, route, body, answer);
  }

  #handle(link, route, body, answer) {
    try {
      demand(body, MALFORMED);
      route.handler({ user: link.user, body, link, answer });
    } catch (error) {
      const refused = error instanceof Refusal;
      if (!refused) warn(`"${route.name}" failed: ${error.stack}`);
      answer(refused ? { status: false, message: error.message } : PASSING_FAILURE);
    }
  }
}
