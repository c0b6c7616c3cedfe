'use strict';
// Request dispatch: test control (overrides, request log), pictures, payment pages, then the REST routes.

const http = require('http');
const { Router, HttpError, sendJson, sendText, errorBody, readBody, parseBody } = require('./http');
const { Store } = require('./store');
const { Auth } = require('./auth');
const { Chat } = require('./chat');
const { Pictures } = require('./images');
const { TestControl, MAX_BODY_BYTES } = require('./test_control');
const { sendShaped, reshapeUsualAnswer } = require('./answer_shaping');
const { handleWeb } = require('./web');

const AREAS = ['accounts', 'orders', 'invoices', 'catalog', 'properties', 'conversations', 'wallet'];
const HOST = /^(?:[A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$/;

function createApp(options) {
  const log = options.verbose ? (line) => console.log(line) : () => {};
  const store = new Store({ scale: options.scale || 0 });
  const auth = new Auth(store);
  const chat = new Chat(store, log);
  const pictures = new Pictures(store);
  const control = options.testControl ? new TestControl() : null;
  if (control) chat.observe = (record) => control.chatSeen(record);
  const router = new Router();
  for (const area of AREAS) require(`./routes/${area}`).register(router, { store, auth, chat });

  const server = http.createServer((req, res) => {
    handle(req, res).catch((err) => {
      console.error(`error: ${req.method} ${req.url.split('?')[0]}: ${err && err.stack ? err.stack.split('\n')[0] : err}`);
      if (!res.headersSent) sendJson(res, 500, errorBody(500, 'Internal server error'));
      else res.destroy();
    });
    res.on('finish', () => log(`${req.method} ${req.url.split('?')[0]} ${res.statusCode}`));
  });

  async function dispatch(req, res) {
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
    } catch (e) {
      return sendJson(res, 400, errorBody(400, 'Malformed request address'));
    }
    // The client joins the server root and a picture path that may itself start with "/".
    const path = url.pathname.replace(/\/{2,}/g, '/');
    const method = req.method.toUpperCase();
    const port = server.address().port;
    const root = HOST.test(String(req.headers.host || '')) ? `http://${req.headers.host}` : `http://127.0.0.1:${port}`;
    const ctx = {
      req, res, method, path: path.replace(/^\/api\/v1/, ''), query: url.searchParams, params: {}, body: {}, user: null,
      url: (p) => (p === null || p === undefined || p === '' ? p : /^https?:/.test(p) ? p : root + p),
    };

    let logged = null;
    let held = false;
    if (control) {
      if (path === '/__test/requests') {
        if (method !== 'GET') return sendJson(res, 405, errorBody(405, 'Use GET'));
        return sendJson(res, 200, control.requests);
      }
      if (path === '/__test/chat') {
        if (method !== 'GET') return sendJson(res, 405, errorBody(405, 'Use GET'));
        return sendJson(res, 200, control.chat);
      }
      if (path === '/__test/push') {
        // {memberId, message}: the message goes to the push token registered for the member.
        if (method !== 'POST') return sendJson(res, 405, errorBody(405, 'Use POST'));
        const rule = parseJson(await readBody(req));
        const token = rule && Number.isInteger(rule.memberId) ? store.fcmTokens.get(rule.memberId) : undefined;
        if (!token) return sendJson(res, 404, errorBody(404, 'No push token is registered for that member'));
        return sendJson(res, 200, { delivered: chat.push(token, rule.message === undefined ? {} : rule.message) });
      }
      if (path === '/__test/chat-interrupt') {
        if (method !== 'POST') return sendJson(res, 405, errorBody(405, 'Use POST'));
        const rule = parseJson(await readBody(req));
        const pauseMs = rule && Number.isInteger(rule.pauseMs) && rule.pauseMs >= 0 ? rule.pauseMs : 0;
        chat.interrupt(pauseMs);
        return sendJson(res, 200, { ok: true });
      }
      if (path === '/__test/reseed') {
        // The sample data as at start, no member signed in and no connection left: what a restart
        // gives, on the same port and without one.
        if (method !== 'POST') return sendJson(res, 405, errorBody(405, 'Use POST'));
        Object.assign(store, new Store({ scale: options.scale || 0 }));
        auth.tokens.clear();
        chat.dropAll();
        control.reset();
        return sendJson(res, 200, { ok: true });
      }
      if (path === '/__test/push-interrupt') {
        // Every device's push stream is sent away by the server ("41"), as a server that sheds its
        // clients does.
        if (method !== 'POST') return sendJson(res, 405, errorBody(405, 'Use POST'));
        return sendJson(res, 200, { disconnected: chat.sendPushAway() });
      }
      if (path === '/__test/override' || path === '/__test/reset') {
        if (method !== 'POST') return sendJson(res, 405, errorBody(405, 'Use POST'));
        const raw = await readBody(req, MAX_BODY_BYTES);
        if (path === '/__test/reset') control.reset();
        else control.add(parseJson(raw));
        return sendJson(res, 200, { ok: true });
      }
      logged = control.record(method, url, req);
      const o = control.take(method, req.url);
      if (o && o.delayMs) await new Promise((resolve) => setTimeout(resolve, o.delayMs));
      if (o && o.hold) {
        // The request is carried out as usual, but its answer never leaves: the client cannot tell
        // whether it went through.
        held = true;
      } else if (o && !o.passThrough) {
        logged.body(await readBody(req));
        if (o.drop) return req.socket.destroy();
        return sendShaped(res, o.status, { 'Content-Type': 'application/json' }, o.body, o);
      }
      if (o) reshapeUsualAnswer(res, o);
    }

    if (path.startsWith('/storage/')) {
      const png = method === 'GET' || method === 'HEAD' ? pictures.get(path) : null;
      if (!png) return sendJson(res, 404, errorBody(404, 'No picture at this address'));
      res.setHeader('Cache-Control', 'max-age=3600');
      return sendText(res, 200, 'image/png', png);
    }

    if (path.startsWith('/web/api/v1/')) {
      ctx.path = path;
      if (method === 'POST') {
        const raw = await readBody(req);
        if (logged) logged.body(raw);
        ctx.body = parseBody(req, raw);
      }
      return handleWeb(ctx, store);
    }

    const found = router.match(method, path);
    if (!found.handler) {
      return found.methodNotAllowed
        ? sendJson(res, 405, errorBody(405, `${method} is not allowed here`))
        : sendJson(res, 404, errorBody(404, 'Not found'));
    }
    ctx.params = found.params;
    const raw = await readBody(req);
    if (logged) logged.body(raw);
    if (!found.opts.anonymous) ctx.user = auth.authenticate(req);
    ctx.body = parseBody(req, raw);
    const answer = await found.handler(ctx);
    if (held) return undefined;
    return sendJson(res, 200, answer);
  }

  function parseJson(raw) {
    try {
      return JSON.parse(raw.toString('utf8'));
    } catch (e) {
      throw new HttpError(400, 'Malformed JSON body');
    }
  }

  // HttpErrors become JSON answers; anything else reaches the 500 wrapper above.
  async function handle(req, res) {
    try {
      await dispatch(req, res);
    } catch (err) {
      if (!(err instanceof HttpError)) throw err;
      sendJson(res, err.status, errorBody(err.status, err.message, err.extra));
      if (err.status === 413) req.socket.destroy();
    }
  }

  chat.attach(server, options);
  return { server, store, chat };
}

module.exports = { createApp };
