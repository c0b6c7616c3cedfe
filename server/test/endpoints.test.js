'use strict';
// Walks the whole endpoint index for every sample member and checks each answer against the client's records.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');
const { check, S } = require('../test-support/shapes');

const STATUS_LISTS = {
  '/my-orders': { all: null, pending: 'Pending', processing: 'Processing', completed: 'Completed', rejected: 'Rejected' },
  '/orders': { all: null, pending: 'Pending', processing: 'Processing', completed: 'Completed', rejected: 'Rejected' },
  '/my-invoices': { all: null, confirmed: 'Confirmed', processing: 'Processing', completed: 'Completed', rejected: 'Rejected' },
  '/invoices': { all: null, confirmed: 'Confirmed', processing: 'Processing', completed: 'Completed', rejected: 'Rejected' },
};
const LIST_SPEC = { '/my-orders': S.buyerOrders, '/orders': S.sellerOrders, '/my-invoices': S.buyerInvoices, '/invoices': S.providerInvoices };

let server;
test.before(async () => { server = await startServer(); });
test.after(() => server.stop());

function collectPictures(value, into) {
  if (typeof value === 'string' && value.startsWith(server.root + '/storage/')) into.add(value);
  else if (value && typeof value === 'object') Object.values(value).forEach((v) => collectPictures(v, into));
}

async function getOk(member, path, shape, pictures) {
  const r = await call(server, 'GET', path, { token: member.bearer });
  assert.equal(r.status, 200, `${member.user.email} GET ${path}: ${r.text}`);
  assert.match(r.type, /^application\/json/);
  assert.deepEqual(check(r.data, shape), [], `${member.user.email} GET ${path}`);
  assert.equal(r.data.status, 200);
  collectPictures(r.data, pictures);
  return r.data;
}

for (const [kind, email] of Object.entries(MEMBERS)) {
  test(`every endpoint answers in the client's shapes for ${kind}`, async () => {
    const pictures = new Set();
    const me = await signIn(server, email);
    const root = (p) => server.root + p;

    const profile = await getOk(me, '/profile', S.profile, pictures);
    assert.equal(profile.profile.email, email);
    if (profile.profile.image) pictures.add(root(profile.profile.image));
    await getOk(me, '/transaction-history', S.transactions, pictures);

    const conversations = await getOk(me, '/conversations/index', S.conversations, pictures);
    for (const c of conversations.conversations) {
      assert.ok(c.members.some((m) => m.user_id === me.user.id));
      const thread = await getOk(me, `/conversations/${c.id}`, S.conversation, pictures);
      for (const m of thread.messages) {
        if (m.invoice_inquiry_data_id !== null) {
          await getOk(me, `/invoice/invoice-inquiry-data?data_id=${m.invoice_inquiry_data_id}`, S.inquiry, pictures);
        }
      }
    }

    for (const [base, statuses] of Object.entries(STATUS_LISTS)) {
      for (const [suffix, text] of Object.entries(statuses)) {
        const answer = await getOk(me, `${base}/${suffix}`, LIST_SPEC[base], pictures);
        const rows = answer.data.orders || answer.data.invoices;
        for (const row of rows) {
          // One seeded order leaves its status wording null on purpose.
          const shown = row.order_status_text !== undefined ? row.order_status_text : row.invoice_status_text;
          if (text && shown !== null) assert.equal(shown, text);
          if (base === '/my-orders') await getOk(me, `/my-orders/details/${row.id}`, S.buyerOrderDetails, pictures);
          if (base === '/orders') await getOk(me, `/orders/details/${row.id}`, S.sellerOrderDetails, pictures);
          if (base === '/my-invoices') await getOk(me, `/my-invoices/details/${row.id}`, S.invoiceDetails, pictures);
          if (base === '/invoices') {
            await getOk(me, `/invoices/details/${row.id}`, S.invoiceDetails, pictures);
            await getOk(me, `/invoices/details/${row.id}`, S.invoiceDetailsProvider, pictures);
          }
        }
      }
    }

    for (let p = 1; p <= 4; p++) await getOk(me, `/invoice/created/all?page=${p}`, S.createdInvoices, pictures);

    const services = await getOk(me, '/my-services', S.services, pictures);
    for (const s of services.services) await getOk(me, `/my-services/details/${s.id}`, S.serviceDetails, pictures);
    const products = await getOk(me, '/my-products', S.products, pictures);
    for (const p of products.products) await getOk(me, `/my-products/details/${p.id}`, S.productDetails, pictures);

    const properties = await getOk(me, '/my-properties?keyword=', S.properties, pictures);
    for (const p of properties.data.properties) {
      const details = await getOk(me, `/my-properties/details/${p.id}`, S.propertyDetails, pictures);
      details.property.property_photo.forEach((ph) => pictures.add(root(ph.image)));
      await getOk(me, `/my-properties/${p.id}/schedule/index`, S.schedules, pictures);
    }
    await getOk(me, '/booked-schedules', S.booked, pictures);

    for (const url of pictures) {
      const res = await fetch(url);
      assert.equal(res.status, 200, url);
      assert.equal(res.headers.get('content-type'), 'image/png');
      const bytes = Buffer.from(await res.arrayBuffer());
      assert.deepEqual([...bytes.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47], url);
    }
  });
}

test('the seed data fills every status list from both sides', async () => {
  const buyer = await signIn(server, MEMBERS.buyer);
  const provider = await signIn(server, MEMBERS.provider);
  const cases = [
    [buyer, '/my-orders'], [buyer, '/my-invoices'], [provider, '/orders'], [provider, '/invoices'],
  ];
  for (const [member, base] of cases) {
    for (const suffix of Object.keys(STATUS_LISTS[base])) {
      const r = await call(server, 'GET', `${base}/${suffix}`, { token: member.bearer });
      const rows = r.data.data.orders || r.data.data.invoices;
      assert.ok(rows.length > 0, `${member.user.email} ${base}/${suffix} is empty`);
    }
  }
  const pages = [];
  for (let p = 1; p <= 4; p++) {
    const r = await call(server, 'GET', `/invoice/created/all?page=${p}`, { token: provider.bearer });
    pages.push(r.data.data.invoices.length);
    assert.equal(r.data.data.current_page, p);
  }
  assert.ok(pages[0] > 0 && pages[1] > 0 && pages[2] > 0, `three filled pages, got ${pages}`);
  assert.equal(pages[3], 0, 'a page past the last one is empty');
});

test('details of another member\'s records are not found', async () => {
  const buyer = await signIn(server, MEMBERS.buyer);
  const agent = await signIn(server, MEMBERS.agent);
  const cases = [
    [agent, '/my-orders/details/1'], [buyer, '/orders/details/101'], [agent, '/my-invoices/details/501'],
    [agent, '/invoices/details/501'], [buyer, '/my-services/details/11'], [buyer, '/my-products/details/21'],
    [buyer, '/my-properties/details/31'], [buyer, '/my-properties/31/schedule/index'], [agent, '/conversations/1'],
    [agent, '/invoice/invoice-inquiry-data?data_id=301'], [buyer, '/invoice/invoice-inquiry-data?data_id='],
    [buyer, '/my-orders/details/999999'], [buyer, '/my-orders/details/abc'], [buyer, '/conversations/-1'],
  ];
  for (const [member, path] of cases) {
    const r = await call(server, 'GET', path, { token: member.bearer });
    assert.equal(r.status, 404, `${member.user.email} ${path}: ${r.text}`);
    assert.equal(r.data.status, 404);
    assert.equal(typeof r.data.msg, 'string');
  }
});

test('a customer opens an invoice from chat through the provider-side details path', async () => {
  const buyer = await signIn(server, MEMBERS.buyer);
  const r = await call(server, 'GET', '/invoices/details/501', { token: buyer.bearer });
  assert.equal(r.status, 200);
  assert.equal(r.data.invoice.id, 501);
});
