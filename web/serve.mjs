// Serves web/dist (or the folder given) on http://127.0.0.1:PORT/ for a browser: static files
// only, with the types a page needs (a .wasm must come as application/wasm).
//   node web/serve.mjs [PORT] [FOLDER]      (PORT 8024 by default; 0 picks a free one)
//   node web/serve.mjs --help
import { existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json; charset=utf-8',
    '.ts': 'text/plain; charset=utf-8',
    '.md': 'text/plain; charset=utf-8',
    '.png': 'image/png',
};

/** Starts serving `folder` on 127.0.0.1:`port`; resolves to the server once it listens. */
export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
            response.end(body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        }
    });
    return new Promise((done, failed) => {
        server.once('error', failed);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

const usage = `usage: node web/serve.mjs [PORT] [FOLDER]
Serves FOLDER (default: web/dist, which bash web/build.sh makes) to this machine's browsers
on http://127.0.0.1:PORT/ (PORT 8024 by default; 0 picks a free one). Ctrl+C ends it.`;

/** The command line's request: {help}, {port, folder}, or {error} (a message for standard error). */
export function readArguments(args, defaultFolder) {
    if (args.some((a) => a === '-h' || a === '--help')) return { help: true };
    const option = args.find((a) => a.startsWith('-'));
    if (option !== undefined) return { error: `unknown option ${option}` };
    if (args.length > 2) return { error: `too many arguments: ${args.slice(2).join(' ')}` };
    const [portText = '8024', folder = defaultFolder] = args;
    const port = /^\d{1,5}$/.test(portText) ? Number(portText) : NaN;
    if (!(port <= 65535)) return { error: `PORT must be a number from 0 to 65535, not '${portText}'` };
    return { port, folder };
}

// Why the server could not listen, in words, with what to do about it.
function listenFailure(error, port) {
    if (error.code === 'EADDRINUSE')
        return `port ${port} is in use (another server, or serve.mjs already running): give another, as node web/serve.mjs ${port === 65535 ? 8025 : port + 1}, or 0 for any free one`;
    if (error.code === 'EACCES') return `port ${port} needs privileges this user lacks: give one from 1024 on`;
    return `cannot listen on 127.0.0.1:${port}: ${error.message}`;
}

async function main() {
    const request = readArguments(process.argv.slice(2), join(fileURLToPath(new URL('.', import.meta.url)), 'dist'));
    if (request.help) {
        console.log(usage);
        return 0;
    }
    if (request.error) {
        console.error(`serve.mjs: ${request.error}\n${usage}`);
        return 2;
    }
    if (!existsSync(join(request.folder, 'index.html'))) {
        console.error(`serve.mjs: no page in ${resolve(request.folder)} (no index.html): build it with bash web/build.sh`);
        return 1;
    }
    try {
        const server = await serve(request.folder, request.port);
        console.log(`nonet's page: http://127.0.0.1:${server.address().port}/  (Ctrl+C ends)`);
        return null; // serving until ended
    } catch (error) {
        console.error(`serve.mjs: ${listenFailure(error, request.port)}`);
        return 1;
    }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const status = await main();
    if (status !== null) process.exitCode = status;
}
