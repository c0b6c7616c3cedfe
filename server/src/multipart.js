'use strict';
// Minimal multipart/form-data reader: text fields become strings, file parts keep their bytes.

function parseMultipart(raw, boundary) {
  const { HttpError } = require('./http');
  const delimiter = Buffer.from('--' + boundary);
  const out = {};
  let pos = raw.indexOf(delimiter);
  if (pos < 0) throw new HttpError(400, 'Malformed multipart body');
  for (;;) {
    pos += delimiter.length;
    if (raw.slice(pos, pos + 2).toString() === '--') break;
    if (raw.slice(pos, pos + 2).toString() === '\r\n') pos += 2;
    const next = raw.indexOf(delimiter, pos);
    if (next < 0) throw new HttpError(400, 'Malformed multipart body');
    const part = raw.slice(pos, next - 2); // drop the CRLF before the delimiter
    const headerEnd = part.indexOf('\r\n\r\n');
    if (headerEnd < 0) throw new HttpError(400, 'Malformed multipart part');
    const headers = part.slice(0, headerEnd).toString('utf8');
    const content = part.slice(headerEnd + 4);
    const name = /name="([^"]*)"/i.exec(headers);
    if (name) {
      const isFile = /filename="/i.test(headers);
      out[name[1]] = isFile ? content : content.toString('utf8');
    }
    pos = next;
  }
  return out;
}

module.exports = { parseMultipart };
