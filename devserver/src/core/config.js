// The data files. Each is read anew whenever it is asked for, so an edit needs no restart; a file of the
// same name in the data folder overrides it key by key.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { warn } from './log.js';

const DEFAULTS_FOLDER = fileURLToPath(new URL('../../config', import.meta.url));

function readJson(path) {
  try {
    return JSON.parse(readFileSync(path, 'utf8'));
  } catch (error) {
    if (error.code !== 'ENOENT') warn(`ignoring ${path}: ${error.message}`);
    return {};
  }
}

export class Config {
  #dataFolder;

  constructor(dataFolder) {
    this.#dataFolder = dataFolder;
  }

  get remoteValues() {
    return this.#read('remote-config.json');
  }

  get settings() {
    return this.#read('game-settings.json');
  }

  get products() {
    return this.#read('products.json');
  }

  #read(name) {
    return { ...readJson(join(DEFAULTS_FOLDER, name)), ...readJson(join(this.#dataFolder, name)) };
  }
}
