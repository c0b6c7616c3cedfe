'use strict';
// Canned and reshaped answers, dropped connections and a log of what arrived, for client tests (only
// with --test-control).

const { validateHeaderName, validateHeaderValue } = require('node:http');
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

// The largest answer an override makes, and the largest override itself (a canned body of a large list).
const MAX_BODY_BYTES = 64 * 1024 * 1024;

// Copies the fields that reshape an answer (see answer_shaping.js) into the override, checked; true
// when there was any.
function addShaping(entry, rule) {
  if (rule.headers !== undefined) {
    if (!rule.headers || typeof rule.headers !== 'object' || Array.isArray(rule.headers)) {
      throw new HttpError(400, 'headers must be an object of header names and values');
    }
    entry.headers = {};
    for (const [name, value] of Object.entries(rule.headers)) {
      if (typeof value !== 'string' && typeof value !== 'number') throw new HttpError(400, `header ${name} must be a text`);
      try {
        validateHeaderName(name);
        validateHeaderValue(name, String(value));
      } catch (e) {
        throw new HttpError(400, `header ${JSON.stringify(name)} cannot be sent: ${e.message}`);
      }
      entry.headers[name] = String(value);
    }
  }
  if (rule.dripMs !== undefined) {
    if (!Number.isInteger(rule.dripMs) || rule.dripMs < 1 || rule.dripMs > 60000) {
      throw new HttpError(400, 'dripMs must be a whole number of milliseconds from 1 to 60000');
    }
    entry.dripMs = rule.dripMs;
  }
  if (rule.bodyBytes !== undefined) {
    if (!Number.isInteger(rule.bodyBytes) || rule.bodyBytes < 0 || rule.bodyBytes > MAX_BODY_BYTES) {
      throw new HttpError(400, `bodyBytes must be a whole number of bytes up to ${MAX_BODY_BYTES}`);
    }
    entry.bodyBytes = rule.bodyBytes;
  }
  for (const key of ['replace', 'replaceRaw']) {
    if (rule[key] === undefined) continue;
    const pairs = rule[key];
    if (!Array.isArray(pairs) || !pairs.every((p) => Array.isArray(p) && p.length === 2 && typeof p[0] === 'string' &&
        p[0] !== '' && typeof p[1] === 'string')) {
      throw new HttpError(400, `${key} must be a list of ["from", "to"] texts, "from" not empty`);
    }
    entry[key] = pairs.map(([from, to]) => [from, to]);
  }
  return ['headers', 'dripMs', 'bodyBytes', 'replace', 'replaceRaw'].some((k) => entry[k] !== undefined);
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
    const shaped = addShaping(entry, rule);
    if (rule.hold === true) {
      if (shaped || rule.drop === true || rule.status !== undefined) throw new HttpError(400, 'a held answer is never sent: it has no status, shape or drop');
      entry.hold = true;
    } else if (rule.drop === true) {
      if (shaped) throw new HttpError(400, 'a dropped connection has no answer to shape');
      entry.drop = true;
    } else if (rule.status === undefined && (entry.delayMs !== undefined || shaped)) {
      // No status: the usual answer, late or reshaped.
      entry.passThrough = true;
    } else {
      if (!Number.isInteger(rule.status) || rule.status < 100 || rule.status > 599) {
        throw new HttpError(400, 'status must be an HTTP status code (or give "drop": true, or only "delayMs", "headers", "dripMs", "bodyBytes" or "replace")');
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

module.exports = { TestControl, MAX_BODY_BYTES };
