'use strict';
// Starts the server as a child process on a free port and talks to it like the client does.

const { spawn } = require('node:child_process');
const path = require('node:path');

const ENTRY = path.join(__dirname, '..', 'src', 'index.js');

async function startServer(args = []) {
  const proc = spawn(process.execPath, [ENTRY, '--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  proc.stderr.on('data', (d) => { err += d; });
  const firstLine = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('server did not start: ' + err)), 10000);
    proc.stdout.on('data', (d) => {
      out += d;
      const nl = out.indexOf('\n');
      if (nl >= 0) {
        clearTimeout(timer);
        resolve(out.slice(0, nl));
      }
    });
    proc.on('exit', (code) => reject(new Error(`server exited with ${code}: ${err}`)));
  });
  const m = /^listening on (http:\/\/127\.0\.0\.1:(\d+))$/.exec(firstLine);
  if (!m) throw new Error('unexpected first line: ' + firstLine);
  const root = m[1];
  return {
    root,
    port: Number(m[2]),
    base: root + '/api/v1',
    firstLine,
    stderr: () => err,
    alive: () => proc.exitCode === null && proc.signalCode === null,
    stop: () => new Promise((resolve) => {
      if (proc.exitCode !== null || proc.signalCode !== null) return resolve();
      proc.once('exit', resolve);
      proc.kill('SIGKILL');
    }),
  };
}

async function call(server, method, p, { token, form, json, multipart, headers = {}, raw } = {}) {
  const h = Object.assign({}, headers);
  if (token !== undefined) h.Authorization = 'Bearer ' + token;
  let body;
  if (form) {
    h['Content-Type'] = 'application/x-www-form-urlencoded; charset=utf-8';
    body = new URLSearchParams(form).toString();
  } else if (json !== undefined) {
    h['Content-Type'] = 'application/json; charset=UTF-8';
    h.Accept = 'application/json';
    body = typeof json === 'string' ? json : JSON.stringify(json);
  } else if (multipart) {
    const fd = new FormData();
    for (const [k, v] of Object.entries(multipart)) fd.append(k, v);
    body = fd;
  } else if (raw !== undefined) {
    body = raw;
  }
  const url = p.startsWith('http') ? p : server.base + p;
  const res = await fetch(url, { method, headers: h, body });
  const text = await res.text();
  let data = null;
  try {
    data = JSON.parse(text);
  } catch (e) {
    data = null;
  }
  return { status: res.status, type: res.headers.get('content-type') || '', text, data };
}

const DEVICE = 'a1b2c';

async function signIn(server, email, password = 'demo1234') {
  const r = await call(server, 'POST', '/login', { form: { email, password, device_id: DEVICE }, headers: { Accept: 'application/json' } });
  if (r.status !== 200 || !r.data || r.data.status !== 200) throw new Error(`sign-in of ${email} failed: ${r.text}`);
  return { bearer: `${r.data.user.api_token}&&${DEVICE}`, user: r.data.user };
}

const MEMBERS = {
  buyer: 'buyer@demo.ph',
  agent: 'agent@demo.ph',
  provider: 'provider@demo.ph',
  admin: 'admin@demo.ph',
  customer2: 'customer2@demo.ph',
  longBuyer: 'long-buyer@demo.ph',
  longAgent: 'long-agent@demo.ph',
  longProvider: 'long-provider@demo.ph',
};

module.exports = { startServer, call, signIn, MEMBERS, DEVICE };
