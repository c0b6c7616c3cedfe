'use strict';
// How an override reshapes an answer on its way out (test control only): headers of its own, texts
// replaced inside a JSON body (inside its strings, or raw: any part of its text), a body padded to a size, and a body dripped out one byte at a time.
// It applies to a canned answer and to the usual one alike.

// A text as it is written inside a JSON string, so that a replacement keeps a JSON body valid.
const inJson = (text) => JSON.stringify(text).slice(1, -1);

function reshapeBody(body, o) {
  let out = body;
  if (o.replace) {
    let text = out.toString('utf8');
    for (const [from, to] of o.replace) text = text.split(inJson(from)).join(inJson(to));
    out = Buffer.from(text, 'utf8');
  }
  if (o.replaceRaw) {
    let text = out.toString('utf8');
    for (const [from, to] of o.replaceRaw) text = text.split(from).join(to);
    out = Buffer.from(text, 'utf8');
  }
  // Spaces after a JSON value leave it valid, so a padded answer still decodes when read whole.
  if (o.bodyBytes !== undefined && out.length < o.bodyBytes) {
    out = Buffer.concat([out, Buffer.alloc(o.bodyBytes - out.length, ' ')]);
  }
  return out;
}

function drip(res, body, everyMs) {
  res.flushHeaders();
  let sent = 0;
  const timer = setInterval(() => {
    if (res.destroyed) return clearInterval(timer);
    if (sent === body.length) {
      clearInterval(timer);
      return res.end();
    }
    res.write(body.subarray(sent, sent + 1));
    sent += 1;
  }, everyMs);
  res.on('close', () => clearInterval(timer));
}

// Sends the answer: the override's headers over the answer's own, the body reshaped.
function sendShaped(res, status, headers, body, o) {
  if (res.headersSent || res.destroyed) return;
  const shaped = reshapeBody(Buffer.isBuffer(body) ? body : Buffer.from(String(body), 'utf8'), o);
  for (const [name, value] of Object.entries(headers)) res.setHeader(name, value);
  res.setHeader('Content-Length', shaped.length);
  for (const [name, value] of Object.entries(o.headers || {})) res.setHeader(name, value);
  res.writeHead(status);
  if (o.dripMs) drip(res, shaped, o.dripMs);
  else res.end(shaped);
}

// The usual answer is written by its handler with writeHead and end in one go; both are caught here
// and the answer goes out through sendShaped instead.
function reshapeUsualAnswer(res, o) {
  let status = 200;
  let headers = {};
  res.writeHead = (code, reasonOrHeaders, maybeHeaders) => {
    status = code;
    headers = (typeof reasonOrHeaders === 'object' ? reasonOrHeaders : maybeHeaders) || {};
    return res;
  };
  res.end = (chunk) => {
    delete res.writeHead;
    delete res.end;
    sendShaped(res, status, headers, chunk === undefined ? Buffer.alloc(0) : chunk, o);
    return res;
  };
}

module.exports = { sendShaped, reshapeUsualAnswer };
