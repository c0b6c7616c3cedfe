'use strict';
// Display texts the server formats itself (money as two-decimal text, Manila-time dates).

const TZ = 'Asia/Manila';

function money(value) {
  return (Math.round(Number(value) * 100) / 100).toFixed(2);
}

function formattedDate(iso) {
  const d = new Date(iso);
  const date = d.toLocaleDateString('en-US', { timeZone: TZ, month: 'short', day: 'numeric', year: 'numeric' });
  const time = d.toLocaleTimeString('en-US', { timeZone: TZ, hour: 'numeric', minute: '2-digit' });
  return `${date} ${time}`;
}

// Schedule dates and times are local calendar values ("2024-06-15", "14:30"), not instants.
function scheduleDate(ymd) {
  const [y, m, d] = ymd.split('-').map(Number);
  return new Date(Date.UTC(y, m - 1, d)).toLocaleDateString('en-US', {
    timeZone: 'UTC', month: 'short', day: 'numeric', year: 'numeric',
  });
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

module.exports = { money, formattedDate, scheduleDate, scheduleTime, nowIso };
