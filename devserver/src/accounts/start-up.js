// What a client asks before it signs in: the remote configuration and the version gate.
import { text } from '../core/input.js';

export function serveStartUp({ url, config, router, gateway }) {
  router.on('GET /remote-config', () => ({
    android_server_live_url: url,
    ios_server_live_url: url,
    ...config.remoteValues,
  }));

  // Here a true status means "you must update".
  gateway.on('request_appupdate', { open: true, answer: 'response_appupdate' }, ({ body, answer }) => {
    const outdated = Number.parseFloat(text(body.app_version)) < config.settings.minimum_app_version;
    answer({ status: outdated, message: outdated ? 'This version is too old. Please update the game.' : '' });
  });
}
