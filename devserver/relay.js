#!/usr/bin/env node
// The command line of the voice relay. It runs until it gets a signal.
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { startRelay } from './src/voice/relay.js';

async function main() {
  const { values } = parseArgs({ options: { port: { type: 'string' }, data: { type: 'string' } } });
  const port = Number(values.port ?? 12777);
  if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`--port cannot be "${values.port}"`);

  const relay = await startRelay({ port, data: values.data ?? fileURLToPath(new URL('.data/relay', import.meta.url)) });
  console.log(`listening on ${relay.address}`);
  await relay.ended;
}

main().catch((error) => {
  console.error(`relay: ${error.code === 'EADDRINUSE' ? `port ${error.port} is taken` : error.message}`);
  process.exit(1);
});
