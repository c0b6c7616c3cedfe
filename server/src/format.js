'use strict';
// Display texts the server formats itself (money as two-decimal text, Manila-time dates).

const TZ = 'Asia/Manila';

// Made once: Date's and Number's toLocale… methods build a formatter on every call (about 0.2 ms
// each here), which made an answer of a few hundred dated rows take tens of milliseconds.
const manilaDate = new Intl.DateTimeFormat('en-US', { timeZone: TZ, month: 'short', day: 'numeric', year: 'numeric' });
const manilaTime = new Intl.DateTimeFormat('en-US', { timeZone: TZ, hour: 'numeric', minute: '2-digit' });
const calendarDate = new Intl.DateTimeFormat('en-US', { timeZone: 'UTC', month: 'short', day: 'numeric', year: 'numeric' });
const pesoAmount = new Intl.NumberFormat('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 });

function money(value) {
  return (Math.round(Number(value) * 100) / 100).toFixed(2);
}

// A price as the property pages show it: "₱ 12,500.00".
function peso(amount) {
  return '₱ ' + pesoAmount.format(Number(amount));
}

function formattedDate(iso) {
  const d = new Date(iso);
  return `${manilaDate.format(d)} ${manilaTime.format(d)}`;
}

// Schedule dates and times are local calendar values ("2024-06-15", "14:30"), not instants.
function scheduleDate(ymd) {
  const [y, m, d] = ymd.split('-').map(Number);
  return calendarDate.format(new Date(Date.UTC(y, m - 1, d)));
}

function scheduleTime(hm) {
  const [h, m] = hm.split(':').map(Number);
  const suffix = h < 12 ? 'AM' : 'PM';
  const hour = h % 12 === 0 ? 12 : h % 12;
  return `${hour}:${String(m).padStart(2, '0')} ${suffix}`;
}

function nowIso() {
  return new Date().toISOString();
}

module.exports = { money, peso, formattedDate, scheduleDate, scheduleTime, nowIso };
