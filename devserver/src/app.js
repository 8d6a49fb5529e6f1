// Puts the server together: the shared services, which every area receives as `app`, and then the areas.
import { EventEmitter, once } from 'node:events';
import { createServer } from 'node:http';
import { serveProfile } from './accounts/profile.js';
import { serveSignIn } from './accounts/sign-in.js';
import { serveStartUp } from './accounts/start-up.js';
import { Users } from './accounts/users.js';
import { Clock } from './core/clock.js';
import { Config } from './core/config.js';
import { Claims } from './core/claims.js';
import { Database } from './core/database.js';
import { Gateway } from './core/gateway.js';
import { Random } from './core/random.js';
import { Router } from './core/router.js';
import { serveReferrals } from './economy/referrals.js';
import { serveRewards } from './economy/rewards.js';
import { serveStore } from './economy/store.js';
import { serveInspection } from './inspect/routes.js';
import { Contest } from './leagues/contest.js';
import { createHousePlayers } from './leagues/house-players.js';
import { Leagues } from './leagues/leagues.js';
import { servePlay } from './rooms/play.js';
import { servePrivateRooms } from './rooms/private-room.js';
import { serveRandomRooms } from './rooms/random-room.js';
import { Rooms } from './rooms/rooms.js';
import { Teams } from './rooms/team-room.js';
import { serveChallenges } from './social/challenges.js';
import { serveFriends } from './social/friends.js';
import { Push } from './social/push.js';
import { serveTableTalk } from './social/table-talk.js';
import { Signalling, SIGNALLING_PORT } from './voice/signalling.js';

export const DEFAULT_PORT = 12775;
const LOOPBACK = '127.0.0.1';

function createApp(http, signalling, { data, speed, seed }) {
  const app = {
    url: `http://${LOOPBACK}:${http.address().port}`,
    // News between areas, each about one user: signingIn, signedIn, signedOut, activity and deleting.
    events: new EventEmitter(),
    clock: new Clock(speed),
    random: new Random(seed),
    config: new Config(data),
    database: new Database(data),
    router: new Router(http),
    signalling,
  };
  app.gateway = new Gateway(http, app.events, new Claims(app.database));
  app.users = new Users(app);
  createHousePlayers(app);
  app.rooms = new Rooms(app);
  app.teams = new Teams(app);
  app.leagues = new Leagues(app);
  app.contest = new Contest(app);
  app.push = new Push(app);
  return app;
}

const AREAS = [
  serveStartUp, serveSignIn, serveProfile,
  serveRandomRooms, servePrivateRooms, servePlay,
  serveStore, serveRewards, serveReferrals,
  serveFriends, serveChallenges, serveTableTalk,
  serveInspection,
];

/** Starts a server on loopback. Resolves to its address and a function that stops it. */
export async function startServer(options) {
  const http = createServer().listen(options.port, LOOPBACK);
  await once(http, 'listening');
  // Beside a server on another port there may be more, and they cannot all have the usual one.
  const signalling = await Signalling.listen(LOOPBACK, options.port === DEFAULT_PORT ? SIGNALLING_PORT : 0);

  const app = createApp(http, signalling, options);
  for (const serve of AREAS) serve(app);

  function stop() {
    app.events.removeAllListeners();
    app.clock.stop();
    app.gateway.close();
    signalling.close();
    http.closeAllConnections();
    app.database.close();
  }
  return { url: app.url, stop };
}
