'use strict';
// Canned answers, dropped connections and a log of what arrived, for client tests (only with
// --test-control).

const { HttpError, parseBody } = require('./http');

// A request body as the log shows it: form and JSON fields as sent, file parts by their size, and
// a body that does not parse as its text.
function loggedBody(req, raw) {
  let body;
  try {
    body = parseBody(req, raw);
  } catch (e) {
    return { text: raw.toString('utf8') };
  }
  const out = {};
  for (const [k, v] of Object.entries(body)) out[k] = Buffer.isBuffer(v) ? { bytes: v.length } : v;
  return out;
}

class TestControl {
  constructor() {
    this.overrides = [];
    this.requests = [];
    this.chat = [];
  }

  // What the chat server saw, in order: {type, socket, userId, event, reason}.
  chatSeen(record) {
    this.chat.push(record);
  }

  // Logs a request as it arrives; its body is added once it has been read.
  record(method, url, req) {
    const entry = {
      method,
      path: url.pathname.replace(/\/{2,}/g, '/'),
      query: Object.fromEntries(url.searchParams),
      body: {},
      authorization: req.headers.authorization === undefined ? null : req.headers.authorization,
    };
    this.requests.push(entry);
    return {
      body: (raw) => { entry.body = loggedBody(req, raw); },
    };
  }

  add(rule) {
    if (!rule || typeof rule !== 'object') throw new HttpError(400, 'Expected a JSON object');
    const { method, path } = rule;
    if (typeof method !== 'string' || method === '') throw new HttpError(400, 'method is required');
    if (typeof path !== 'string' || !path.startsWith('/')) throw new HttpError(400, 'path must start with "/"');
    const count = rule.count === undefined ? 1 : rule.count;
    if (!Number.isInteger(count) || count < 1) throw new HttpError(400, 'count must be a whole number from 1');
    const entry = { method: method.toUpperCase(), path, count };
    if (rule.delayMs !== undefined) {
      if (!Number.isInteger(rule.delayMs) || rule.delayMs < 0 || rule.delayMs > 600000) {
        throw new HttpError(400, 'delayMs must be a whole number of milliseconds up to 600000');
      }
      entry.delayMs = rule.delayMs;
    }
    if (rule.drop === true) {
      entry.drop = true;
    } else if (rule.status === undefined && entry.delayMs !== undefined) {
      // A delay alone: the usual answer, late.
      entry.passThrough = true;
    } else {
      if (!Number.isInteger(rule.status) || rule.status < 100 || rule.status > 599) {
        throw new HttpError(400, 'status must be an HTTP status code (or give "drop": true or "delayMs" alone)');
      }
      entry.status = rule.status;
      entry.body = rule.body === undefined ? '' : typeof rule.body === 'string' ? rule.body : JSON.stringify(rule.body);
    }
    this.overrides.push(entry);
  }

  // Forgets the overrides, the requests and the chat records logged so far.
  reset() {
    this.overrides = [];
    this.requests = [];
    this.chat = [];
  }

  // Takes one use of the first override matching this request, if any.
  take(method, rawUrl) {
    const rawPath = rawUrl.split('?')[0];
    const i = this.overrides.findIndex((o) => o.method === method && (o.path.includes('?') ? o.path === rawUrl : o.path === rawPath));
    if (i < 0) return null;
    const o = this.overrides[i];
    if (--o.count === 0) this.overrides.splice(i, 1);
    return o;
  }
}

module.exports = { TestControl };
