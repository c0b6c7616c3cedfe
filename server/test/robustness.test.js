'use strict';
// Test control (canned answers, dropped connections, the request log), bad requests, and start-up flags.

const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');

let server;
let member;
test.before(async () => {
  server = await startServer(['--test-control']);
  member = await signIn(server, MEMBERS.provider);
});
test.after(() => server.stop());

const control = (what, body) => call(server, 'POST', `${server.root}/__test/${what}`, { json: body });
const get = (p) => call(server, 'GET', p, { token: member.bearer });

test('an override answers the next count requests of that method and path', async () => {
  assert.deepEqual((await control('override', { method: 'GET', path: '/api/v1/profile', status: 500, body: 'text', count: 2 })).data, { ok: true });
  for (let i = 0; i < 2; i++) {
    const r = await get('/profile?x=1');
    assert.equal(r.status, 500);
    assert.equal(r.text, 'text');
    assert.match(r.type, /^application\/json/);
  }
  assert.equal((await get('/profile')).status, 200);
  await control('override', { method: 'POST', path: '/api/v1/profile', status: 201, body: '{}' });
  assert.equal((await get('/profile')).status, 200, 'another method is not affected');
  await control('reset', {});
});

test('a path with a query must match path and query exactly', async () => {
  await control('override', { method: 'GET', path: '/api/v1/invoice/created/all?page=2', status: 200, body: '{"status":200,"data":null}' });
  assert.ok((await get('/invoice/created/all?page=1')).data.data.invoices.length > 0);
  assert.equal((await get('/invoice/created/all?page=2')).data.data, null);
  assert.ok((await get('/invoice/created/all?page=2')).data.data.invoices.length > 0, 'used up');
});

test('drop closes the connection without an answer, and reset clears overrides', async () => {
  await control('override', { method: 'GET', path: '/api/v1/my-services', drop: true, count: 3 });
  await assert.rejects(get('/my-services'));
  await control('reset', {});
  assert.equal((await get('/my-services')).status, 200);
});

test('the request log shows each request since the last reset, as the server read it', async () => {
  await control('reset', {});
  await call(server, 'POST', '/login', { form: { email: 'buyer@demo.ph', password: 'x y', device_id: 'a1b2c' } });
  await call(server, 'POST', '/update-fcm-token', { json: { fcm_token: 'k3x9q' }, token: member.bearer });
  await get('/invoice/created/all?page=2');
  await control('override', { method: 'GET', path: '/api/v1/profile', status: 500, body: '' });
  await get('/profile');
  await call(server, 'POST', '/login', { raw: '{"email":', headers: { 'Content-Type': 'application/json' } });
  const log = (await call(server, 'GET', `${server.root}/__test/requests`)).data;
  assert.deepEqual(log, [
    { method: 'POST', path: '/api/v1/login', query: {}, body: { email: 'buyer@demo.ph', password: 'x y', device_id: 'a1b2c' }, authorization: null },
    { method: 'POST', path: '/api/v1/update-fcm-token', query: {}, body: { fcm_token: 'k3x9q' }, authorization: `Bearer ${member.bearer}` },
    { method: 'GET', path: '/api/v1/invoice/created/all', query: { page: '2' }, body: {}, authorization: `Bearer ${member.bearer}` },
    { method: 'GET', path: '/api/v1/profile', query: {}, body: {}, authorization: `Bearer ${member.bearer}` },
    { method: 'POST', path: '/api/v1/login', query: {}, body: { text: '{"email":' }, authorization: null },
  ]);
  const form = new FormData();
  form.append('note', 'hello');
  form.append('photo', new Blob([Buffer.alloc(10)]), 'p.png');
  await control('reset', {});
  await call(server, 'POST', '/update-fcm-token', { raw: form, token: member.bearer });
  assert.deepEqual((await call(server, 'GET', `${server.root}/__test/requests`)).data.map((r) => r.body), [{ note: 'hello', photo: { bytes: 10 } }]);
  assert.equal((await call(server, 'POST', `${server.root}/__test/requests`, { json: {} })).status, 405);
  await control('reset', {});
  assert.deepEqual((await call(server, 'GET', `${server.root}/__test/requests`)).data, []);
});

test('delayMs holds an answer back: alone it delays the usual answer, with a status the canned one', async () => {
  await control('override', { method: 'GET', path: '/api/v1/my-orders/all', delayMs: 400 });
  let started = Date.now();
  const late = await get('/my-orders/all');
  assert.ok(Date.now() - started >= 350, 'held back');
  assert.equal(late.status, 200);
  assert.ok(Array.isArray(late.data.data.orders), 'the usual answer');
  started = Date.now();
  await get('/my-orders/all');
  assert.ok(Date.now() - started < 350, 'used up');
  await control('override', { method: 'GET', path: '/api/v1/profile', delayMs: 300, status: 503, body: 'busy' });
  started = Date.now();
  const canned = await get('/profile');
  assert.ok(Date.now() - started >= 250);
  assert.deepEqual([canned.status, canned.text], [503, 'busy']);
});

test('malformed control requests are refused', async () => {
  for (const body of ['{nope', { path: '/x', status: 200 }, { method: 'GET', path: 'x', status: 200 }, { method: 'GET', path: '/x' },
    { method: 'GET', path: '/x', status: 200, count: 0 }, { method: 'GET', path: '/x', delayMs: -1 },
    { method: 'GET', path: '/x', delayMs: 'slow' }]) {
    assert.equal((await control('override', body)).status, 400, JSON.stringify(body));
  }
});

test('bad requests get JSON errors and the server keeps running', async () => {
  const cases = [
    ['GET', '/no/such/path', {}, 404], ['GET', '/../../etc/passwd', {}, 404], ['PUT', '/profile', {}, 405],
    ['POST', '/login', { json: '{"email":', headers: { Accept: 'application/json' } }, 400],
    ['POST', '/login', { raw: 'x', headers: { 'Content-Type': 'text/plain' } }, 415],
    ['POST', '/my-properties/31/schedule/create', { raw: 'garbage', headers: { 'Content-Type': 'multipart/form-data; boundary=zzz' } }, 400],
    ['POST', '/login', { raw: 'a'.repeat(1100000), headers: { 'Content-Type': 'application/x-www-form-urlencoded' } }, 413],
    ['GET', '/my-orders/details/1e3', {}, 404], ['GET', '/invoice/created/all?page=0', {}, 400], ['GET', '/invoice/created/all?page=x', {}, 400],
  ];
  for (const [method, p, opts, status] of cases) {
    const agent = await signIn(server, MEMBERS.agent);
    let r;
    try {
      r = await call(server, method, p, Object.assign({ token: agent.bearer }, opts));
    } catch (e) {
      if (status === 413) continue; // the socket may close before the answer is read
      throw e;
    }
    assert.equal(r.status, status, `${method} ${p}: ${r.text.slice(0, 200)}`);
    assert.equal(r.data.status, status);
  }
  assert.equal((await call(server, 'GET', `${server.root}/storage/users/nobody.png`)).status, 404);
  assert.equal((await get('/profile')).status, 200);
  assert.ok(server.alive());
});

test('without --test-control there is no control endpoint', async () => {
  const plain = await startServer();
  try {
    const r = await call(plain, 'POST', `${plain.root}/__test/override`, { json: { method: 'GET', path: '/api/v1/profile', status: 500 } });
    assert.equal(r.status, 404);
    assert.equal((await call(plain, 'GET', `${plain.root}/__test/requests`)).status, 404);
  } finally {
    await plain.stop();
  }
});

test('bad command-line flags stop the server with a usage line', () => {
  const entry = path.join(__dirname, '..', 'src', 'index.js');
  for (const args of [['--port'], ['--port', 'abc'], ['--port', '70000'], ['--what'], ['--ping-interval', '0'], ['--scale', 'many']]) {
    const r = spawnSync(process.execPath, [entry, ...args], { encoding: 'utf8', timeout: 5000 });
    assert.equal(r.status, 2, args.join(' '));
    assert.match(r.stderr, /usage:/);
    assert.equal(r.stdout, '');
  }
});

test('--scale N seeds N orders, invoices and conversations per member; the lists still page', async () => {
  const scaled = await startServer(['--scale', '30']);
  try {
    const buyer = await signIn(scaled, MEMBERS.buyer);
    const all = await call(scaled, 'GET', '/my-orders/all', { token: buyer.bearer });
    assert.equal(all.status, 200);
    assert.equal(all.data.data.orders.length, 10, 'one page');
    assert.ok(all.data.data.total >= 30 + 12, `total ${all.data.data.total}`);
    const invoices = await call(scaled, 'GET', '/my-invoices/all', { token: buyer.bearer });
    assert.ok(invoices.data.data.total >= 30);
    const provider = await signIn(scaled, MEMBERS.provider);
    const created = await call(scaled, 'GET', '/invoice/created/all?page=2', { token: provider.bearer });
    assert.equal(created.data.data.invoices.length, 5, 'a full second page of created invoices');
    assert.ok(created.data.data.last_page > 3, `last page ${created.data.data.last_page}`);
    const chats = await call(scaled, 'GET', '/conversations/index', { token: buyer.bearer });
    assert.equal(chats.status, 200);
  } finally {
    scaled.stop();
  }
});
