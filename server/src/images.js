'use strict';
// Pictures for every picture path of the seed data, drawn here: a solid colour with white initials.

const zlib = require('zlib');

const FONT = {
  A: [14, 17, 17, 31, 17, 17, 17], B: [30, 17, 17, 30, 17, 17, 30], C: [14, 17, 16, 16, 16, 17, 14],
  D: [30, 17, 17, 17, 17, 17, 30], E: [31, 16, 16, 30, 16, 16, 31], F: [31, 16, 16, 30, 16, 16, 16],
  G: [14, 17, 16, 23, 17, 17, 15], H: [17, 17, 17, 31, 17, 17, 17], I: [14, 4, 4, 4, 4, 4, 14],
  J: [7, 2, 2, 2, 2, 18, 12], K: [17, 18, 20, 24, 20, 18, 17], L: [16, 16, 16, 16, 16, 16, 31],
  M: [17, 27, 21, 21, 17, 17, 17], N: [17, 17, 25, 21, 19, 17, 17], O: [14, 17, 17, 17, 17, 17, 14],
  P: [30, 17, 17, 30, 16, 16, 16], Q: [14, 17, 17, 17, 21, 18, 13], R: [30, 17, 17, 30, 20, 18, 17],
  S: [15, 16, 16, 14, 1, 1, 30], T: [31, 4, 4, 4, 4, 4, 4], U: [17, 17, 17, 17, 17, 17, 14],
  V: [17, 17, 17, 17, 17, 10, 4], W: [17, 17, 17, 21, 21, 21, 10], X: [17, 17, 10, 4, 10, 17, 17],
  Y: [17, 17, 17, 10, 4, 4, 4], Z: [31, 1, 2, 4, 8, 16, 31],
  0: [14, 17, 19, 21, 25, 17, 14], 1: [4, 12, 4, 4, 4, 4, 14], 2: [14, 17, 1, 2, 4, 8, 31],
  3: [31, 2, 4, 2, 1, 17, 14], 4: [2, 6, 10, 18, 31, 2, 2], 5: [31, 16, 30, 1, 1, 17, 14],
  6: [6, 8, 16, 30, 17, 17, 14], 7: [31, 1, 2, 4, 8, 8, 8], 8: [14, 17, 17, 14, 17, 17, 14],
  9: [14, 17, 17, 15, 1, 2, 12],
};

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

// RGB pixels (width*height*3 bytes) -> PNG file bytes.
function encodePng(width, height, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // colour type: truecolour
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (width * 3 + 1)] = 0; // filter: none
    rgb.copy(raw, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

function colourFor(text) {
  let h = 0;
  for (const ch of text) h = (h * 31 + ch.charCodeAt(0)) >>> 0;
  const hue = h % 360;
  // A mid-dark colour so white letters stay readable.
  const c = 0.55, x = c * (1 - Math.abs(((hue / 60) % 2) - 1)), m = 0.18;
  const [r, g, b] = hue < 60 ? [c, x, 0] : hue < 120 ? [x, c, 0] : hue < 180 ? [0, c, x]
    : hue < 240 ? [0, x, c] : hue < 300 ? [x, 0, c] : [c, 0, x];
  return [r, g, b].map((v) => Math.round((v + m) * 255));
}

function initials(fileName) {
  const words = fileName.replace(/\.[a-z]+$/i, '').split(/[-_ ]+/).filter(Boolean);
  return words.slice(0, 2).map((w) => w[0].toUpperCase()).join('') || '?';
}

function drawPicture(fileName, width, height) {
  const rgb = Buffer.alloc(width * height * 3);
  const [r, g, b] = colourFor(fileName);
  for (let i = 0; i < width * height; i++) {
    rgb[i * 3] = r; rgb[i * 3 + 1] = g; rgb[i * 3 + 2] = b;
  }
  const text = initials(fileName).split('').filter((ch) => FONT[ch]);
  const scale = Math.max(2, Math.floor(Math.min(width / (text.length * 6 + 1), height / 9) * 0.6));
  const textWidth = (text.length * 6 - 1) * scale;
  let x0 = Math.floor((width - textWidth) / 2);
  const y0 = Math.floor((height - 7 * scale) / 2);
  for (const ch of text) {
    FONT[ch].forEach((row, gy) => {
      for (let gx = 0; gx < 5; gx++) {
        if (!(row & (16 >> gx))) continue;
        for (let dy = 0; dy < scale; dy++) {
          for (let dx = 0; dx < scale; dx++) {
            const p = ((y0 + gy * scale + dy) * width + x0 + gx * scale + dx) * 3;
            rgb[p] = 255; rgb[p + 1] = 255; rgb[p + 2] = 255;
          }
        }
      }
    });
    x0 += 6 * scale;
  }
  return encodePng(width, height, rgb);
}

class Pictures {
  constructor(store) {
    this.paths = new Set();
    for (const u of store.users) if (u.image) this.paths.add(u.image);
    for (const s of store.services) this.paths.add(s.image);
    for (const p of store.products) p.images.forEach((i) => this.paths.add(i));
    for (const p of store.properties) p.photos.forEach((i) => this.paths.add(i));
    for (const t of store.transactions) this.paths.add(t.image);
    this.cache = new Map();
  }

  // PNG bytes for a known picture path, or null.
  get(path) {
    if (!this.paths.has(path)) return null;
    if (!this.cache.has(path)) {
      const wide = path.startsWith('/storage/properties/') || path.startsWith('/storage/services/');
      this.cache.set(path, drawPicture(path.split('/').pop(), wide ? 240 : 160, 160));
    }
    return this.cache.get(path);
  }
}

module.exports = { Pictures, encodePng, drawPicture };
