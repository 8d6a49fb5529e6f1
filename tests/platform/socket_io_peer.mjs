// A Socket.IO server that does what the client's tests ask of it. Arguments: a port, and the server's options as JSON.
import { readFileSync } from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import { createRequire } from 'node:module';

const { Server } = createRequire(new URL('../../devserver/', import.meta.url))('socket.io');
const { certificate, breakUpgrade, ...options } = JSON.parse(process.argv[3]);

const pem = certificate && readFileSync(certificate);
const server = pem ? https.createServer({ key: pem, cert: pem }) : http.createServer();
const io = new Server(server, options);
if (breakUpgrade) server.removeAllListeners('upgrade').on('upgrade', (_request, link) => link.destroy());

io.on('connection', (socket) => {
  socket.on('echo', (text, acknowledge) => (acknowledge ? acknowledge(text) : socket.emit('echo', text)));
  socket.on('transport', (_text, acknowledge) => acknowledge(socket.conn.transport.name));
  socket.on('raw', (text) => socket.conn.write(text));
  socket.on('freeze', () => process.kill(process.pid, 'SIGSTOP'));
});
server.listen(Number(process.argv[2]), '127.0.0.1', () => console.log(server.address().port));
