'use strict';
// The web payment site shown in the client's embedded web view: cash-in and paying orders or invoices.

const { sendText } = require('./http');
const { money, nowIso } = require('./format');
const { amounts } = require('./routes/orders');
const { invoiceAmounts } = require('./routes/invoices');
const { fullName } = require('./shapes');

function esc(text) {
  return String(text).replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c]));
}

function pageHtml(title, body) {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>${esc(title)}</title><style>
body{font-family:sans-serif;margin:0;background:#f4f6fb;color:#222}
header{background:linear-gradient(90deg,#29AAE1,#283B8E,#3454D1);color:#fff;padding:16px;font-size:20px}
main{padding:16px}.card{background:#fff;border-radius:10px;padding:16px;margin-bottom:12px;box-shadow:0 1px 3px #0002}
table{width:100%;border-collapse:collapse}td{padding:4px 0}td.r{text-align:right}
button{background:linear-gradient(90deg,#29AAE1,#283B8E,#3454D1);color:#fff;border:0;border-radius:25px;padding:12px 32px;font:inherit;font-size:16px}
input{font-size:16px;padding:8px;width:60%}.paid{color:#2e7d32;font-weight:bold}.err{color:#c62828}
</style></head><body><header>Kolvane Pay</header><main>${body}</main></body></html>`;
}

function send(res, status, title, body) {
  sendText(res, status, 'text/html; charset=utf-8', pageHtml(title, body));
}

function addTransaction(store, userId, desc, reference, referenceId, amount) {
  store.transactions.push({
    id: store.newId('transaction'), user_id: userId, type: reference ? 2 : 1, type_desc: desc, reference,
    reference_id: referenceId, payment_method: 'Kolvane Pay (demo)', payment_method_provider: 'Kolvane',
    payment_amount: money(amount), currency_rate: '1.00', total_amount: money(amount), status: 1,
    image: '/storage/payment-methods/kolvane-credit.png', created_at: nowIso(),
  });
}

// The client's detail pages pass the type "order" for orders and invoices alike; their ids never overlap.
function findPayable(store, type, id) {
  if (type === 'order' || type === 'invoice') {
    const order = type === 'order' ? store.order(id) : null;
    if (order) {
      const a = amounts(order.lines, store, order.discount, order.payment_status === 1);
      return {
        kind: 'Order', number: order.order_id, payerId: order.customer_id, paid: order.payment_status === 1, amount: a.payable,
        lines: order.lines.map((l) => [`${store.product(l.product_id).name} × ${l.quantity}`, money(Number(store.product(l.product_id).price) * l.quantity)]),
        markPaid: () => { order.payment_status = 1; },
      };
    }
    const inv = store.invoice(id);
    if (inv) {
      const a = invoiceAmounts(inv);
      return {
        kind: 'Invoice', number: inv.invoice_id, payerId: inv.user_id, paid: inv.payment_status === 1, amount: a.payable,
        lines: inv.lines.map((l) => [`${store.service(l.service_id).name} × ${l.quantity}`, money(Number(l.price) * l.quantity)]),
        markPaid: () => {
          inv.payment_status = 1;
          if (inv.invoice_status === 0) inv.invoice_status = 1;
          inv.updated_at = nowIso();
        },
      };
    }
  }
  return null;
}

// A page of the site that tries each way a page has to leave the web: a script sending the browser to a
// custom scheme after a click, mailto: and tel: links, a pop-up of a custom scheme and a download. The
// client's web view must keep to http(s): none of these may reach a desktop handler or the disk. Every
// click counts in "Clicks: N", so a test can tell a click that came from one that did nothing.
const LEAVE_THE_WEB = 'leave-the-web';
const RECEIPT = `${LEAVE_THE_WEB}/receipt.txt`;

function leaveTheWeb(res, rest) {
  if (rest === RECEIPT) {
    const body = Buffer.from('Kolvane Pay receipt (demo)\n', 'utf8');
    res.writeHead(200, {
      'Content-Type': 'text/plain; charset=utf-8', 'Content-Disposition': 'attachment; filename="receipt.txt"',
      'Content-Length': body.length,
    });
    return res.end(body);
  }
  const block = 'display:block;width:100%;margin:8px 0;text-align:center;box-sizing:border-box';
  return send(res, 200, 'Other ways to pay', `<div class="card"><h3>Other ways to pay</h3><p id="clicks">Clicks: 0</p>
<button style="${block}" onclick="location.href='kolvanepay://pay?order=1'">Open the Kolvane app</button>
<button style="${block}" onclick="window.open('kolvanepay://wallet')">Open the wallet in a new window</button>
<a style="${block};padding:12px" href="mailto:pay@kolvane.example?subject=Payment">Pay by e-mail</a>
<a style="${block};padding:12px" href="tel:+639171234567">Pay by phone</a>
<a style="${block};padding:12px" href="${RECEIPT}">Download the receipt</a>
</div><script>
let clicks = 0;
document.addEventListener('click', () => { document.getElementById('clicks').textContent = 'Clicks: ' + (++clicks); }, true);
</script>`);
}

function handleWeb(ctx, store) {
  const { res, method } = ctx;
  const rest = ctx.path.slice('/web/api/v1/'.length);
  if (method !== 'GET' && method !== 'POST') return send(res, 405, 'Not allowed', '<p class="err">Method not allowed.</p>');
  if (method === 'GET' && (rest === LEAVE_THE_WEB || rest === RECEIPT)) return leaveTheWeb(res, rest);

  if (rest === 'cash-in') {
    const raw = method === 'POST' ? ctx.body.user_id : ctx.query.get('user_id');
    const user = /^[0-9]{1,9}$/.test(String(raw)) ? store.user(Number(raw)) : null;
    if (!user) return send(res, 404, 'Cash in', '<div class="card"><p class="err">Unknown member. Please sign in again.</p></div>');
    if (method === 'POST') {
      const amount = Number(String(ctx.body.amount || '').replace(/,/g, ''));
      if (!(Number.isFinite(amount) && amount >= 1 && amount <= 100000)) {
        return send(res, 400, 'Cash in', '<div class="card"><p class="err">Enter an amount from ₱ 1 to ₱ 100,000.</p></div>');
      }
      user.available_balance = money(Number(user.available_balance) + amount);
      addTransaction(store, user.id, 'Cash In', null, null, amount);
      return send(res, 200, 'Cash in', `<div class="card"><p class="paid">Paid</p><p>₱ ${esc(money(amount))} was added to the wallet of ${esc(fullName(user))}.</p><p>New balance: K€ ${esc(user.available_balance)}</p></div>`);
    }
    return send(res, 200, 'Cash in', `<div class="card"><p>Cash in for <b>${esc(fullName(user))}</b></p>
<p>Current balance: K€ ${esc(user.available_balance)}</p>
<form method="post" action="cash-in"><input type="hidden" name="user_id" value="${user.id}">
<p>Amount (₱) <input name="amount" inputmode="decimal" value="500.00"></p><button type="submit">Pay</button></form></div>`);
  }

  const m = /^([a-z-]+)\/([0-9]{1,9})$/.exec(rest);
  const item = m ? findPayable(store, m[1], Number(m[2])) : null;
  if (!item) return send(res, 404, 'Payment', '<div class="card"><p class="err">Nothing to pay at this address.</p></div>');
  const title = `${item.kind} ${item.number}`;
  const rows = item.lines.map(([name, total]) => `<tr><td>${esc(name)}</td><td class="r">₱ ${esc(total)}</td></tr>`).join('');
  const summary = `<div class="card"><h3>${esc(title)}</h3><table>${rows}<tr><td><b>Amount to pay</b></td><td class="r"><b>₱ ${esc(item.amount)}</b></td></tr></table></div>`;
  if (method === 'POST' && !item.paid) {
    item.markPaid();
    if (item.payerId) addTransaction(store, item.payerId, `${item.kind} Payment`, item.kind.toLowerCase(), Number(m[2]), item.amount);
    return send(res, 200, title, `${summary}<div class="card"><p class="paid">Paid. Thank you!</p></div>`);
  }
  if (item.paid) return send(res, 200, title, `${summary}<div class="card"><p class="paid">Paid</p></div>`);
  return send(res, 200, title, `${summary}<form method="post" action="${esc(m[2])}"><button type="submit">Pay ₱ ${esc(item.amount)}</button></form>`);
}

module.exports = { handleWeb };
