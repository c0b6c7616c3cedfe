'use strict';
// Tiny router and request helpers on top of node:http.

const { parseMultipart } = require('./multipart');

const MAX_BODY = 1024 * 1024;

class HttpError extends Error {
  constructor(status, msg, extra) {
    super(msg);
    this.status = status;
    this.extra = extra || {};
  }
}

function sendJson(res, status, value) {
  if (res.headersSent || res.destroyed) return;
  const text = JSON.stringify(value);
  res.writeHead(status, {
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': Buffer.byteLength(text),
  });
  res.end(text);
}

function sendText(res, status, type, text) {
  if (res.headersSent || res.destroyed) return;
  const body = Buffer.isBuffer(text) ? text : Buffer.from(String(text), 'utf8');
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': body.length });
  res.end(body);
}

function errorBody(status, msg, extra) {
  return Object.assign({ status, msg, description: msg }, extra || {});
}

// `limit` is the most bytes read; a longer body answers 413.
function readBody(req, limit = MAX_BODY) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > limit) {
        reject(new HttpError(413, 'Request body too large'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

// Every body kind the client sends ends up as a flat object of texts (JSON keeps its own types).
function parseBody(req, raw) {
  if (raw.length === 0) return {};
  const type = String(req.headers['content-type'] || '').toLowerCase();
  if (type.startsWith('application/json')) {
    let value;
    try {
      value = JSON.parse(raw.toString('utf8'));
    } catch (e) {
      throw new HttpError(400, 'Malformed JSON body');
    }
    if (value === null || typeof value !== 'object' || Array.isArray(value)) {
      throw new HttpError(400, 'The JSON body must be an object');
    }
    return value;
  }
  if (type.startsWith('multipart/form-data')) {
    const m = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(req.headers['content-type']);
    if (!m) throw new HttpError(400, 'Multipart body without boundary');
    return parseMultipart(raw, m[1] || m[2].trim());
  }
  if (type.startsWith('application/x-www-form-urlencoded') || type === '') {
    const out = {};
    for (const [k, v] of new URLSearchParams(raw.toString('utf8'))) out[k] = v;
    return out;
  }
  throw new HttpError(415, 'Unsupported body type');
}

class Router {
  constructor() {
    this.routes = [];
  }

  add(method, pattern, handler, opts) {
    const names = [];
    const source = pattern
      .split('/')
      .map((part) => {
        if (part.startsWith(':')) {
          names.push(part.slice(1));
          return '([^/]+)';
        }
        return part.replace(/[.*+?^${}()|[\]\\-]/g, '\\$&');
      })
      .join('/');
    this.routes.push({ method, regex: new RegExp('^' + source + '/?$'), names, handler, opts: opts || {} });
  }

  get(p, h, o) { this.add('GET', p, h, o); }
  post(p, h, o) { this.add('POST', p, h, o); }
  delete(p, h, o) { this.add('DELETE', p, h, o); }

  // Returns the handler and its path parameters, or a reason why nothing matched.
  match(method, path) {
    let pathKnown = false;
    for (const r of this.routes) {
      const m = r.regex.exec(path);
      if (!m) continue;
      pathKnown = true;
      if (r.method !== method) continue;
      const params = {};
      r.names.forEach((n, i) => {
        try {
          params[n] = decodeURIComponent(m[i + 1]);
        } catch (e) {
          params[n] = m[i + 1];
        }
      });
      return { handler: r.handler, opts: r.opts, params };
    }
    return { handler: null, methodNotAllowed: pathKnown };
  }
}

// Record ids in paths and queries are decimal integers; anything else cannot name a record.
function intParam(value, name) {
  if (typeof value === 'string' && /^[0-9]{1,9}$/.test(value)) return Number(value);
  throw new HttpError(404, `No record with ${name} ${JSON.stringify(String(value === undefined ? '' : value))}`);
}

function requireText(body, name, errors) {
  const v = body[name];
  if (typeof v !== 'string' || v.trim() === '') {
    errors[name] = [`The ${name.replace(/_/g, ' ')} field is required.`];
    return '';
  }
  return v;
}

module.exports = { HttpError, Router, sendJson, sendText, errorBody, readBody, parseBody, intParam, requireText };
