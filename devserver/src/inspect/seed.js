// Two Facebook-kind accounts that are friends. Seeding again gives the same two, with new session tokens.
import { Login } from '../accounts/users.js';

const PROFILES = [
  { identity: 'seed-1', name: 'Asha Rao', avatar: 2, country: 'IN' },
  { identity: 'seed-2', name: 'Ben Okafor', avatar: 5, country: 'NG' },
];

export function seedFriends({ users }) {
  const login = Login.FACEBOOK;
  const pair = PROFILES.map(
    (profile) => users.withIdentity(login, profile.identity) ?? users.create({ login, ...profile }),
  );
  return pair.map((user, index) => {
    users.update(user, { friends: [...new Set([...user.friends, pair[1 - index].id])] });
    return { user_id: user.id, user_name: user.name, login_type: login, auth_token: users.issueToken(user) };
  });
}
