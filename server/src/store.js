'use strict';
// In-memory marketplace state, loaded from data/*.json at start; changes live for the run only.

const fs = require('fs');
const path = require('path');

const DATA_DIR = path.join(__dirname, '..', 'data');

function load(name) {
  return JSON.parse(fs.readFileSync(path.join(DATA_DIR, name + '.json'), 'utf8'));
}

class Store {
  // `scale` adds that many generated orders, invoices and conversations (with messages) per member, for
  // performance work; 0 keeps the seeded data alone.
  constructor({ scale = 0 } = {}) {
    this.users = load('users');
    this.services = load('services');
    this.products = load('products');
    this.orders = load('orders');
    this.invoices = load('invoices');
    this.properties = load('properties');
    this.transactions = load('transactions');
    this.conversations = load('conversations');
    this.inquiries = load('inquiries');
    for (const c of this.conversations) {
      c.seen = c.seen || {};
      for (const m of c.messages) {
        m.deleted_for = m.deleted_for || [];
        m.updated_at = m.updated_at || m.created_at;
      }
    }
    if (scale > 0) this.addScaleData(scale);
    this.fcmTokens = new Map(); // user id -> push registration token
    this.nextIds = {
      message: 1 + Math.max(...this.conversations.flatMap((c) => c.messages.map((m) => m.id))),
      push: 1,
      conversation: 1 + Math.max(...this.conversations.map((c) => c.id)),
      invoice: 1 + Math.max(...this.invoices.map((i) => i.id)),
      invoiceLine: 1 + Math.max(...this.invoices.flatMap((i) => i.lines.map((l) => l.id))),
      inquiry: 1 + Math.max(...this.inquiries.map((i) => i.id)),
      schedule: 1 + Math.max(...this.properties.flatMap((p) => p.schedules.map((s) => s.id))),
      transaction: 1 + Math.max(...this.transactions.map((t) => t.id)),
    };
    this.providerOrders = this.deriveProviderOrders();
  }

  addScaleData(n) {
    const products = this.products;
    const sellers = this.users.filter((u) => this.products.some((p) => p.user_id === u.id) || this.services.some((s) => s.user_id === u.id));
    const when = (i) => new Date(Date.UTC(2023, 0, 1) + i * 3600 * 1000).toISOString();
    let orderId = 1 + Math.max(...this.orders.map((o) => o.id));
    let lineId = 1 + Math.max(...this.orders.flatMap((o) => o.lines.map((l) => l.id)));
    let invoiceId = 1 + Math.max(...this.invoices.map((i) => i.id));
    let invoiceLineId = 1 + Math.max(...this.invoices.flatMap((i) => i.lines.map((l) => l.id)));
    let conversationId = 1 + Math.max(...this.conversations.map((c) => c.id));
    let messageId = 1 + Math.max(...this.conversations.flatMap((c) => c.messages.map((m) => m.id)));
    for (const member of this.users) {
      const other = sellers.find((u) => u.id !== member.id) || this.users.find((u) => u.id !== member.id);
      for (let i = 0; i < n; i++) {
        const p = products[i % products.length];
        this.orders.push({
          id: orderId, order_id: `ORD-S-${orderId}`, customer_id: member.id, order_status: i % 4, payment_status: i % 2,
          discount: '0.00', payment_method: 'GCash', created_at: when(i),
          lines: [{ id: lineId++, product_id: p.id, quantity: 1 + (i % 3) }],
        });
        orderId++;
        const service = this.services[i % this.services.length];
        if (service) {
          this.invoices.push({
            id: invoiceId, invoice_id: `INV-S-${invoiceId}`, service_provider_id: service.user_id, user_id: member.id,
            conv_id: null, inquiry_id: null, name: `${member.first_name} ${member.last_name}`, email: member.email,
            phone: member.phone, address: member.address, invoice_status: i % 4, payment_status: i % 2, discount: '0.00',
            created_at: when(i), lines: [{ id: invoiceLineId++, service_id: service.id, price: service.price || '1000.00', quantity: 1 }],
          });
          invoiceId++;
        }
        const messages = [];
        for (let k = 0; k < 3; k++) {
          messages.push({ id: messageId++, created_by: k % 2 ? other.id : member.id, message: `<p>Scale message ${k + 1}</p>`,
            created_at: when(i + k), deleted_for: [], updated_at: when(i + k) });
        }
        this.conversations.push({ id: conversationId++, created_by: member.id, members: [member.id, other.id], service_id: null,
          property_id: null, agent_id: other.id, created_at: when(i), seen: {}, messages });
      }
    }
  }

  newId(kind) {
    return this.nextIds[kind]++;
  }

  // A marketplace order is split into one part per seller; sellers see and open those parts.
  deriveProviderOrders() {
    const parts = [];
    let nextId = 101;
    for (const order of this.orders) {
      const bySeller = new Map();
      for (const line of order.lines) {
        const seller = this.product(line.product_id).user_id;
        if (!bySeller.has(seller)) bySeller.set(seller, []);
        bySeller.get(seller).push(line);
      }
      for (const [seller, lines] of bySeller) {
        const part = { id: nextId++, order, service_provider_id: seller, lines };
        for (const l of lines) l.provider_order_id = part.id;
        parts.push(part);
      }
    }
    return parts;
  }

  user(id) { return this.users.find((u) => u.id === id) || null; }
  userByEmail(email) {
    const e = String(email).toLowerCase();
    return this.users.find((u) => u.email.toLowerCase() === e) || null;
  }
  service(id) { return this.services.find((s) => s.id === id) || null; }
  product(id) { return this.products.find((p) => p.id === id) || null; }
  order(id) { return this.orders.find((o) => o.id === id) || null; }
  providerOrder(id) { return this.providerOrders.find((o) => o.id === id) || null; }
  invoice(id) { return this.invoices.find((i) => i.id === id) || null; }
  property(id) { return this.properties.find((p) => p.id === id) || null; }
  conversation(id) { return this.conversations.find((c) => c.id === id) || null; }
  inquiry(id) { return this.inquiries.find((i) => i.id === id) || null; }

  findMessage(id) {
    for (const c of this.conversations) {
      const m = c.messages.find((x) => x.id === id);
      if (m) return { conversation: c, message: m };
    }
    return null;
  }
}

module.exports = { Store };
