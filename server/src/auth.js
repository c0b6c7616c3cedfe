'use strict';
// Passwords are kept as scrypt hashes; bearer tokens are random and live only for this run.

const crypto = require('crypto');
const { HttpError } = require('./http');

class Auth {
  constructor(store) {
    this.store = store;
    this.tokens = new Map(); // token -> user id
  }

  verifyPassword(user, password) {
    const [scheme, salt, hash] = String(user.password_hash || '').split('$');
    if (scheme !== 'scrypt' || !salt || !hash) return false;
    const expected = Buffer.from(hash, 'hex');
    const actual = crypto.scryptSync(String(password), salt, expected.length);
    return crypto.timingSafeEqual(expected, actual);
  }

  issue(user) {
    const token = crypto.randomBytes(30).toString('hex');
    this.tokens.set(token, user.id);
    return token;
  }

  // The client sends "Bearer <token>&&<device id>"; only the token part identifies the member.
  authenticate(req) {
    const header = String(req.headers.authorization || '');
    const m = /^Bearer (.*)$/i.exec(header);
    const token = m ? m[1].split('&&')[0].trim() : '';
    const id = token ? this.tokens.get(token) : undefined;
    const user = id === undefined ? null : this.store.user(id);
    if (!user) throw new HttpError(401, 'Unauthenticated.');
    return user;
  }
}

module.exports = { Auth };
