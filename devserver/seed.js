#!/usr/bin/env node
// Asks a running server for two Facebook-kind accounts that are friends, and prints their session tokens.
// The game cannot create such accounts, so this is the only way to the social-friend features.
import { parseArgs } from 'node:util';
import { DEFAULT_PORT } from './src/app.js';

try {
  const { values } = parseArgs({ options: { port: { type: 'string' } } });
  const response = await fetch(`http://127.0.0.1:${values.port ?? DEFAULT_PORT}/inspect/seed`, { method: 'POST' });
  console.log(JSON.stringify(await response.json(), null, 2));
} catch (error) {
  console.error(`seed: ${error.message}\nusage: node seed.js [--port N], while the server runs`);
  process.exit(1);
}
