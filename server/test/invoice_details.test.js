'use strict';
// The invoice details records the client's three invoice pages read: paid and unpaid, confirmed or not,
// seen by their customer and by their provider, and ids that cannot name an invoice.

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, call, signIn, MEMBERS } = require('../test-support/helpers');

let server;
test.before(async () => { server = await startServer(); });
test.after(() => server.stop());

test('the details answer both sides with what decides the payment badge', async () => {
  const buyer = await signIn(server, MEMBERS.buyer);
  const provider = await signIn(server, MEMBERS.provider);
  // [member, path, payment_status, invoice_status, customer_id]
  const cases = [
    [buyer, '/invoices/details/501', 0, 1, buyer.user.id],
    [provider, '/invoices/details/501', 0, 1, buyer.user.id],
    [buyer, '/invoices/details/502', 1, 2, buyer.user.id],
    [buyer, '/invoices/details/504', 0, 4, buyer.user.id],
    [buyer, '/my-invoices/details/501', 0, 1, buyer.user.id],
    [provider, '/invoices/details/506', 0, 1, 5],
  ];
  for (const [member, path, paymentStatus, invoiceStatus, customer] of cases) {
    const r = await call(server, 'GET', path, { token: member.bearer });
    assert.equal(r.status, 200, `${member.user.email} ${path}: ${r.text}`);
    const inv = r.data.invoice;
    assert.equal(inv.payment_status, paymentStatus, path);
    assert.equal(inv.invoice_status, invoiceStatus, path);
    assert.equal(inv.customer_id, customer, path);
    assert.equal(typeof inv.invoice_id, 'string', 'every page decodes the seeded invoice numbers');
    assert.ok(inv.details.length > 0 && inv.details.every((d) => d.service && d.service.name), path);
  }
});

test('an id that is not a record id answers 404 with a JSON body', async () => {
  const buyer = await signIn(server, MEMBERS.buyer);
  for (const id of ['5%200%2F1%3Fx%3D1%23', '..%2F..%2Fprofile', '%7B%22a%22%3A1%7D', '-1', '501.0']) {
    const r = await call(server, 'GET', `/invoices/details/${id}`, { token: buyer.bearer });
    assert.equal(r.status, 404, id);
    assert.equal(r.data.status, 404, id);
  }
});
