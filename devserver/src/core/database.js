// The SQLite file in the data folder: everything that outlives a restart, also one after a kill.
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import sqlite from 'node-sqlite3-wasm';

// This build of SQLite has no shared memory, so its write-ahead log needs the exclusive locking mode.
const SCHEMA = `
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = OFF;
  CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY, user_id TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS receipts (transaction_id TEXT PRIMARY KEY, user_id TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, value TEXT NOT NULL);`;

function isHeldByRunningServer(pidFile) {
  try {
    const pid = Number(readFileSync(pidFile, 'utf8'));
    return pid !== process.pid && readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('server.js');
  } catch {
    return false;
  }
}

/** Takes the folder for this process, and clears the lock that a killed server leaves behind. */
function claim(folder, file) {
  const pidFile = join(folder, 'server.pid');
  if (isHeldByRunningServer(pidFile)) throw new Error(`another server is using ${folder}`);
  mkdirSync(folder, { recursive: true });
  writeFileSync(pidFile, String(process.pid));
  rmSync(`${file}.lock`, { recursive: true, force: true });
}

export class Database extends sqlite.Database {
  constructor(folder) {
    const file = join(folder, 'varnelo.sqlite');
    claim(folder, file);
    super(file);
    this.exec(SCHEMA);
  }

  /** Keeps all of the action's writes or none of them. */
  atomically(action) {
    this.exec('SAVEPOINT action');
    try {
      return action();
    } catch (error) {
      this.exec('ROLLBACK TO action');
      throw error;
    } finally {
      this.exec('RELEASE action');
    }
  }

  /** A named JSON value, for the little state that belongs to no user. */
  document(name) {
    const row = this.get('SELECT value FROM documents WHERE name = ?', [name]);
    return row ? JSON.parse(row.value) : undefined;
  }

  saveDocument(name, value) {
    this.run('INSERT OR REPLACE INTO documents VALUES (?, ?)', [name, JSON.stringify(value)]);
  }
}
