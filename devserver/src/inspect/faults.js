// A bad network on demand: numbered events that are lost, repeated or late, and links that are cut.
import { Fate } from '../core/gateway.js';

const NUMBERED_EVENTS = ['current_turn', 'receive_dice', 'receive_token_move'];
const KINDS = ['drop', 'repeat', 'delay'];
const DEFAULT_DELAY_SECONDS = 3;
const RATE_STEPS = 1_000_000;
/** The keys that name a request whose next arrival meets a fault, with the fault. */
const REQUEST_FAULTS = [
  ['fail_on', Fate.FAILED],
  ['repeat_on', Fate.REPEATED],
  ['delay_on', Fate.DELAYED],
];

export class Faults {
  #app;
  #random;
  #plans = new Map();

  constructor(app) {
    this.#app = app;
    this.#random = app.random.fork();
    app.gateway.isReachable = (user) => !(this.#plans.get(user.id)?.cutUntil > Date.now());
    app.gateway.refusesSession = (user) => this.#refusesSession(user);
    app.gateway.transmit = (user, event, payload, send) => this.#transmit(user, event, payload, send);
    app.gateway.fateOf = (user, request) => this.#fateOf(user, request);
    app.gateway.delay = (user, send) => app.clock.after(this.#delaySeconds(user), send);
  }

  /** Replaces what is planned for a user; the keys are in the README. */
  plan(user, wishes) {
    const { clock, gateway } = this.#app;
    this.#plans.set(user.id, { ...wishes, cutUntil: clock.deadline(wishes.cut_seconds ?? 0) });
    if (wishes.cut_seconds !== undefined && gateway.isOnline(user)) gateway.cut(gateway.linkOf(user));
  }

  /** A planned `cut_on`, `fail_on`, `repeat_on` or `delay_on` happens once, at the next such request of the user. */
  #fateOf(user, request) {
    const plan = user && this.#plans.get(user.id);
    if (!plan) return Fate.SERVED;
    if (plan.cut_on === request) {
      delete plan.cut_on;
      return plan.cut_answered ? Fate.UNANSWERED : Fate.LOST;
    }
    const [key, fate] = REQUEST_FAULTS.find(([name]) => plan[name] === request) ?? [];
    if (!key) return Fate.SERVED;
    delete plan[key];
    return fate;
  }

  #delaySeconds(user) {
    return this.#plans.get(user.id)?.delay_seconds ?? DEFAULT_DELAY_SECONDS;
  }

  /** A planned `refuse_sign_in` happens once, at the user's next sign-in that reaches the server. */
  #refusesSession(user) {
    const plan = this.#plans.get(user.id);
    if (!plan?.refuse_sign_in) return false;
    delete plan.refuse_sign_in;
    return true;
  }

  #transmit(user, event, payload, send) {
    const plan = this.#plans.get(user.id);
    if (this.#hangsSignIn(plan, event, payload)) return;
    const fault = plan && this.#matters(user, event, payload) && this.#nextFault(plan);
    if (fault === 'drop') return;
    if (fault === 'delay') return this.#app.clock.after(this.#delaySeconds(user), send);
    if (fault === 'repeat') send();
    send();
  }

  /** A planned `hang_sign_in` loses the answers of so many sign-ins, which the server has served, on an open link. */
  #hangsSignIn(plan, event, payload) {
    if (!(plan?.hang_sign_in > 0) || event !== 'user_data' || payload?.data?.is_check_previous_room !== true) return false;
    plan.hang_sign_in -= 1;
    return true;
  }

  /** A client ignores the relay of its own action, so a fault spent on that would show nothing. */
  #matters(user, event, payload) {
    if (!NUMBERED_EVENTS.includes(event)) return false;
    return payload?.is_auto_send !== false || payload.peer_id !== this.#app.rooms.of(user)?.seatOf(user).peer;
  }

  #nextFault(plan) {
    const counted = KINDS.find((kind) => plan[kind] > 0);
    if (counted) plan[counted] -= 1;
    return counted ?? KINDS.find((kind) => this.#random.between(1, RATE_STEPS) <= plan[`${kind}_rate`] * RATE_STEPS);
  }
}
