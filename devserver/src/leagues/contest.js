// The monthly share-and-earn contest. No money moves here, so the wallet number is checked and not kept.
import { demand, text } from '../core/input.js';

const WALLET_NUMBER = /^\+?[\d -]{6,20}$/;

/** The first moment, in UTC, of the month so many months from this one. */
function monthStart(offset) {
  const now = new Date();
  return Date.UTC(now.getUTCFullYear(), now.getUTCMonth() + offset);
}

export class Contest {
  #app;
  /** `{ startsAt, entrants, lastResult }` */
  #month;

  constructor(app) {
    this.#app = app;
    this.#month = app.database.document('contest') ?? { startsAt: monthStart(-1), entrants: [] };

    app.gateway.on('request_add_wappshare', { answer: 'response_add_wappshare' }, ({ user, body, answer }) => {
      demand(WALLET_NUMBER.test(text(body.mobile_no)), 'That does not look like a mobile number.');
      this.#closeIfDue();
      if (!user.enteredContest) this.#save({ ...this.#month, entrants: [...this.#month.entrants, user.id] });
      app.users.update(user, { enteredContest: true });
      answer({ message: 'You are in! The winners are drawn at the end of the month.' });
    });

    app.gateway.on('request_getwinner', { answer: 'response_getwinner' }, ({ answer }) => {
      this.#closeIfDue();
      answer({ data: this.#month.lastResult });
    });
  }

  /** Draws the winners. The server's own players get the prizes that the entrants leave over. */
  close() {
    const { config, random, users } = this.#app;
    const entrants = this.#month.entrants.map((id) => users.get(id)).filter(Boolean);
    const draw = [...random.shuffled(entrants), ...random.shuffled(users.all().filter((user) => user.isHouse))];
    const prizes = config.settings.contest_prizes;
    const date = new Date(this.#month.startsAt);
    const lastResult = {
      month: date.toLocaleString('en-US', { month: 'long', timeZone: 'UTC' }),
      year: String(date.getUTCFullYear()),
      winner_list: draw.slice(0, prizes.length).map((user, place) => ({
        user_id: user.id,
        user_name: user.name,
        user_image_url: user.picture,
        win_price: prizes[place],
      })),
    };
    this.#save({ startsAt: monthStart(0), entrants: [], lastResult });
  }

  #closeIfDue() {
    if (this.#month.startsAt < monthStart(0)) this.close();
  }

  #save(month) {
    this.#month = month;
    this.#app.database.saveDocument('contest', month);
  }
}
