'use strict';
// Record shapes shared by several areas: envelopes, paging and member summaries.

const { HttpError } = require('./http');

function ok(msg, payload) {
  return Object.assign({ status: 200, msg, description: msg }, payload);
}

function fullName(u) {
  return `${u.first_name} ${u.last_name}`;
}

function memberBrief(u) {
  if (!u) return null;
  return { id: u.id, first_name: u.first_name, last_name: u.last_name, name: fullName(u), email: u.email, address: u.address };
}

function pageNumber(ctx) {
  const raw = ctx.query.get('page');
  if (raw === null || raw === '') return 1;
  if (!/^[0-9]{1,6}$/.test(raw) || Number(raw) < 1) {
    throw new HttpError(400, 'The page must be a whole number from 1.', { errors: { page: ['The page must be a whole number from 1.'] } });
  }
  return Number(raw);
}

// Laravel-style page envelope with the list under its own key.
function page(ctx, items, listKey, perPage) {
  const current = pageNumber(ctx);
  const total = items.length;
  const last = Math.max(1, Math.ceil(total / perPage));
  const start = (current - 1) * perPage;
  const slice = items.slice(start, start + perPage);
  const base = ctx.url('/api/v1' + ctx.path);
  const at = (n) => `${base}?page=${n}`;
  return {
    per_page: perPage,
    from: slice.length ? start + 1 : null,
    to: slice.length ? start + slice.length : null,
    total,
    current_page: current,
    last_page: last,
    prev_page_url: current > 1 ? at(current - 1) : null,
    first_page_url: at(1),
    next_page_url: current < last ? at(current + 1) : null,
    last_page_url: at(last),
    [listKey]: slice,
  };
}

function newestFirst(a, b) {
  return a.created_at < b.created_at ? 1 : a.created_at > b.created_at ? -1 : b.id - a.id;
}

module.exports = { ok, fullName, memberBrief, page, newestFirst };
