'use strict';
// Demo marketplace server: a development tool for the member client, not the product.

const { createApp } = require('./app');

const USAGE = 'usage: node src/index.js [--port N] [--scale N] [--test-control] [--ping-interval MS --ping-timeout MS] [--verbose]';

function parseArgs(argv) {
  const options = { port: 8765, scale: 0, testControl: false, verbose: false, pingInterval: 0, pingTimeout: 0 };
  const number = (flag, value, min, max) => {
    if (value === undefined || !/^[0-9]+$/.test(value) || Number(value) < min || Number(value) > max) {
      throw new Error(`${flag} needs a whole number from ${min} to ${max}`);
    }
    return Number(value);
  };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '--port') options.port = number(arg, argv[++i], 0, 65535);
    else if (arg === '--ping-interval') options.pingInterval = number(arg, argv[++i], 1, 3600000);
    else if (arg === '--ping-timeout') options.pingTimeout = number(arg, argv[++i], 1, 3600000);
    else if (arg === '--scale') options.scale = number(arg, argv[++i], 0, 100000);
    else if (arg === '--test-control') options.testControl = true;
    else if (arg === '--verbose') options.verbose = true;
    else throw new Error(`unknown argument ${arg}`);
  }
  return options;
}

function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (e) {
    process.stderr.write(`${e.message}\n${USAGE}\n`);
    process.exit(2);
  }
  const { server } = createApp(options);
  server.on('error', (e) => {
    process.stderr.write(`cannot listen on 127.0.0.1:${options.port}: ${e.message}\n`);
    process.exit(1);
  });
  server.listen(options.port, '127.0.0.1', () => {
    process.stdout.write(`listening on http://127.0.0.1:${server.address().port}\n`);
    if (options.testControl) console.log('test control enabled at /__test/override and /__test/reset');
  });
  const stop = () => process.exit(0);
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main();
