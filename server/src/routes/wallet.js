'use strict';
// Transaction history.

const { ok, page, newestFirst } = require('../shapes');

function transactionShape(ctx, t) {
  return {
    id: t.id,
    user_id: t.user_id,
    transaction_sl: `TXN-${String(t.id).padStart(6, '0')}`,
    type: t.type,
    type_desc: t.type_desc,
    reference: t.reference,
    reference_id: t.reference_id,
    payment_method: t.payment_method,
    payment_method_provider: t.payment_method_provider,
    payment_amount: t.payment_amount,
    currency_rate: t.currency_rate,
    total_amount: t.total_amount,
    status: t.status,
    created_at: t.created_at,
    created_by: t.user_id,
    updated_at: t.created_at,
    updated_by: t.user_id,
    deleted: 0,
    deleted_at: null,
    deleted_by: null,
    payment_method_image: t.image.split('/').pop(),
    payment_method_image_full_url: ctx.url(t.image),
  };
}

function register(router, { store }) {
  router.get('/api/v1/transaction-history', (ctx) => {
    const rows = store.transactions
      .filter((t) => t.user_id === ctx.user.id)
      .sort(newestFirst)
      .map((t) => transactionShape(ctx, t));
    return ok('Transaction history', { data: page(ctx, rows, 'transaction_history', 10) });
  });
}

module.exports = { register };
