// Social friends and game buddies: the two lists, presence, buddy requests and friend chat.
import { publicProfile } from '../accounts/records.js';
import { Login } from '../accounts/users.js';
import { demand, text } from '../core/input.js';

/** The "current_status_flag" values of the matches that the server does not see. */
const OFFLINE_SCREENS = new Map([[4, 'Playing offline'], [5, 'Playing the computer']]);
const HOUSE_ACCEPTS_AFTER = 2;

/** The social friend or buddy of a user that an id names. */
export function friendOf(users, user, id) {
  demand(user.friends.includes(id) || user.buddies.includes(id), 'That player is not your friend.');
  return users.get(id);
}

export function serveFriends(app) {
  const { clock, events, gateway, rooms, users } = app;
  const screens = new Map();
  const everyone = (ids) => ids.map((id) => users.get(id));
  const without = (ids, user) => ids.filter((id) => id !== user.id);

  function statusLine(user) {
    if (!gateway.isOnline(user)) return 'Offline';
    const room = rooms.of(user);
    if (room) return room.match ? 'Playing' : 'Waiting for players';
    return screens.get(user.id) ?? 'Online';
  }

  function describe(user) {
    return { ...publicProfile(user), isonline: gateway.isOnline(user), current_screen_status: statusLine(user) };
  }

  function sendSocialFriends(user) {
    if (user.login !== Login.FACEBOOK) return;
    gateway.send(user, 'receive_fbfriendlist', everyone(user.friends).map(describe));
  }

  function publishPresence(user, { popUp = false } = {}) {
    const presence = { ...describe(user), isallow_notification: popUp };
    for (const friend of everyone(user.friends)) {
      if (friend.login === Login.FACEBOOK) gateway.send(friend, 'fbfriend_statuschange', presence);
    }
    for (const buddy of everyone(user.buddies)) gateway.send(buddy, 'gamebuddy_statuschange', presence);
  }

  function makeBuddies(first, second) {
    for (const [{ user }, other] of [[first, second], [second, first]]) {
      users.update(user, { buddies: [...without(user.buddies, other.user), other.user.id] });
      gateway.send(user, 'response_newbuddy', { peer_id: other.peer, ...describe(other.user) });
    }
  }

  function dropBuddy(user, buddy) {
    users.update(user, { buddies: without(user.buddies, buddy) });
    gateway.send(user, 'response_removebuddy', { removed_userid: buddy.id });
  }

  /** Routes a request that names, under `key`, another player of the sender's room. */
  function onTableMate(name, key, handler) {
    gateway.on(name, {}, ({ user, body }) => {
      const room = rooms.of(user);
      const other = room?.seatOf(users.get(body[key]));
      if (other && other.user !== user) handler(room, room.seatOf(user), other);
    });
  }

  events.on('signedIn', (user) => {
    screens.delete(user.id);
    sendSocialFriends(user);
    gateway.send(user, 'receive_gamebuddylist', everyone(user.buddies).map(describe));
    publishPresence(user, { popUp: true });
  });
  events.on('signedOut', publishPresence).on('activity', publishPresence);
  events.on('deleting', (user) => {
    for (const buddy of everyone(user.buddies)) dropBuddy(buddy, user);
    for (const friend of everyone(user.friends)) {
      users.update(friend, { friends: without(friend.friends, user) });
      sendSocialFriends(friend);
    }
  });

  gateway.on('request_current_screenstatus', {}, ({ user, body }) => {
    screens.set(user.id, OFFLINE_SCREENS.get(body.current_status_flag));
    publishPresence(user);
  });

  // There is no social network here that could vouch for the ids, so the list stays as it was seeded.
  gateway.on('add_fbfriendlist', {}, ({ user }) => sendSocialFriends(user));

  onTableMate('send_buddy_request', 'receiver_userid', (room, sender, receiver) => {
    if (receiver.user.isHouse) {
      return clock.after(HOUSE_ACCEPTS_AFTER, () => room.seatOf(sender.user) && makeBuddies(sender, receiver));
    }
    room.buddyRequests.add(`${sender.user.id}>${receiver.user.id}`);
    room.tell(receiver, 'receive_buddy_request', {
      sender_userid: sender.user.id,
      sender_username: encodeURIComponent(sender.user.name),
      sender_peer_id: sender.peer,
    });
  });

  onTableMate('accept_buddy_request', 'request_sender_userid', (room, receiver, sender) => {
    if (room.buddyRequests.delete(`${sender.user.id}>${receiver.user.id}`)) makeBuddies(sender, receiver);
  });

  gateway.on('request_removebuddy', {}, ({ user, body }) => {
    const buddy = friendOf(users, user, body.removed_userid);
    dropBuddy(user, buddy);
    dropBuddy(buddy, user);
  });

  gateway.on('send_friend_chat', {}, ({ user, body }) => {
    const line = { sender_userid: user.id, sender_username: user.name, message: text(body.message) };
    gateway.send(friendOf(users, user, body.receiver_userid), 'receive_friend_chat', line);
  });
}
