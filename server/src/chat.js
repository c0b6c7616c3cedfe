'use strict';
// Live chat over socket.io plus the message records shared by the REST routes.

const { Server } = require('socket.io');
const { formattedDate, nowIso } = require('./format');

const RESERVED = new Set(['connect', 'connect_error', 'disconnect', 'disconnecting', 'newListener', 'removeListener']);

class Chat {
  constructor(store, log) {
    this.store = store;
    this.log = log || (() => {});
    this.io = null;
    // Test control only: sees each connection, announcement, relay request and disconnect.
    this.observe = () => {};
  }

  attach(httpServer, options) {
    const opts = { path: '/socket.io/', serveClient: false };
    if (options.pingInterval) opts.pingInterval = options.pingInterval;
    if (options.pingTimeout) opts.pingTimeout = options.pingTimeout;
    // Test control can turn new connections away for a while (see interrupt).
    this.pausedUntil = 0;
    opts.allowRequest = (req, callback) => callback(null, Date.now() >= this.pausedUntil);
    this.io = new Server(httpServer, opts);
    this.attachPush();
    this.io.on('connection', (socket) => {
      this.observe({ type: 'connection', socket: socket.id });
      // A conversation thread names its conversation when it connects: while that connection lasts,
      // the member sees the conversation's messages live and is sent no push for them.
      const conversation = socket.handshake.query.conversation;
      if (typeof conversation === 'string' && /^[0-9]{1,9}$/.test(conversation)) socket.data.conversationId = conversation;
      socket.on('disconnect', (reason) => this.observe({ type: 'disconnect', socket: socket.id, userId: socket.data.userId, reason }));
      socket.on('set-userid', (id, ack) => {
        const known = typeof id === 'string' || typeof id === 'number';
        this.observe({
          type: 'set-userid', socket: socket.id, userId: id === undefined ? null : id, conversation: socket.data.conversationId || null,
        });
        if (known) {
          socket.data.userId = String(id);
          this.log(`chat: socket ${socket.id} is member ${socket.data.userId}`);
        }
        // The member client sends no ack; tests use one to know the id is in place.
        if (typeof ack === 'function') ack(known);
      });
      socket.on('event-send', (event) => {
        this.observe({ type: 'event-send', socket: socket.id, userId: socket.data.userId, event: event === undefined ? null : event });
        this.relay(event);
      });
    });
  }

  // The push stream: a device connects to the /push namespace and names itself by its registration
  // token with "push-register"; messages for that token arrive as "push-message".
  attachPush() {
    this.io.of('/push').on('connection', (socket) => {
      socket.on('push-register', (token, ack) => {
        const known = typeof token === 'string' && token !== '';
        if (known) socket.data.pushToken = token;
        this.observe({ type: 'push-register', socket: socket.id });
        // As with set-userid: the member client sends no ack; tests use one.
        if (typeof ack === 'function') ack(known);
      });
    });
  }

  // Sends `message` ({messageId, data, notification}) to every device stream registered with `token`.
  push(token, message) {
    if (!this.io || typeof token !== 'string' || token === '') return 0;
    let count = 0;
    for (const socket of this.io.of('/push').sockets.values()) {
      if (socket.data.pushToken === token) {
        socket.emit('push-message', message);
        count++;
      }
    }
    return count;
  }

  // Test control: sends every push stream away from the server's side; how many there were.
  sendPushAway() {
    if (!this.io) return 0;
    const sockets = [...this.io.of('/push').sockets.values()];
    for (const socket of sockets) socket.disconnect(false);
    return sockets.length;
  }

  // Whether the member has the conversation's thread open on some connection.
  inThread(memberId, conversationId) {
    if (!this.io) return false;
    for (const socket of this.io.of('/').sockets.values()) {
      if (socket.data.userId === String(memberId) && socket.data.conversationId === String(conversationId)) return true;
    }
    return false;
  }

  // {receivers: [ids], name: "chat-message", data: {...}} -> event `name` with `data` to every receiver.
  relay(event) {
    if (!event || typeof event !== 'object' || !Array.isArray(event.receivers)) return;
    if (typeof event.name !== 'string' || event.name === '' || RESERVED.has(event.name)) return;
    this.deliver(event.receivers, event.name, event.data);
  }

  deliver(receivers, name, data) {
    if (!this.io) return 0;
    const wanted = new Set(receivers.filter((r) => typeof r === 'string' || typeof r === 'number').map(String));
    let count = 0;
    for (const socket of this.io.of('/').sockets.values()) {
      if (socket.data.userId !== undefined && wanted.has(socket.data.userId)) {
        socket.emit(name, data === undefined ? null : data);
        count++;
      }
    }
    return count;
  }

  close() {
    if (this.io) this.io.close();
  }

  // Cuts every chat connection without a goodbye and turns reconnections away for `pauseMs`: what a
  // chat server restart looks like to its clients, while the REST server stays up.
  // Every connection, chat and push streams alike, closed: the clients see what a server restart shows them.
  dropAll() {
    if (!this.io) return;
    for (const client of Object.values(this.io.engine.clients)) client.close();
  }

  interrupt(pauseMs) {
    this.pausedUntil = Date.now() + pauseMs;
    if (!this.io) return;
    for (const socket of this.io.of('/').sockets.values()) socket.conn.close();
  }

  postMessage(conv, user, body, extra) {
    const at = nowIso();
    const m = Object.assign({
      id: this.store.newId('message'), created_by: user.id, message: body, created_at: at, updated_at: at, deleted_for: [],
    }, extra || {});
    conv.messages.push(m);
    for (const member of conv.members) conv.seen[member] = member === user.id ? 1 : 0;
    return m;
  }

  // Messages removed for everyone keep their place but lose their body.
  messageShape(m, conv) {
    const removed = m.deleted_for_all === true;
    const deletedUsers = removed ? conv.members.map(String) : m.deleted_for.map(String);
    return {
      id: m.id,
      conversation_id: String(conv.id),
      message: removed ? '' : m.message,
      created_by: m.created_by,
      created_at: m.created_at,
      updated_at: m.updated_at,
      is_deleted: removed ? 1 : 0,
      deleted_users: removed ? deletedUsers.join(',') : null,
      invoice_inquiry_data_id: m.invoice_inquiry_data_id === undefined ? null : m.invoice_inquiry_data_id,
      created_invoice_id: m.created_invoice_id === undefined ? null : m.created_invoice_id,
      formatted_date: formattedDate(m.created_at),
      deleted_users_array: deletedUsers,
      view_invoice_link: null,
    };
  }

  visibleMessages(conv, viewer) {
    return conv.messages.filter((m) => !m.deleted_for.includes(viewer.id));
  }
}

module.exports = { Chat };
