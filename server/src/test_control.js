'use strict';
// Canned answers and dropped connections for client tests (only with --test-control).

const { HttpError } = require('./http');

class TestControl {
  constructor() {
    this.overrides = [];
  }

  add(rule) {
    if (!rule || typeof rule !== 'object') throw new HttpError(400, 'Expected a JSON object');
    const { method, path } = rule;
    if (typeof method !== 'string' || method === '') throw new HttpError(400, 'method is required');
    if (typeof path !== 'string' || !path.startsWith('/')) throw new HttpError(400, 'path must start with "/"');
    const count = rule.count === undefined ? 1 : rule.count;
    if (!Number.isInteger(count) || count < 1) throw new HttpError(400, 'count must be a whole number from 1');
    const entry = { method: method.toUpperCase(), path, count };
    if (rule.drop === true) {
      entry.drop = true;
    } else {
      if (!Number.isInteger(rule.status) || rule.status < 100 || rule.status > 599) {
        throw new HttpError(400, 'status must be an HTTP status code (or give "drop": true)');
      }
      entry.status = rule.status;
      entry.body = rule.body === undefined ? '' : typeof rule.body === 'string' ? rule.body : JSON.stringify(rule.body);
    }
    this.overrides.push(entry);
  }

  reset() {
    this.overrides = [];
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
