'use strict';
// Sign-in and password reset outcomes, bearer checks, push registration.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');
const { check, S } = require('../test-support/shapes');

let server;
test.before(async () => { server = await startServer(); });
test.after(() => server.stop());

const login = (form) => call(server, 'POST', '/login', { form, headers: { Accept: 'application/json' } });

test('each sample member signs in with the user type that picks their tabs', async () => {
  const expected = { buyer: 'Buyer', agent: 'Agent', provider: 'Services Provider', admin: 'Admin', customer2: 'Buyer',
    longBuyer: 'Buyer', longAgent: 'Agent', longProvider: 'Services Provider' };
  for (const [kind, email] of Object.entries(MEMBERS)) {
    const r = await login({ email, password: 'demo1234', device_id: 'k3x9q' });
    assert.equal(r.status, 200);
    assert.deepEqual(check(r.data, S.login), []);
    assert.equal(r.data.status, 200);
    assert.equal(r.data.user.user_type, expected[kind]);
    assert.equal(typeof r.data.user.api_token, 'string');
    assert.ok(r.data.user.api_token.length >= 32);
    assert.ok(!('password_hash' in r.data.user));
  }
});

test('failed sign-ins answer HTTP 200 with the outcome and messages in the body', async () => {
  const cases = [
    { form: { email: '', password: 'demo1234', device_id: 'a1b2c' }, status: 400, error: /required/ },
    { form: { email: 'not-an-email', password: 'demo1234', device_id: 'a1b2c' }, status: 400, error: /valid email/ },
    { form: { email: 'buyer@demo.ph', password: 'wrong', device_id: 'a1b2c' }, status: 400, error: /credentials/ },
    { form: { email: 'buyer@demo.ph', password: '', device_id: 'a1b2c' }, status: 400, error: /password field/ },
    { form: { email: 'nobody@demo.ph', password: 'demo1234', device_id: 'a1b2c' }, status: 404 },
  ];
  for (const c of cases) {
    const r = await login(c.form);
    assert.equal(r.status, 200, JSON.stringify(c.form));
    assert.equal(r.data.status, c.status, JSON.stringify(c.form));
    assert.ok(!('user' in r.data));
    if (c.status === 400) {
      assert.ok(Array.isArray(r.data.errors.email) && typeof r.data.errors.email[0] === 'string');
      assert.match(r.data.errors.email[0], c.error);
    } else {
      assert.equal(typeof r.data.msg, 'string');
    }
  }
});

test('password reset answers 200 for a known address and 400 with errors.email otherwise', async () => {
  const cases = [['buyer@demo.ph', 200], ['BUYER@demo.ph', 200], ['', 400], ['nope', 400], ['stranger@demo.ph', 400]];
  for (const [email, status] of cases) {
    const r = await call(server, 'POST', '/forgot-password', { form: { email }, headers: { Accept: 'application/json' } });
    assert.equal(r.status, 200, email);
    assert.deepEqual(check(r.data, S.forgot), []);
    assert.equal(r.data.status, status, email);
    if (status === 400) assert.equal(typeof r.data.errors.email[0], 'string');
  }
});

test('authorised calls need a token issued by a sign-in of this run', async () => {
  const me = await signIn(server, MEMBERS.buyer);
  const token = me.bearer.split('&&')[0];
  const cases = [
    [undefined, 401], ['', 401], ['nonsense&&a1b2c', 401], [`${token}x&&a1b2c`, 401],
    [me.bearer, 200], [`${token}&&zzzzz`, 200], [token, 200],
  ];
  for (const [bearer, status] of cases) {
    const r = await call(server, 'GET', '/profile', { token: bearer });
    assert.equal(r.status, status, String(bearer));
    assert.match(r.type, /^application\/json/);
    if (status === 401) assert.equal(r.data.status, 401);
  }
  const r = await call(server, 'POST', '/update-fcm-token', { json: { fcm_token: 'x' }, token: 'bad&&a1b2c' });
  assert.equal(r.status, 401);
});

test('two sign-ins give two working tokens', async () => {
  const a = await signIn(server, MEMBERS.agent);
  const b = await signIn(server, MEMBERS.agent);
  assert.notEqual(a.bearer, b.bearer);
  for (const m of [a, b]) assert.equal((await call(server, 'GET', '/profile', { token: m.bearer })).status, 200);
});

test('the push registration token is stored and shown back', async () => {
  const me = await signIn(server, MEMBERS.provider);
  for (const value of ['fcm-token-1', '']) {
    const r = await call(server, 'POST', '/update-fcm-token', { json: { fcm_token: value }, token: me.bearer });
    assert.equal(r.status, 200);
    assert.deepEqual(check(r.data, S.forgot), []);
    const p = await call(server, 'GET', '/profile', { token: me.bearer });
    assert.equal(p.data.profile.mobile_token, value);
  }
  for (const bad of ['{"fcm_token":', '[]', '{"fcm_token":12}', '{}']) {
    const r = await call(server, 'POST', '/update-fcm-token', { json: bad, token: me.bearer });
    assert.equal(r.status, 400, bad);
    assert.equal(r.data.status, 400);
  }
});
