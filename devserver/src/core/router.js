// The plain HTTP side: a table of routes that take and give JSON.
import { text as readText } from 'node:stream/consumers';
import { Refusal, demand, parseObject } from './input.js';
import { warn } from './log.js';

export class NotFound extends Refusal {}

function reply(response, status, value) {
  response.writeHead(status, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
  response.end(`${JSON.stringify(value)}\n`);
}

export class Router {
  #routes = [];

  constructor(http) {
    http.on('request', (request, response) => this.#dispatch(request, response));
  }

  /**
   * Adds a route such as "GET /inspect/users/:id". The handler gets `{ id, query, body, response }` and
   * returns the answer, unless it has begun the response itself.
   */
  on(route, handler) {
    this.#routes.push({ pattern: new RegExp(`^${route.replace(':id', '([^/]+)')}$`), handler });
  }

  async #dispatch(request, response) {
    try {
      const url = new URL(request.url, 'http://127.0.0.1');
      const line = `${request.method} ${url.pathname}`;
      const route = this.#routes.find(({ pattern }) => pattern.test(line));
      if (!route) throw new NotFound('no such route');

      const body = parseObject((await readText(request)) || '{}');
      demand(body, 'the body is not a JSON object');
      const answer = route.handler({ id: line.match(route.pattern)[1], query: url.searchParams, body, response });
      if (!response.headersSent) reply(response, 200, answer ?? { ok: true });
    } catch (error) {
      const status = error instanceof NotFound ? 404 : error instanceof Refusal ? 400 : 500;
      if (status === 500) warn(`an HTTP request failed: ${error.stack}`);
      if (!response.headersSent) reply(response, status, { error: error.message });
    }
  }
}
