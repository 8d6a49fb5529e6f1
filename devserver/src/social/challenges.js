// Challenges: a friend is invited to the sender's table, over the socket or, when that is down, by push.
import { demand } from '../core/input.js';
import { RoomState } from '../rooms/room.js';
import { friendOf } from './friends.js';

export function serveChallenges({ gateway, push, rooms, teams, users }) {
  /** What the sender can invite to. The server's own knowledge counts, not the terms in the request. */
  function openInvitation(sender) {
    const room = rooms.of(sender);
    if (room?.code && room.state === RoomState.WAITING) {
      return { kind: room.teams ? 'TEAMFRIEND' : 'SOLOFRIEND', code: room.code, bet: room.bet, mode: room.mode };
    }
    const team = teams.of(sender);
    demand(team, 'You have no table to invite to.');
    return { kind: 'TEAMRANDOM', code: team.code, ...team.terms };
  }

  gateway.on('request_challenge_friend', {}, ({ user, body }) => {
    const receiver = friendOf(users, user, body.receiver_userid);
    const { kind, code, bet, mode } = openInvitation(user);
    const challenge = {
      sender_userid: user.id,
      sender_username: user.name,
      room_code: code,
      room_coin: String(bet),
      user_dp_id: String(user.avatar),
      fb_token: '',
      req_type: kind,
    };
    if (gateway.isOnline(receiver)) {
      gateway.send(receiver, 'challenge_received', { ...challenge, game_mode: mode, profile_picurl: user.picture });
    } else {
      push.send(receiver, { ...challenge, game_mode: String(mode), receiver_logintype: receiver.login });
    }
  });
}
