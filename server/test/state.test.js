'use strict';
// Changes that last for the run: messages, deletions, inquiries, invoices, schedules, payments.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');
const { check, S } = require('../test-support/shapes');

let server;
let buyer;
let provider;
let agent;
test.before(async () => {
  server = await startServer();
  buyer = await signIn(server, MEMBERS.buyer);
  provider = await signIn(server, MEMBERS.provider);
  agent = await signIn(server, MEMBERS.agent);
});
test.after(() => server.stop());

const thread = async (member, id) => (await call(server, 'GET', `/conversations/${id}`, { token: member.bearer })).data.messages;
const send = (member, cid, message) => call(server, 'POST', '/conversations/message/send', { token: member.bearer, form: { cid: String(cid), message } });
const remove = (member, id, type) => call(server, 'DELETE', `/conversations/message/delete?message_id=${id}&delete_type=${type}`, { token: member.bearer });

test('a sent message shows in both members\' thread and in the conversation list', async () => {
  const r = await send(provider, 1, 'Kumusta po? Darating kami ng 9 AM.');
  assert.equal(r.status, 200);
  assert.deepEqual(check(r.data, S.sent), []);
  assert.equal(r.data.message.conversation_id, '1');
  assert.equal(r.data.message.created_by, provider.user.id);
  for (const member of [buyer, provider]) {
    const messages = await thread(member, 1);
    assert.equal(messages[messages.length - 1].id, r.data.message.id);
  }
  const list = (await call(server, 'GET', '/conversations/index', { token: buyer.bearer })).data.conversations;
  assert.equal(list[0].id, 1, 'the conversation with the newest message comes first');
  assert.equal(list[0].last_message, 'Kumusta po? Darating kami ng 9 AM.');
});

test('removing for you hides a message from you only; removing for everyone blanks it for all', async () => {
  const { data } = await send(provider, 1, 'Message to remove');
  const id = data.message.id;

  let r = await remove(buyer, id, 1);
  assert.equal(r.status, 403, 'only the sender removes for everyone');

  r = await remove(buyer, id, 2);
  assert.equal(r.status, 200);
  assert.deepEqual(check(r.data, S.deleted), []);
  assert.ok(!(await thread(buyer, 1)).some((m) => m.id === id));
  assert.ok((await thread(provider, 1)).some((m) => m.id === id && m.deleted_users === null));

  r = await remove(provider, id, 1);
  assert.equal(r.status, 200);
  const seen = (await thread(provider, 1)).find((m) => m.id === id);
  assert.notEqual(seen.deleted_users, null);
  assert.equal(seen.message, '');
});

test('bad message input gets a JSON error and changes nothing', async () => {
  const before = (await thread(buyer, 1)).length;
  const cases = [
    [send(buyer, '', 'hi'), 422], [send(buyer, 1, ''), 422], [send(buyer, 3, 'not my chat'), 404],
    [send(buyer, 'abc', 'hi'), 404], [call(server, 'POST', '/conversations/message/send', { token: buyer.bearer, json: '{bad' }), 400],
    [remove(buyer, 999999, 2), 404], [remove(buyer, 1001, 3), 422], [remove(buyer, 1021, 2), 404],
    [call(server, 'DELETE', '/conversations/message/delete', { token: buyer.bearer }), 404],
  ];
  for (const [promise, status] of cases) {
    const r = await promise;
    assert.equal(r.status, status, r.text);
    assert.equal(r.data.status, status);
  }
  assert.equal((await thread(buyer, 1)).length, before);
});

test('inquiry round trip: answer message, stored data, invoice from it in every list', async () => {
  const form = { conv_id: '1', name: 'Maria Santos', email: 'maria.santos@example.ph', phone: '+63 917 555 0199', address: 'Lot 3, Katipunan Avenue, Quezon City' };
  const posted = await call(server, 'POST', '/invoice/invoice-inquiry-data', { token: buyer.bearer, form });
  assert.equal(posted.status, 200);
  assert.deepEqual(check(posted.data, S.inquiryPosted), []);
  assert.deepEqual(posted.data.receivers_id.sort(), [buyer.user.id, provider.user.id].sort());
  const dataId = posted.data.message.invoice_inquiry_data_id;
  assert.equal(dataId, posted.data.invoice_inquiry_data.id);
  assert.match(posted.data.message.message, /Name/);
  assert.match(posted.data.message.message, /Email/);
  assert.ok((await thread(provider, 1)).some((m) => m.invoice_inquiry_data_id === dataId));

  const stored = await call(server, 'GET', `/invoice/invoice-inquiry-data?data_id=${dataId}`, { token: provider.bearer });
  assert.equal(stored.status, 200);
  for (const k of ['name', 'email', 'phone', 'address']) assert.equal(stored.data.invoice_inquiry_data[k], form[k]);

  const invoiceData = JSON.stringify([{ service_id: '11', price: '1500', qty: '2', id: 0 }, { service_id: '12', price: '800.50', qty: '1', id: 1 }]);
  const created = await call(server, 'POST', '/invoice/create', {
    token: provider.bearer,
    form: { inquiry_id: String(dataId), name: form.name, email: form.email, phone: form.phone, address: form.address, invoice_data: invoiceData },
  });
  assert.equal(created.status, 200, created.text);
  const id = created.data.invoice.id;
  assert.equal(created.data.invoice.total_price, '3800.50');

  const firstPage = await call(server, 'GET', '/invoice/created/all?page=1', { token: provider.bearer });
  assert.equal(firstPage.data.data.invoices[0].id, id);
  for (const [member, path] of [[provider, '/invoices/all'], [buyer, '/my-invoices/all']]) {
    const r = await call(server, 'GET', path, { token: member.bearer });
    assert.ok(r.data.data.invoices.some((i) => i.id === id), path);
  }
  const details = await call(server, 'GET', `/my-invoices/details/${id}`, { token: buyer.bearer });
  assert.deepEqual(check(details.data, S.invoiceDetails), []);
  assert.equal(details.data.invoice.details.length, 2);
  assert.equal(details.data.invoice.conv_id, 1);
  assert.ok((await thread(buyer, 1)).some((m) => m.created_invoice_id === id));
});

test('invoice creation from "Create New" checks its fields', async () => {
  const good = { inquiry_id: '', name: 'Liza Mendoza', email: 'customer2@demo.ph', phone: '+63 921 555 0505', address: 'Cebu City', invoice_data: '[{"service_id":"13","price":"2500","qty":"1","id":0}]' };
  const r = await call(server, 'POST', '/invoice/create', { token: provider.bearer, form: good });
  assert.equal(r.status, 200, r.text);
  assert.equal(r.data.invoice.user.email, 'customer2@demo.ph', 'a member with that e-mail becomes the customer');

  const bad = [
    [provider, { invoice_data: '[]' }, 422], [provider, { invoice_data: 'not json' }, 422],
    [provider, { invoice_data: '[{"service_id":"","price":"1","qty":"1","id":0}]' }, 422],
    [provider, { invoice_data: '[{"service_id":"99","price":"1","qty":"1","id":0}]' }, 422],
    [provider, { invoice_data: '[{"service_id":"11","price":"abc","qty":"1","id":0}]' }, 422],
    [provider, { invoice_data: '[{"service_id":"11","price":"1","qty":"0","id":0}]' }, 422],
    [provider, { name: '' }, 422], [provider, { inquiry_id: '999' }, 422], [buyer, {}, 403],
  ];
  for (const [member, change, status] of bad) {
    const res = await call(server, 'POST', '/invoice/create', { token: member.bearer, form: Object.assign({}, good, change) });
    assert.equal(res.status, status, JSON.stringify(change));
    assert.equal(res.data.status, status);
  }
  const inquiryBad = await call(server, 'POST', '/invoice/invoice-inquiry-data', { token: buyer.bearer, form: { conv_id: '1', name: 'x' } });
  assert.equal(inquiryBad.status, 422);
  assert.ok(inquiryBad.data.errors.email);
});

test('a schedule posted as multipart shows in the property\'s schedules', async () => {
  const r = await call(server, 'POST', '/my-properties/33/schedule/create', { token: agent.bearer, multipart: { date: '2030-03-07', time: '14:05' } });
  assert.equal(r.status, 200, r.text);
  const list = await call(server, 'GET', '/my-properties/33/schedule/index', { token: agent.bearer });
  assert.deepEqual(check(list.data, S.schedules), []);
  const s = list.data.schedules.find((x) => x.id === r.data.schedule.id);
  assert.equal(s.ddate, 'Mar 7, 2030');
  assert.equal(s.dtime, '2:05 PM');

  const cases = [
    [agent, 33, { date: '2030-03-07', time: '14:05' }, 409], [agent, 33, { date: '2030-02-30', time: '10:00' }, 422],
    [agent, 33, { date: '07/03/2030', time: '10:00' }, 422], [agent, 33, { date: '2030-03-08', time: '2:05 PM' }, 422],
    [agent, 33, { time: '10:00' }, 422], [buyer, 33, { date: '2030-03-08', time: '10:00' }, 404], [agent, 999, { date: '2030-03-08', time: '10:00' }, 404],
  ];
  for (const [member, id, fields, status] of cases) {
    const res = await call(server, 'POST', `/my-properties/${id}/schedule/create`, { token: member.bearer, multipart: fields });
    assert.equal(res.status, status, JSON.stringify(fields));
  }
});

test('the payment site has a page trying each way out of the web, its download an attachment', async () => {
  const page = await call(server, 'GET', server.root + '/web/api/v1/leave-the-web');
  assert.equal(page.status, 200);
  assert.match(page.type, /^text\/html/);
  for (const way of [/location\.href='kolvanepay:/, /window\.open\('kolvanepay:/, /href="mailto:/, /href="tel:/,
    /href="leave-the-web\/receipt\.txt"/]) {
    assert.match(page.text, way);
  }
  const receipt = await fetch(server.root + '/web/api/v1/leave-the-web/receipt.txt');
  assert.equal(receipt.status, 200);
  assert.match(receipt.headers.get('content-disposition'), /^attachment/);
});

test('payment pages mark orders and invoices paid and cash-in raises the balance', async () => {
  const web = (p, form) => call(server, form ? 'POST' : 'GET', server.root + '/web/api/v1/' + p, form ? { form } : {});
  for (const [path, detailsPath] of [['order/1', '/my-orders/details/1'], ['order/505', '/my-invoices/details/505']]) {
    const page = await web(path);
    assert.equal(page.status, 200);
    assert.match(page.type, /^text\/html/);
    assert.match(page.text, /<form method="post"/);
    const paid = await web(path, { pay: '1' });
    assert.match(paid.text, /Paid/);
    const d = await call(server, 'GET', detailsPath, { token: buyer.bearer });
    assert.equal((d.data.order || d.data.invoice).payment_status, 1, detailsPath);
    assert.doesNotMatch((await web(path)).text, /<form/);
  }
  const history = await call(server, 'GET', '/transaction-history', { token: buyer.bearer });
  assert.ok(history.data.data.transaction_history.some((t) => t.type_desc === 'Order Payment' && t.reference_id === 1));

  const before = (await call(server, 'GET', '/profile', { token: buyer.bearer })).data.profile.available_balance;
  assert.match((await web(`cash-in?user_id=${buyer.user.id}`)).text, /Maria Santos/);
  assert.equal((await web('cash-in', { user_id: String(buyer.user.id), amount: '250.50' })).status, 200);
  const after = (await call(server, 'GET', '/profile', { token: buyer.bearer })).data.profile.available_balance;
  assert.equal(after, (Number(before) + 250.5).toFixed(2));

  for (const [p, form, status] of [['cash-in?user_id=', null, 404], ['cash-in?user_id=999', null, 404], ['order/777', null, 404],
    ['bogus/1', null, 404], ['cash-in', { user_id: '1', amount: '-5' }, 400], ['cash-in', { user_id: '1', amount: 'lots' }, 400]]) {
    assert.equal((await web(p, form)).status, status, p);
  }
});
