// Chat lines, emojis and gifts inside a match. The sender's client has shown its own, so none is echoed.
import { Cause, because } from '../accounts/ledger.js';
import { demand, integer, text } from '../core/input.js';
import { onMatchRequest } from '../rooms/play.js';

const LONGEST_ENCODED_LINE = 6000;

export function serveTableTalk(app) {
  onMatchRequest(app, 'send_chat', {}, ({ room, seat, body }) => {
    const line = { peer_id: seat.peer, chat_message: text(body.chat_message, LONGEST_ENCODED_LINE) };
    room.broadcast('receive_chat', line, { except: seat });
  });

  onMatchRequest(app, 'send_emoji', {}, ({ room, seat, body }) => {
    room.broadcast('receive_emoji', { peer_id: seat.peer, emoji_id: integer(body.emoji_id) }, { except: seat });
  });

  onMatchRequest(app, 'send_gift', { answer: 'response_gift_updatecoin' }, ({ user, room, seat, body }) => {
    const gift = {
      sender_peer_id: seat.peer,
      receiver_peer_id: integer(body.receiver_peer_id, 0, room.slots.length - 1),
      content_gift_index: integer(body.content_gift_index),
    };
    const price = room.settings.gift_price;
    demand(user.coins >= price, 'You do not have enough coins for a gift.');
    app.users.add(user, { coins: -price }, {}, because(Cause.GIFT, room.id, `to ${gift.receiver_peer_id}`));

    room.broadcast('receive_gift', gift, { except: seat });
    const balance = { status: true, message: '', peer_id: seat.peer, user_coin: String(user.coins) };
    room.broadcast('response_gift_updatecoin', balance);
  });
}
