// Creating accounts, signing in and out, and deleting an account.
import { ACK } from '../core/gateway.js';
import { demand, isBetween, text } from '../core/input.js';
import { LAST_AVATAR, readCountry, readName } from './profile.js';
import { sendUserData } from './records.js';
import { Login, digest } from './users.js';

/** The keys of the settings file that the client is told; the others are the server's own. */
const CLIENT_SETTINGS = [
  'undermaintenance', 'support_email', 'privacypolicy_url', 'game_modes', 'video_rewards_amount',
  'bet_win_value_2player', 'bet_win_value_4player', 'roomcoin_entrylist', 'friend_roomcoin_entry_list',
  'referral_sender_coin_amount', 'referral_receiver_coin_amount', 'room_chat_msg_list',
  'isshow_share_referral', 'share_referral_desc', 'lucky_roll_bonus', 'reward_video_ads', 'insurance_diamond',
];

const SESSION_OVER = 'Your session has expired. Please sign in again.';

export function serveSignIn(app) {
  const { config, events, gateway, rooms, users } = app;
  // A refused sign-in of any kind is a "user_data" with a false status.
  const signInRoute = { open: true, answer: 'user_data' };

  function grantSession(link, user) {
    link.socket.emit('auth_token', { auth_token: users.issueToken(user), login_type: user.login });
  }

  /** The account of an outside identity: the known one, a Facebook-kind one moved over, or a new one. */
  function accountFor({ login, identity, name, facebookToken, ...newFields }) {
    const known = users.withIdentity(login, identity);
    if (known) return known;

    const moving = users.withToken(facebookToken);
    if (moving?.login === Login.FACEBOOK) {
      users.update(moving, { login, identity });
      users.revokeToken(facebookToken);
      return moving;
    }
    return users.create({ login, identity, name: name || `${login} player`, ...newFields });
  }

  /** An account is in one place at a time. A reconnecting device brings the same token, and keeps it. */
  function displaceEarlierSession(user, link, token) {
    const earlier = gateway.linkOf(user);
    if (!earlier || earlier === link) return;
    earlier.socket.emit('session_expired', { message: 'Your account has been signed in on another device.' });
    if (earlier.token !== token) users.revokeToken(earlier.token);
  }

  gateway.on('add_guestuser', signInRoute, ({ body, link }) => {
    const avatar = isBetween(body.user_dp_id, 1, LAST_AVATAR) ? body.user_dp_id : 1;
    grantSession(link, users.create({ avatar, country: readCountry(body.country) || 'global' }));
  });

  gateway.on('add_googleuser', signInRoute, ({ body, link }) => {
    const identity = text(body.google_userid);
    demand(identity, 'Google did not name an account.');
    const picture = text(body.profile_picurl);
    grantSession(link, accountFor({
      login: Login.GOOGLE,
      identity,
      name: readName(body.disp_name),
      facebookToken: text(body.auth_token),
      picture,
      avatar: picture ? 0 : 1,
    }));
  });

  gateway.on('add_appleuser', signInRoute, ({ body, link }) => {
    const appleToken = text(body.apple_token);
    demand(appleToken, 'Apple did not name an account.');
    grantSession(link, accountFor({
      login: Login.APPLE,
      identity: digest(appleToken),
      name: readName(body.user_name),
      facebookToken: text(body.auth_token),
    }));
  });

  gateway.on('get_userdata', signInRoute, ({ body, link }) => {
    const token = text(body.auth_token);
    const user = users.withToken(token);
    const refuse = () => {
      gateway.dropHeldRequests(link);
      demand(false, SESSION_OVER);
    };
    if (!user) refuse();
    if (!gateway.isReachable(user)) return gateway.cut(link);
    if (gateway.refusesSession(user)) {
      users.revokeToken(token);
      refuse();
    }

    displaceEarlierSession(user, link, token);
    gateway.signIn(link, user, token);
    const pushToken = text(body.fcm_token);
    users.update(user, { appVersion: text(body.app_version, 20), pushDigest: pushToken && digest(pushToken) });
    events.emit('signingIn', user);
    // A client that remembers no room will never come back to its seat.
    if (body.isfinding_previousroom !== true) rooms.leave(user);

    const { settings } = config;
    gateway.send(user, 'game_setting', Object.fromEntries(CLIENT_SETTINGS.map((key) => [key, settings[key]])));
    sendUserData(app, user, { atSignIn: true });
    events.emit('signedIn', user);
    gateway.serveHeldRequests(link);
  });

  gateway.on('user_logout', { open: true }, ({ body, link }) => {
    const token = text(body.auth_token);
    const user = users.withToken(token);
    if (!user) return;
    // The token is the only key to a guest or Facebook-kind account, so those stay good.
    if (user.login === Login.GOOGLE || user.login === Login.APPLE) users.revokeToken(token);
    if (link.user !== user) return;
    rooms.leave(user);
    users.update(user, { pushDigest: '' });
    gateway.signOut(link);
  });

  gateway.on('delete_user', { answer: ACK }, ({ user, body, link, answer }) => {
    demand(users.withToken(text(body.auth_token)) === user, SESSION_OVER);
    rooms.leave(user);
    gateway.signOut(link);
    events.emit('deleting', user);
    users.delete(user);
    answer({ message: 'Your account has been deleted.' });
  });
}
