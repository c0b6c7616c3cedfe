// A real socket.io server for the client's protocol tests.
// Usage: node peer.js [--port N] [--ping-interval MS] [--ping-timeout MS]
// First line: "listening on http://127.0.0.1:PORT"; then one JSON line per thing observed.
// Commands come on stdin, one JSON object a line: see `commands` below.
'use strict';
const path = require('path');
const http = require('http');
const readline = require('readline');
const { Server } = require(path.join(__dirname, '../../server/node_modules/socket.io'));

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const report = (o) => process.stdout.write(JSON.stringify(o) + '\n');

const httpServer = http.createServer();
const io = new Server(httpServer, {
  transports: ['websocket'],
  pingInterval: arg('--ping-interval', 25000),
  pingTimeout: arg('--ping-timeout', 20000),
});

let refusal = null;
io.use((socket, next) => (refusal ? next(new Error(refusal)) : next()));

io.engine.on('connection', (conn) => {
  report({ type: 'engine', eid: conn.id });
  // Everything the client sends, in arrival order, as Engine.IO type and data.
  conn.on('packet', (p) => report({ type: 'in', eid: conn.id, ptype: p.type, data: typeof p.data === 'string' ? p.data : null }));
  conn.on('close', (reason) => report({ type: 'engine-close', eid: conn.id, reason }));
});

io.on('connection', (socket) => {
  report({ type: 'connection', sid: socket.id, eid: socket.conn.id });
  socket.onAny((name, ...args) => report({ type: 'event', sid: socket.id, name, args }));
  socket.on('disconnect', (reason) => report({ type: 'disconnect', sid: socket.id, reason }));
});

const engines = () => Object.values(io.engine.clients);
const wsOf = (conn) => conn.transport && conn.transport.socket;
const matches = (cmd, socket) => !cmd.sid || cmd.sid === socket.id;

const commands = {
  // io.emit(name, ...args) to every socket
  emit: (c) => io.emit(c.name, ...(c.args || [])),
  // a whole Engine.IO text frame, or a binary frame given in base64, exactly as written
  frame: (c) => engines().forEach((conn) => wsOf(conn).send(c.binary !== undefined ? Buffer.from(c.binary, 'base64') : c.data)),
  // one event of `bytes` bytes in a single text frame, made here: too large to pass through the commands
  huge: (c) => engines().forEach((conn) => wsOf(conn).send('42["huge","' + 'x'.repeat(c.bytes) + '"]')),
  // a real binary event with two attachments
  binary: () => io.emit('bin', Buffer.from([1, 2, 3]), { nested: Buffer.from([4, 5]) }),
  // server-side disconnect (41) of one socket (by sid) or of all
  disconnect: (c) => io.sockets.sockets.forEach((s) => matches(c, s) && s.disconnect()),
  // every connection cut at the TCP level, without a close frame
  kill: () => engines().forEach((conn) => wsOf(conn).terminate()),
  // later connections are refused with CONNECT_ERROR carrying this message (null: accept again)
  refuse: (c) => { refusal = c.message; },
};

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  let cmd;
  try { cmd = JSON.parse(line); } catch { return report({ type: 'error', error: 'bad command' }); }
  const run = commands[cmd.cmd];
  if (!run) return report({ type: 'error', error: 'unknown command ' + cmd.cmd });
  run(cmd);
  report({ type: 'done', cmd: cmd.cmd });
});
process.stdin.on('end', () => process.exit(0));

httpServer.listen(arg('--port', 0), '127.0.0.1', () => {
  process.stdout.write(`listening on http://127.0.0.1:${httpServer.address().port}\n`);
});
