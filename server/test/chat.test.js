'use strict';
// The socket.io chat relay: member ids per connection, event-send delivery, new-chat, ping settings.

const test = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');

let server;
const sockets = [];
test.before(async () => { server = await startServer(['--ping-interval', '400', '--ping-timeout', '300']); });
test.after(async () => {
  sockets.forEach((s) => s.close());
  await server.stop();
});

async function connectAs(userId) {
  const socket = io(server.root, { transports: ['websocket'], reconnection: false, forceNew: true });
  sockets.push(socket);
  assert.equal(await socket.timeout(5000).emitWithAck('set-userid', userId), true);
  return socket;
}

function collect(socket, name) {
  const got = [];
  socket.on(name, (payload) => got.push(payload));
  return got;
}

const settle = () => new Promise((r) => setTimeout(r, 300));

test('event-send reaches every connection of the receivers and nobody else', async () => {
  const buyerThread = await connectAs('1');
  const buyerList = await connectAs('1');
  const provider = await connectAs('3');
  const agent = await connectAs('2');
  const inboxes = [buyerThread, buyerList, provider, agent].map((s) => collect(s, 'chat-message'));

  const data = { id: 5000, conversation_id: '1', message: '<p>Hello</p>', created_by: 3, formatted_date: 'May 1, 2024 9:00 AM' };
  provider.emit('event-send', { receivers: [1, 3], name: 'chat-message', data });
  await settle();
  assert.deepEqual(inboxes.map((box) => box.length), [1, 1, 1, 0]);
  assert.deepEqual(inboxes[0][0], data);
});

test('the event is named by the object and malformed objects are ignored', async () => {
  const sender = await connectAs('4');
  const receiver = await connectAs(5);
  const custom = collect(receiver, 'custom-event');
  for (const bad of [null, 'text', { receivers: 5, name: 'custom-event' }, { receivers: [5] }, { receivers: [5], name: 'connect' }, { receivers: [5], name: 'disconnect', data: 1 }]) {
    sender.emit('event-send', bad);
  }
  sender.emit('event-send', { receivers: ['5'], name: 'custom-event', data: { x: 1 } });
  await settle();
  assert.deepEqual(custom, [{ x: 1 }]);
  assert.ok(receiver.connected && sender.connected);
});

test('a message sent over REST and relayed by the sender arrives at the other member', async () => {
  const provider = await signIn(server, MEMBERS.provider);
  const buyerSocket = await connectAs('1');
  const providerSocket = await connectAs('3');
  const inbox = collect(buyerSocket, 'chat-message');
  const thread = await call(server, 'GET', '/conversations/1', { token: provider.bearer });
  const sent = await call(server, 'POST', '/conversations/message/send', { token: provider.bearer, form: { cid: '1', message: 'Nandito na kami.' } });
  providerSocket.emit('event-send', { receivers: thread.data.members_id, name: 'chat-message', data: sent.data.message });
  await settle();
  assert.equal(inbox.length, 1);
  assert.equal(inbox[0].id, sent.data.message.id);
  assert.equal(inbox[0].conversation_id, '1');
});

test('a new conversation announces itself with new-chat to its members', async () => {
  const customer2 = await signIn(server, MEMBERS.customer2);
  const agentSocket = await connectAs('2');
  const bystander = await connectAs('4');
  const [toAgent, toBystander] = [collect(agentSocket, 'new-chat'), collect(bystander, 'new-chat')];
  const r = await call(server, 'POST', '/conversations/create', { token: customer2.bearer, form: { user_id: '2', property_id: '32', message: 'Is the Lahug bungalow still available?' } });
  assert.equal(r.status, 200, r.text);
  await settle();
  assert.deepEqual(toAgent, [{ conversation_id: r.data.conversation.id }]);
  assert.deepEqual(toBystander, []);
  const list = await call(server, 'GET', '/conversations/index', { token: customer2.bearer });
  assert.equal(list.data.conversations[0].id, r.data.conversation.id);
});

test('the ping flags reach the handshake', async () => {
  const res = await fetch(`${server.root}/socket.io/?EIO=4&transport=polling`);
  const text = await res.text();
  assert.equal(text[0], '0');
  const open = JSON.parse(text.slice(1));
  assert.equal(open.pingInterval, 400);
  assert.equal(open.pingTimeout, 300);
});

async function pushStream(token) {
  const socket = io(`${server.root}/push`, { transports: ['websocket'], reconnection: false, forceNew: true });
  sockets.push(socket);
  assert.equal(await socket.timeout(5000).emitWithAck('push-register', token), true);
  return socket;
}

test('a message pushes to a member away from its thread, and not to one who has the thread open', async () => {
  const provider = await signIn(server, MEMBERS.provider);
  const buyer = await signIn(server, MEMBERS.buyer);
  await call(server, 'POST', '/update-fcm-token', { token: buyer.bearer, json: { fcm_token: 'buyer-device' } });
  const device = pushStream('buyer-device');
  const pushes = collect(await device, 'push-message');
  const other = collect(await pushStream('someone-else'), 'push-message');

  await call(server, 'POST', '/conversations/message/send', { token: provider.bearer, form: { cid: '1', message: '<p>Salamat &amp; ingat</p>' } });
  await settle();
  assert.equal(pushes.length, 1);
  assert.deepEqual(pushes[0].data, { conversation_id: '1', title: 'Ana Cruz' });
  assert.deepEqual(pushes[0].notification, { title: 'Ana Cruz', body: 'Salamat & ingat', android: { channelId: 'high_importance_channel' } });
  assert.equal(typeof pushes[0].messageId, 'string');
  assert.equal(other.length, 0);

  // The buyer opens the conversation's thread: its messages arrive live, with no push.
  const thread = io(server.root, { transports: ['websocket'], reconnection: false, forceNew: true, query: { conversation: '1' } });
  sockets.push(thread);
  assert.equal(await thread.timeout(5000).emitWithAck('set-userid', '1'), true);
  await call(server, 'POST', '/conversations/message/send', { token: provider.bearer, form: { cid: '1', message: 'Nandito na' } });
  await settle();
  assert.equal(pushes.length, 1);

  thread.close();
  await settle();
  await call(server, 'POST', '/conversations/message/send', { token: provider.bearer, form: { cid: '1', message: 'Hello ulit' } });
  await settle();
  assert.equal(pushes.length, 2);
  // The sender is never pushed its own message.
  await call(server, 'POST', '/conversations/message/send', { token: buyer.bearer, form: { cid: '1', message: 'Sige po' } });
  await settle();
  assert.equal(pushes.length, 2);
});
