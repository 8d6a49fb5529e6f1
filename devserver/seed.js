#!/usr/bin/env node
// Asks a running server for two Facebook-kind accounts that are friends, and prints their session tokens, or signs
// the game's data folders in with them. The game cannot create such accounts, so this is the only way to the
// social-friend features.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { DEFAULT_PORT } from './src/app.js';

const FACEBOOK_LOGIN = 2;

function addToFile(path, values) {
  const earlier = existsSync(path) ? JSON.parse(readFileSync(path, 'utf8')) : {};
  writeFileSync(path, JSON.stringify({ ...earlier, ...values }), { mode: 0o600 });
}

function signIn(folder, account) {
  mkdirSync(folder, { recursive: true });
  addToFile(join(folder, 'preferences.json'), { loginWith: FACEBOOK_LOGIN });
  addToFile(join(folder, 'secrets.json'), { auth_FacebookToken: account.auth_token });
  console.log(`${folder} is signed in as ${account.user_name}`);
}

try {
  const { values, positionals: folders } = parseArgs({ options: { port: { type: 'string' } }, allowPositionals: true });
  if (folders.length > 2) throw new Error('there are only two accounts');
  const response = await fetch(`http://127.0.0.1:${values.port ?? DEFAULT_PORT}/inspect/seed`, { method: 'POST' });
  const accounts = await response.json();
  folders.forEach((folder, index) => signIn(folder, accounts[index]));
  if (folders.length === 0) console.log(JSON.stringify(accounts, null, 2));
} catch (error) {
  console.error(`seed: ${error.message}\nusage: node seed.js [--port N] [FOLDER [FOLDER]], while the server runs`);
  process.exit(1);
}
