'use strict';
// Product orders: the buyer's orders and the seller's parts of orders, by status.

const { HttpError, intParam } = require('../http');
const { ok, memberBrief, page, newestFirst } = require('../shapes');
const { money } = require('../format');

const STATUS_TEXT = ['Pending', 'Processing', 'Completed', 'Rejected'];
const STATUS_OF_PATH = { all: null, pending: 0, processing: 1, completed: 2, rejected: 3 };
const PER_PAGE = 10;

// A few seeded orders carry their amounts as JSON numbers and one leaves its discount null, as real
// answers sometimes do; the buyer's list rows keep text totals (that record takes text only).
function amounts(lines, store, discount, paid, numeric = false) {
  const total = lines.reduce((sum, l) => sum + Number(store.product(l.product_id).price) * l.quantity, 0);
  const payable = Math.max(0, total - Number(discount));
  const paidAmount = paid ? payable : 0;
  const shown = (v) => (numeric ? Math.round(v * 100) / 100 : money(v));
  return {
    total: shown(total), discount: discount === null ? null : shown(discount), payable: shown(payable), paid: shown(paidAmount),
    due: shown(payable - paidAmount), totalText: money(total),
  };
}

const statusText = (order) => (order.status_text_missing ? null : STATUS_TEXT[order.order_status]);

function productShape(ctx, p, withImages) {
  const shape = {
    id: p.id,
    user_id: p.user_id,
    category_id: p.category.id,
    sub_category_id: p.sub_category ? p.sub_category.id : null,
    child_category_id: p.child_category ? p.child_category.id : null,
    name: p.name,
    slug: p.slug,
    price: p.price,
    old_price: p.old_price,
    status: 1,
    peso_price: p.price,
    peso_old_price: p.old_price,
    first_image: ctx.url(p.images[0]),
  };
  if (withImages) shape.images = p.images.map((img, i) => imageShape(ctx, p, img, i));
  return shape;
}

function imageShape(ctx, p, img, i) {
  return {
    id: p.id * 100 + i + 1, product_id: p.id, image: ctx.url(img), not_convert: 0, status: 1,
    created_at: p.created_at, created_by: p.user_id, updated_at: p.updated_at, updated_by: p.user_id,
    deleted: 0, deleted_at: null, deleted_by: null,
  };
}

function lineShape(ctx, store, order, l, withImages) {
  const p = store.product(l.product_id);
  const review = p.reviews.find((r) => r.user_id === order.customer_id);
  return {
    id: l.id,
    order_id: order.id,
    provider_order_id: l.provider_order_id,
    service_provider_id: p.user_id,
    product_id: p.id,
    price: p.price,
    quantity: l.quantity,
    total: money(Number(p.price) * l.quantity),
    discount: '0.00',
    payable_amount: money(Number(p.price) * l.quantity),
    status: order.order_status,
    created_at: order.created_at,
    updated_at: order.created_at,
    created_by: order.customer_id,
    updated_by: order.customer_id,
    is_deleted: 0,
    product_review_id: review && order.order_status === 2 ? review.id : null,
    product: productShape(ctx, p, withImages),
  };
}

function orderRow(store, order, part) {
  const customer = store.user(order.customer_id);
  const lines = part ? part.lines : order.lines;
  const a = amounts(lines, store, part ? 0 : order.discount, order.payment_status === 1, part !== null && !!order.numeric_amounts);
  return {
    id: part ? part.id : order.id,
    order_id: order.order_id,
    customer_id: order.customer_id,
    first_name: customer.first_name,
    last_name: customer.last_name,
    email: customer.email,
    phone: customer.phone,
    address: customer.address,
    total_price: part ? a.total : a.totalText,
    order_status: order.order_status,
    order_status_text: statusText(order),
    created_at: order.created_at,
    customer: memberBrief(customer),
  };
}

function orderCommon(store, order, a) {
  const customer = store.user(order.customer_id);
  return {
    order_id: order.order_id,
    customer_id: order.customer_id,
    total_price: a.total,
    discount: a.discount,
    payable_amount: a.payable,
    paid_amount: a.paid,
    payment_status: order.payment_status,
    order_status: order.order_status,
    status: 1,
    created_at: order.created_at,
    updated_at: order.created_at,
    created_by: order.customer_id,
    updated_by: order.customer_id,
    is_deleted: 0,
    name: `${customer.first_name} ${customer.last_name}`,
    due_amount: a.due,
    order_status_text: statusText(order),
  };
}

function buyerDetails(ctx, store, order) {
  const customer = store.user(order.customer_id);
  const a = amounts(order.lines, store, order.discount, order.payment_status === 1, !!order.numeric_amounts);
  return Object.assign({ id: order.id }, orderCommon(store, order, a), {
    first_name: customer.first_name,
    last_name: customer.last_name,
    email: customer.email,
    phone: customer.phone,
    address: customer.address,
    promo_code_id: null,
    details: order.lines.map((l) => lineShape(ctx, store, order, l, false)),
  });
}

function sellerDetails(ctx, store, part) {
  const order = part.order;
  const customer = store.user(order.customer_id);
  const a = amounts(part.lines, store, 0, order.payment_status === 1, !!order.numeric_amounts);
  const whole = amounts(order.lines, store, order.discount, order.payment_status === 1, !!order.numeric_amounts);
  return Object.assign({ id: part.id, service_provider_id: part.service_provider_id }, orderCommon(store, order, a), {
    details: part.lines.map((l) => lineShape(ctx, store, order, l, true)),
    // The whole order's number is text in this record, even where the order's own rows send a number.
    order: Object.assign({ id: order.id }, orderCommon(store, order, whole), { order_id: String(order.order_id) }, {
      first_name: customer.first_name,
      last_name: customer.last_name,
      email: customer.email,
      phone: customer.phone,
      address: customer.address,
      promo_code_id: null,
      payment_method: order.payment_method,
    }),
  });
}

function register(router, { store }) {
  for (const [suffix, status] of Object.entries(STATUS_OF_PATH)) {
    router.get(`/api/v1/my-orders/${suffix}`, (ctx) => {
      const rows = store.orders
        .filter((o) => o.customer_id === ctx.user.id && (status === null || o.order_status === status))
        .sort(newestFirst)
        .map((o) => orderRow(store, o, null));
      return ok('Orders', { data: page(ctx, rows, 'orders', PER_PAGE) });
    });
    router.get(`/api/v1/orders/${suffix}`, (ctx) => {
      const rows = store.providerOrders
        .filter((p) => p.service_provider_id === ctx.user.id && (status === null || p.order.order_status === status))
        .sort((a, b) => newestFirst(a.order, b.order))
        .map((p) => orderRow(store, p.order, p));
      return ok('Orders', { data: page(ctx, rows, 'orders', PER_PAGE) });
    });
  }

  router.get('/api/v1/my-orders/details/:id', (ctx) => {
    const order = store.order(intParam(ctx.params.id, 'id'));
    if (!order || order.customer_id !== ctx.user.id) throw new HttpError(404, 'Order not found');
    return ok('Order details', { order: buyerDetails(ctx, store, order) });
  });

  router.get('/api/v1/orders/details/:id', (ctx) => {
    const part = store.providerOrder(intParam(ctx.params.id, 'id'));
    if (!part || part.service_provider_id !== ctx.user.id) throw new HttpError(404, 'Order not found');
    return ok('Order details', { order: sellerDetails(ctx, store, part) });
  });
}

module.exports = { register, amounts, STATUS_TEXT, imageShape };
