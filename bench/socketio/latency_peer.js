// Latency peer: a socket.io server plus a Node socket.io-client receiver in its own process.
// Prints "listening on http://127.0.0.1:PORT", then "ready" once two clients (the Node receiver and the
// benchmark's own) are connected. Each "emit" line on stdin sends one "chat-message" to every client,
// stamped with the monotonic clock in ns; the Node receiver's latency comes back as "node <ns>".
// `--conversation ID` sets the messages' conversation_id (default "7"), so a thread benchmark can have
// them land in the thread it has open. "flood COUNT BYTES EVERY_MS" sends COUNT such events of BYTES bytes
// each, one every EVERY_MS, and prints "flooded" after the last.
'use strict';
const path = require('path');
const http = require('http');
const readline = require('readline');
const { fork } = require('child_process');
const modules = path.join(__dirname, '../../server/node_modules');

if (process.argv[2] === '--receiver') {
  const { io } = require(path.join(modules, 'socket.io-client'));
  const socket = io(process.argv[3], { transports: ['websocket'] });
  socket.on('chat-message', (m) => process.send(Number(process.hrtime.bigint()) - m.t));
  process.on('disconnect', () => process.exit(0));
  return;
}

const { Server } = require(path.join(modules, 'socket.io'));
const conversationFlag = process.argv.indexOf('--conversation');
const conversationId = conversationFlag > 0 ? String(process.argv[conversationFlag + 1]) : '7';
const httpServer = http.createServer();
const io = new Server(httpServer, { transports: ['websocket'] });
let ready = false;
io.on('connection', () => {
  if (!ready && io.sockets.sockets.size >= 2) {
    ready = true;
    process.stdout.write('ready\n');
  }
});

let n = 0;
const flood = (count, bytes, everyMs) => {
  let sent = 0;
  const text = 'x'.repeat(bytes);
  const timer = setInterval(() => {
    io.emit('chat-message', { conversation_id: conversationId, id: 100000 + sent, message: text, created_by: '12' });
    sent += 1;
    if (sent === count) {
      clearInterval(timer);
      process.stdout.write('flooded\n');
    }
  }, everyMs);
};

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const words = line.split(' ');
  if (words[0] === 'flood') return flood(Number(words[1]), Number(words[2]), Number(words[3]));
  if (line !== 'emit') return;
  n += 1;
  // Alternate who is written to first, so that neither receiver always waits for the other's write.
  const sockets = [...io.sockets.sockets.values()];
  if (n % 2) sockets.reverse();
  for (const s of sockets) {
    s.emit('chat-message', {
      conversation_id: conversationId, id: n, message: 'Is the unit still available this weekend?',
      formatted_date: '2 minutes ago', created_by: '12', t: Number(process.hrtime.bigint()),
    });
  }
});
process.stdin.on('end', () => process.exit(0));

httpServer.listen(0, '127.0.0.1', () => {
  const url = `http://127.0.0.1:${httpServer.address().port}`;
  process.stdout.write(`listening on ${url}\n`);
  const receiver = fork(__filename, ['--receiver', url]);
  receiver.on('message', (ns) => process.stdout.write(`node ${ns}\n`));
});
