'use strict';
// The server's display texts, and what they cost: an answer's time must not grow by a locale formatter
// built for every dated or priced row (each takes a fraction of a millisecond, so a thread of a few
// hundred messages would wait tens of milliseconds for its dates).

const test = require('node:test');
const assert = require('node:assert/strict');

// Counts every locale formatter built, the ones Date's and Number's toLocale… methods build on each
// call among them. Installed before the server's modules load.
let built = 0;
for (const [proto, name] of [[Date.prototype, 'toLocaleDateString'], [Date.prototype, 'toLocaleTimeString'],
  [Date.prototype, 'toLocaleString'], [Number.prototype, 'toLocaleString']]) {
  const original = proto[name];
  proto[name] = function counted(...args) {
    built += 1;
    return original.apply(this, args);
  };
}
for (const name of ['DateTimeFormat', 'NumberFormat']) {
  Intl[name] = new Proxy(Intl[name], {
    construct(target, args) { built += 1; return new target(...args); },
    apply(target, self, args) { built += 1; return target(...args); },
  });
}

const { formattedDate, scheduleDate, peso } = require('../src/format');
const { createApp } = require('../src/app');
const { call, signIn, MEMBERS } = require('../test-support/helpers');

test('dates show in Manila time and prices in pesos', () => {
  for (const [iso, text] of [
    ['2024-05-01T01:00:00.000Z', 'May 1, 2024 9:00 AM'],
    ['2024-12-31T16:30:00.000Z', 'Jan 1, 2025 12:30 AM'],
    ['2024-06-15T05:05:00.000Z', 'Jun 15, 2024 1:05 PM'],
  ]) assert.equal(formattedDate(iso), text, iso);
  assert.equal(scheduleDate('2030-03-08'), 'Mar 8, 2030');
  for (const [amount, text] of [[12500, '₱ 12,500.00'], ['0.5', '₱ 0.50'], [1234567.891, '₱ 1,234,567.89']]) {
    assert.equal(peso(amount), text, String(amount));
  }
});

test('no locale formatter is built per row: a thread of 150 messages costs as many as one of a few', async (t) => {
  const before = built;
  for (let i = 0; i < 50; i++) {
    formattedDate(new Date(Date.UTC(2024, 0, 1 + i)).toISOString());
    scheduleDate('2030-03-08');
    peso(i * 1000.5);
  }
  assert.equal(built - before, 0, 'formatters built while formatting 150 texts');

  const { server } = createApp({ scale: 0 });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  const demo = { base: `http://127.0.0.1:${server.address().port}/api/v1` };
  const buyer = await signIn(demo, MEMBERS.buyer);
  const provider = await signIn(demo, MEMBERS.provider);
  const answerBuilds = async () => {
    const start = built;
    const r = await call(demo, 'GET', '/conversations/1', { token: buyer.bearer });
    assert.equal(r.status, 200);
    return { count: built - start, messages: r.data.messages.length };
  };
  const few = await answerBuilds();
  for (let i = 0; i < 150; i++) {
    await call(demo, 'POST', '/conversations/message/send', { token: provider.bearer, form: { cid: '1', message: `<p>n ${i}</p>` } });
  }
  const many = await answerBuilds();
  assert.equal(many.messages, few.messages + 150);
  assert.equal(many.count, few.count, `formatters built for ${few.messages} and for ${many.messages} messages`);
});
