// The relay that carries the voices: coturn, confined to loopback, with a password made for this installation.
import { spawn } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import { createSocket } from 'node:dgram';
import { once } from 'node:events';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';

const LOOPBACK = '127.0.0.1';
const USER = 'varnelo';
const REALM = 'varnelo';
const OWNER_ONLY = { mode: 0o600 };
const BINDING_REQUEST = Buffer.from('000100002112a442' + '00'.repeat(12), 'hex');
const PROBE_MS = 50;

function passwordIn(file) {
  if (!existsSync(file)) writeFileSync(file, randomBytes(24).toString('hex'), OWNER_ONLY);
  return readFileSync(file, 'utf8').trim();
}

/** Fails on a port that is taken, which coturn itself would share with its holder without a word. */
async function freePort(wanted) {
  const socket = createSocket('udp4').bind(wanted, LOOPBACK);
  await once(socket, 'listening');
  const { port } = socket.address();
  await once(socket.close(), 'close');
  return port;
}

// In a file, since anybody can read a command line.
function configuration(data, port) {
  const key = createHash('md5').update(`${USER}:${REALM}:${passwordIn(resolve(data, 'password'))}`).digest('hex');
  return [
    `listening-ip=${LOOPBACK}`, `listening-port=${port}`, `relay-ip=${LOOPBACK}`, 'relay-threads=1',
    'allow-loopback-peers', `allowed-peer-ip=${LOOPBACK}`, 'denied-peer-ip=0.0.0.0-255.255.255.255',
    'lt-cred-mech', `realm=${REALM}`, `user=${USER}:0x${key}`,
    'no-cli', 'no-tcp', 'no-tcp-relay', 'no-tls', 'no-dtls', 'no-rfc5780',
    'log-file=stdout', `pidfile=${resolve(data, 'pid')}`, `userdb=${resolve(data, 'users.sqlite')}`,
  ].join('\n') + '\n';
}

async function answers(port, ended) {
  const socket = createSocket('udp4');
  const probes = setInterval(() => socket.send(BINDING_REQUEST, port, LOOPBACK), PROBE_MS);
  try {
    await Promise.race([once(socket.bind(0, LOOPBACK), 'message'), ended]);
  } finally {
    clearInterval(probes);
    socket.close();
  }
}

/** Resolves, once the relay answers, to its address and a promise that is rejected when it ends. */
export async function startRelay({ port: wanted, data }) {
  mkdirSync(data, { recursive: true, mode: 0o700 });
  const port = await freePort(wanted);
  const file = resolve(data, 'turnserver.conf');
  writeFileSync(file, configuration(data, port), OWNER_ONLY);

  // However this process ends, the relay ends with it.
  const child = spawn('setpriv', ['--pdeathsig', 'KILL', 'turnserver', '-c', file], { stdio: 'ignore' });
  const ended = once(child, 'exit').then(() => Promise.reject(new Error('turnserver has ended, or is not installed')));
  await answers(port, ended);
  return { address: `turn:${LOOPBACK}:${port}`, ended };
}
