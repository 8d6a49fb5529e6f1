// Changing one's name, avatar and country.
import { ACK } from '../core/gateway.js';
import { demand, integer, text } from '../core/input.js';

export const LAST_AVATAR = 255;
const SHORTEST_NAME = 4;
const LONGEST_NAME = 40;

export const readName = (value) => text(value, LONGEST_NAME).trim();

/** A country code, or the empty text when the value is none. */
export const readCountry = (value) => (/^([a-z]{2,3}|global)$/i.test(text(value)) ? value : '');

export function serveProfile({ events, gateway, users }) {
  gateway.on('request_update_userdata', { answer: 'response_update_userdata' }, ({ user, body, answer }) => {
    const name = readName(body.user_name);
    demand(name.length >= SHORTEST_NAME, `A name needs at least ${SHORTEST_NAME} characters.`);
    users.update(user, { name, avatar: integer(body.user_dp_id, 0, LAST_AVATAR) });
    answer({ data: { user_name: encodeURIComponent(user.name), user_dp_id: user.avatar } });
    events.emit('activity', user);
  });

  gateway.on('request_update_country', { answer: ACK }, ({ user, body, answer }) => {
    const country = readCountry(body.user_country_code);
    demand(country, 'That country is not known.');
    users.update(user, { country });
    answer({ data: { user_country_code: country } });
  });
}
