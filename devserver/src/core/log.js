// The server's log. It goes to standard error and never holds a payload, since payloads carry tokens.

export function warn(message) {
  console.error(`devserver: ${message}`);
}

/** Runs an action; a fault in it is logged and goes no further. */
export function guarded(what, action) {
  try {
    action();
  } catch (error) {
    warn(`${what} failed: ${error.stack}`);
  }
}
