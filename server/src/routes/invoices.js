'use strict';
// Service invoices: customer and provider lists, details, creation, created list, inquiry data.

const { HttpError, intParam } = require('../http');
const { ok, memberBrief, page, newestFirst, fullName } = require('../shapes');
const { money, nowIso } = require('../format');
const { serviceShapeForInvoice } = require('./catalog');

const STATUS_TEXT = ['Pending', 'Confirmed', 'Processing', 'Completed', 'Rejected'];
const STATUS_OF_PATH = { all: null, confirmed: 1, processing: 2, completed: 3, rejected: 4 };
const PER_PAGE = 10;
const CREATED_PER_PAGE = 5;

function invoiceAmounts(inv) {
  const total = inv.lines.reduce((sum, l) => sum + Number(l.price) * Number(l.quantity), 0);
  const payable = Math.max(0, total - Number(inv.discount));
  const paid = inv.payment_status === 1 ? payable : 0;
  return { total: money(total), discount: money(inv.discount), payable: money(payable), paid: money(paid), due: money(payable - paid) };
}

function invoiceRow(store, inv) {
  return {
    id: inv.id,
    invoice_id: inv.invoice_id,
    user_id: inv.user_id,
    name: inv.name,
    email: inv.email,
    phone: inv.phone,
    address: inv.address,
    total_price: invoiceAmounts(inv).total,
    invoice_status: inv.invoice_status,
    invoice_status_text: STATUS_TEXT[inv.invoice_status],
    created_at: inv.created_at,
    user: memberBrief(store.user(inv.user_id)),
    service_provider: memberBrief(store.user(inv.service_provider_id)),
  };
}

function invoiceDetails(ctx, store, inv) {
  const a = invoiceAmounts(inv);
  return {
    id: inv.id,
    invoice_id: inv.invoice_id,
    user_id: inv.user_id,
    conv_id: inv.conv_id,
    service_provider_id: inv.service_provider_id,
    customer_id: inv.user_id,
    email: inv.email,
    phone: inv.phone,
    name: inv.name,
    address: inv.address,
    total_price: a.total,
    discount: a.discount,
    payable_amount: a.payable,
    paid_amount: a.paid,
    payment_status: inv.payment_status,
    invoice_status: inv.invoice_status,
    payment_method: inv.payment_status === 1 ? 'GCash' : null,
    promo_code_id: null,
    status: 1,
    created_at: inv.created_at,
    updated_at: inv.updated_at || inv.created_at,
    created_by: inv.service_provider_id,
    updated_by: inv.service_provider_id,
    invoice_status_text: STATUS_TEXT[inv.invoice_status],
    is_deleted: 0,
    due_amount: a.due,
    details: inv.lines.map((l) => ({
      id: l.id,
      invoice_id: inv.id,
      service_id: l.service_id,
      price: l.price,
      quantity: l.quantity,
      total: money(Number(l.price) * Number(l.quantity)),
      discount: '0.00',
      payable_amount: money(Number(l.price) * Number(l.quantity)),
      status: 1,
      created_at: inv.created_at,
      updated_at: inv.created_at,
      created_by: inv.service_provider_id,
      updated_by: inv.service_provider_id,
      is_deleted: 0,
      service: serviceShapeForInvoice(ctx, store.service(l.service_id)),
    })),
  };
}

function inquiryShape(q) {
  return {
    id: q.id,
    conv_id: q.conv_id,
    name: q.name,
    email: q.email,
    phone: q.phone,
    address: q.address,
    status: 1,
    created_at: q.created_at,
    updated_at: q.created_at,
    created_by: q.created_by,
    updated_by: q.created_by,
    is_deleted: 0,
  };
}

function validationError(errors) {
  const first = Object.values(errors)[0][0];
  return new HttpError(422, first, { errors });
}

// Lines arrive as the JSON text the creation page builds: [{"service_id":"12","price":"500","qty":"2","id":0}].
function parseLines(store, provider, text, errors) {
  let raw;
  try {
    raw = JSON.parse(String(text));
  } catch (e) {
    errors.invoice_data = ['The invoice data must be a JSON array.'];
    return [];
  }
  if (!Array.isArray(raw) || raw.length === 0) {
    errors.invoice_data = ['The invoice needs at least one service line.'];
    return [];
  }
  const lines = [];
  for (const entry of raw) {
    const sid = entry && /^[0-9]{1,9}$/.test(String(entry.service_id)) ? Number(entry.service_id) : NaN;
    const service = store.service(sid);
    const price = Number(String(entry && entry.price).replace(/,/g, ''));
    const qty = Number(entry && entry.qty);
    if (!service || service.user_id !== provider.id) {
      errors.invoice_data = ['Every line must name one of your services.'];
    } else if (!(String(entry.price).trim() !== '' && Number.isFinite(price) && price >= 0)) {
      errors.invoice_data = ['Every line needs a price of zero or more.'];
    } else if (!(Number.isInteger(qty) && qty >= 1 && qty <= 10000)) {
      errors.invoice_data = ['Every line needs a whole quantity from 1.'];
    } else {
      lines.push({ service_id: service.id, price: money(price), quantity: qty });
      continue;
    }
    return [];
  }
  return lines;
}

function register(router, { store, chat }) {
  const customerOf = (inv, user) => inv.user_id === user.id;
  const providerOf = (inv, user) => inv.service_provider_id === user.id;

  for (const [suffix, status] of Object.entries(STATUS_OF_PATH)) {
    const list = (who) => (ctx) => {
      const rows = store.invoices
        .filter((i) => who(i, ctx.user) && (status === null || i.invoice_status === status))
        .sort(newestFirst)
        .map((i) => invoiceRow(store, i));
      return ok('Invoices', { data: page(ctx, rows, 'invoices', PER_PAGE) });
    };
    router.get(`/api/v1/my-invoices/${suffix}`, list(customerOf));
    router.get(`/api/v1/invoices/${suffix}`, list(providerOf));
  }

  router.get('/api/v1/my-invoices/details/:id', (ctx) => {
    const inv = store.invoice(intParam(ctx.params.id, 'id'));
    if (!inv || !customerOf(inv, ctx.user)) throw new HttpError(404, 'Invoice not found');
    return ok('Invoice details', { invoice: invoiceDetails(ctx, store, inv) });
  });

  // The provider opens it from their lists, the customer from a chat message that carries the invoice.
  router.get('/api/v1/invoices/details/:id', (ctx) => {
    const inv = store.invoice(intParam(ctx.params.id, 'id'));
    if (!inv || !(providerOf(inv, ctx.user) || customerOf(inv, ctx.user))) throw new HttpError(404, 'Invoice not found');
    return ok('Invoice details', { invoice: invoiceDetails(ctx, store, inv) });
  });

  router.get('/api/v1/invoice/created/all', (ctx) => {
    const rows = store.invoices
      .filter((i) => providerOf(i, ctx.user))
      .sort(newestFirst)
      .map((i) => invoiceRow(store, i));
    return ok('Created invoices', { data: page(ctx, rows, 'invoices', CREATED_PER_PAGE) });
  });

  router.get('/api/v1/invoice/invoice-inquiry-data', (ctx) => {
    const raw = ctx.query.get('data_id');
    const q = raw && /^[0-9]{1,9}$/.test(raw) ? store.inquiry(Number(raw)) : null;
    const conv = q && store.conversation(q.conv_id);
    if (!q || !conv || !conv.members.includes(ctx.user.id)) throw new HttpError(404, 'Inquiry data not found');
    return ok('Inquiry data', { invoice_inquiry_data: inquiryShape(q) });
  });

  router.post('/api/v1/invoice/invoice-inquiry-data', (ctx) => {
    const b = ctx.body;
    const errors = {};
    for (const k of ['conv_id', 'name', 'email', 'phone', 'address']) {
      if (typeof b[k] !== 'string' || b[k].trim() === '') errors[k] = [`The ${k.replace('_', ' ')} field is required.`];
    }
    if (Object.keys(errors).length) throw validationError(errors);
    const conv = /^[0-9]{1,9}$/.test(b.conv_id) ? store.conversation(Number(b.conv_id)) : null;
    if (!conv || !conv.members.includes(ctx.user.id)) throw new HttpError(404, 'Conversation not found');
    const q = {
      id: store.newId('inquiry'), conv_id: conv.id, created_by: ctx.user.id,
      name: b.name, email: b.email, phone: b.phone, address: b.address, created_at: nowIso(),
    };
    store.inquiries.push(q);
    const body = `<p><b>Name:</b> ${escapeHtml(q.name)}<br><b>Email:</b> ${escapeHtml(q.email)}<br>` +
      `<b>Phone:</b> ${escapeHtml(q.phone)}<br><b>Address:</b> ${escapeHtml(q.address)}</p>`;
    const message = chat.postMessage(conv, ctx.user, body, { invoice_inquiry_data_id: q.id });
    return ok('Inquiry data saved', {
      invoice_inquiry_data: inquiryShape(q),
      message: chat.messageShape(message, conv, ctx.user),
      receivers_id: conv.members.slice(),
    });
  });

  router.post('/api/v1/invoice/create', (ctx) => {
    const b = ctx.body;
    const provider = ctx.user;
    if (provider.user_type !== 'Services Provider') throw new HttpError(403, 'Only services providers can create invoices');
    const errors = {};
    for (const k of ['name', 'email', 'phone', 'address']) {
      if (typeof b[k] !== 'string' || b[k].trim() === '') errors[k] = [`The ${k} field is required.`];
    }
    if (typeof b.invoice_data !== 'string') errors.invoice_data = ['The invoice data field is required.'];
    let inquiry = null;
    if (typeof b.inquiry_id === 'string' && b.inquiry_id !== '') {
      inquiry = /^[0-9]{1,9}$/.test(b.inquiry_id) ? store.inquiry(Number(b.inquiry_id)) : null;
      const conv = inquiry && store.conversation(inquiry.conv_id);
      if (!inquiry || !conv || !conv.members.includes(provider.id)) errors.inquiry_id = ['The selected inquiry is invalid.'];
    }
    const lines = errors.invoice_data ? [] : parseLines(store, provider, b.invoice_data, errors);
    if (Object.keys(errors).length) throw validationError(errors);

    const customer = inquiry ? store.user(inquiry.created_by) : store.userByEmail(b.email.trim());
    const id = store.newId('invoice');
    const inv = {
      id,
      invoice_id: `INV-${new Date().getUTCFullYear()}-${String(id).padStart(4, '0')}`,
      service_provider_id: provider.id,
      user_id: customer ? customer.id : null,
      conv_id: inquiry ? inquiry.conv_id : null,
      inquiry_id: inquiry ? inquiry.id : null,
      name: b.name, email: b.email, phone: b.phone, address: b.address,
      invoice_status: 0, payment_status: 0, discount: '0.00', created_at: nowIso(),
      lines: lines.map((l) => Object.assign({ id: store.newId('invoiceLine') }, l)),
    };
    store.invoices.push(inv);
    if (inquiry) {
      const conv = store.conversation(inquiry.conv_id);
      const text = `<p>Invoice ${inv.invoice_id} for ${escapeHtml(fullName(provider))}'s services has been created. Tap to view it.</p>`;
      const message = chat.postMessage(conv, provider, text, { created_invoice_id: inv.id });
      chat.deliver(conv.members, 'chat-message', chat.messageShape(message, conv, provider));
    }
    return ok('Invoice created successfully', { invoice: invoiceRow(store, inv) });
  });
}

function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c]));
}

module.exports = { register, invoiceAmounts, STATUS_TEXT, escapeHtml };
