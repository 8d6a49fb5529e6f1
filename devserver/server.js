#!/usr/bin/env node
// The command line of the development server: reads the options, starts it, and stops it on a signal.
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { DEFAULT_PORT, startServer } from './src/app.js';

const USAGE = `usage: node server.js [options]
  --port N     port on 127.0.0.1; 0 picks a free one (default ${DEFAULT_PORT})
  --data DIR   folder of the database and of overriding settings (default devserver/.data)
  --speed N    divides every wait (default 1)
  --seed N     seed of the server's dice, codes and draws (default: the time)`;

function readOptions() {
  const { values } = parseArgs({
    options: {
      port: { type: 'string' },
      data: { type: 'string' },
      speed: { type: 'string' },
      seed: { type: 'string' },
      help: { type: 'boolean' },
    },
  });
  const number = (name, fallback, isValid) => {
    const value = Number(values[name] ?? fallback);
    if (!isValid(value)) throw new Error(`--${name} cannot be "${values[name]}"`);
    return value;
  };
  return {
    help: values.help,
    port: number('port', DEFAULT_PORT, (port) => Number.isInteger(port) && port >= 0 && port <= 65535),
    data: values.data ?? fileURLToPath(new URL('.data', import.meta.url)),
    speed: number('speed', 1, (speed) => Number.isFinite(speed) && speed > 0),
    seed: number('seed', Date.now(), Number.isInteger),
  };
}

async function main() {
  const options = readOptions();
  if (options.help) return console.log(USAGE);

  const server = await startServer(options);
  for (const signal of ['SIGINT', 'SIGTERM']) {
    process.once(signal, () => {
      server.stop();
      process.exit(0);
    });
  }
  console.log(`listening on ${server.url}`);
}

main().catch((error) => {
  const taken = error.code === 'EADDRINUSE';
  console.error(`devserver: ${taken ? `port ${error.port} is taken; choose another with --port` : error.message}`);
  process.exit(1);
});
