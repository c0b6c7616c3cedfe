'use strict';
// Test control overrides that reshape an answer: headers, a dripped body, a padded body, texts
// replaced in the usual answer; a canned answer and the usual one alike.

const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');

let server;
let member;
test.before(async () => {
  server = await startServer(['--test-control']);
  member = await signIn(server, MEMBERS.provider);
});
test.after(() => server.stop());

const override = (rule) => call(server, 'POST', `${server.root}/__test/override`, { json: rule });

// One request as it is answered, redirects not followed, with when the head and the last byte came.
function raw(path, method = 'GET') {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const req = http.request(`${server.base}${path}`, { method, headers: { Authorization: `Bearer ${member.bearer}` } }, (res) => {
      const headAfterMs = Date.now() - started;
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({
        status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks), chunks: chunks.length,
        headAfterMs, endAfterMs: Date.now() - started,
      }));
      res.on('error', reject);
    });
    req.on('error', reject);
    req.end();
  });
}

test('headers go out with a canned answer and with the usual one, over their own', async () => {
  const elsewhere = 'http://127.0.0.1:9/x';
  await override({ method: 'GET', path: '/api/v1/profile', status: 302, headers: { Location: elsewhere } });
  const moved = await raw('/profile');
  assert.equal(moved.status, 302);
  assert.equal(moved.headers.location, elsewhere);
  assert.match(moved.headers['content-type'], /^application\/json/);

  await override({ method: 'POST', path: '/api/v1/conversations/message/send', status: 307, body: '{}', headers: { location: elsewhere, 'content-type': 'text/plain' } });
  const kept = await raw('/conversations/message/send', 'POST');
  assert.deepEqual([kept.status, kept.headers.location, kept.headers['content-type'], kept.body.toString()], [307, elsewhere, 'text/plain', '{}']);

  await override({ method: 'GET', path: '/api/v1/profile', headers: { 'X-Probe': 7 } });
  const usual = await raw('/profile');
  assert.equal(usual.status, 200);
  assert.equal(usual.headers['x-probe'], '7');
  assert.equal(JSON.parse(usual.body).profile.email, MEMBERS.provider);
  assert.equal((await raw('/profile')).headers['x-probe'], undefined, 'used up');
});

test('dripMs sends the head at once and the body one byte at a time', async () => {
  await override({ method: 'GET', path: '/api/v1/profile', status: 200, body: '{"a":1}', dripMs: 60 });
  const canned = await raw('/profile');
  assert.equal(canned.body.toString(), '{"a":1}');
  assert.ok(canned.headAfterMs < 200, `head after ${canned.headAfterMs} ms`);
  assert.ok(canned.endAfterMs >= 7 * 60 - 20, `body after ${canned.endAfterMs} ms`);
  assert.ok(canned.chunks >= 5, `${canned.chunks} chunks`);

  // The usual answer dripped (quickly: it is a few hundred bytes), intact.
  await override({ method: 'GET', path: '/api/v1/profile', dripMs: 1 });
  const usual = await raw('/profile');
  assert.equal(JSON.parse(usual.body).profile.email, MEMBERS.provider);
  assert.ok(usual.chunks > 20, `${usual.chunks} chunks`);
});

test('bodyBytes pads a body with spaces to that size, so JSON stays JSON', async () => {
  await override({ method: 'GET', path: '/api/v1/my-services', status: 200, body: '{"a":1}', bodyBytes: 3 * 1024 * 1024 });
  const canned = await raw('/my-services');
  assert.equal(canned.body.length, 3 * 1024 * 1024);
  assert.equal(Number(canned.headers['content-length']), 3 * 1024 * 1024);
  assert.deepEqual(JSON.parse(canned.body), { a: 1 });

  await override({ method: 'GET', path: '/api/v1/profile', bodyBytes: 100000 });
  const usual = await raw('/profile');
  assert.equal(usual.body.length, 100000);
  assert.equal(JSON.parse(usual.body).profile.email, MEMBERS.provider);

  await override({ method: 'GET', path: '/api/v1/profile', status: 200, bodyBytes: 5 });
  assert.equal((await raw('/profile')).body.toString(), '     ', 'no body: filler alone');
});

test('a canned body may be far larger than other requests may be', async () => {
  const rows = Array.from({ length: 40000 }, (_, i) => ({ id: i + 1, title: `Member ${i}` }));
  const body = JSON.stringify({ status: 200, conversations: rows });
  assert.ok(body.length > 1024 * 1024);
  assert.equal((await override({ method: 'GET', path: '/api/v1/conversations/index', status: 200, body })).status, 200);
  const canned = await raw('/conversations/index');
  assert.equal(canned.body.toString(), body);
});

test('replace puts any text into the usual answer as JSON-escaped text', async () => {
  const markup = '<b>"Ana"</b> & \\ \n<img src=x>';
  await override({ method: 'GET', path: '/api/v1/profile', replace: [['Ana Cruz', markup], ['Pasig City', 'Pasig']] });
  const profile = (await call(server, 'GET', '/profile', { token: member.bearer })).data.profile;
  assert.equal(profile.full_name, markup);
  assert.equal(profile.first_name, 'Ana', 'only the whole text is replaced');
  assert.equal(profile.address, '45 Caruncho Avenue, San Nicolas, Pasig');

  // The "from" text is matched as the body writes it: quotes and backslashes escaped.
  await override({ method: 'GET', path: '/api/v1/profile', status: 200, body: JSON.stringify({ title: 'say "hi" \\ now', other: 'say' }), replace: [['say "hi" \\', 'said']] });
  assert.deepEqual((await call(server, 'GET', '/profile', { token: member.bearer })).data, { title: 'said now', other: 'say' });
});

test('reshaping fields are checked', async () => {
  const base = { method: 'GET', path: '/api/v1/profile' };
  for (const extra of [
    { headers: 'Location: x' }, { headers: ['Location'] }, { headers: { Location: { to: 'x' } } }, { headers: { 'Bad Name': 'x' } },
    { headers: { Location: 'a\r\nSet-Cookie: b' } }, { dripMs: 0 }, { dripMs: 1.5 }, { bodyBytes: -1 },
    { bodyBytes: 'big' }, { bodyBytes: 1e12 }, { replace: 'a' }, { replace: [['a']] }, { replace: [['', 'b']] },
    { replace: [['a', 1]] }, { drop: true, headers: { Location: 'x' } }, { drop: true, dripMs: 5 },
  ]) {
    assert.equal((await override(Object.assign({}, base, extra))).status, 400, JSON.stringify(extra));
  }
  assert.equal((await raw('/profile')).status, 200, 'nothing refused was kept');
});
