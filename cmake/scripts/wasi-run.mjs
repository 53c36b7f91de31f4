// Runs a WASI command module under Node.js, as the wasm32-wasi build's
// CMAKE_CROSSCOMPILING_EMULATOR:
//
//   node --no-warnings wasi-run.mjs MODULE [ARGUMENT...]
//
// The module gets the arguments (MODULE first) and the environment byte for
// byte, and the three standard streams, but no file system; its exit status
// is this process's. A module that cannot be loaded fails with status 126, one
// that traps with 134, each with one line on standard error.
//
// Node runs with SIGPIPE ignored, so a pipe without a reader fails the write
// with EPIPE: WASI has no signals. Node also reopens a closed fd 0, 1 or 2 on
// /dev/null before this script runs; such a stream is given back to the
// module closed, so that a lost transcript is not taken for success.

import fs from "node:fs";
import { WASI } from "node:wasi";

const ERRNO_BADF = 8; // WASI's number for EBADF

// fail(status, message): one line on stderr, then exit.
function fail(status, message) {
    try {
        fs.writeSync(2, `wasi-run: ${message}\n`);
    } catch {
        // stderr is closed: the status alone tells.
    }
    process.exit(status);
}

const [modulePath] = process.argv.slice(2);
if (modulePath === undefined) {
    fail(2, "usage: node --no-warnings wasi-run.mjs MODULE [ARGUMENT...]");
}

// The NUL-terminated strings of /proc/self/cmdline or environ, as bytes:
// process.argv and process.env are decoded as UTF-8, which loses other bytes.
// null where /proc cannot tell.
function procStrings(name) {
    let bytes;
    try {
        bytes = fs.readFileSync(`/proc/self/${name}`);
    } catch {
        return null;
    }
    const strings = [];
    let start = 0;
    for (let i = 0; i < bytes.length; i++) {
        if (bytes[i] === 0) {
            strings.push(bytes.subarray(start, i));
            start = i + 1;
        }
    }
    return strings;
}

// The module's arguments: the last ones of the command line, if they are
// what Node decoded; else Node's decoding.
function moduleArguments() {
    const decoded = process.argv.slice(2);
    const raw = procStrings("cmdline");
    if (raw !== null && raw.length >= decoded.length) {
        const tail = raw.slice(raw.length - decoded.length);
        const same = tail.every((bytes, i) => bytes.toString() === decoded[i]);
        if (same) {
            return tail;
        }
    }
    return decoded.map((text) => Buffer.from(text));
}

function moduleEnvironment() {
    return procStrings("environ") ??
        Object.entries(process.env).map(([name, value]) => Buffer.from(`${name}=${value}`));
}

// Whether standard stream fd was closed when Node started: Node's /dev/null
// is open for reading and writing, which a shell's < or > is not (a stream
// opened <>/dev/null on purpose is taken for closed too).
function closedAtStart(fd) {
    try {
        const stream = fs.fstatSync(fd);
        const devNull = fs.statSync("/dev/null");
        if (!stream.isCharacterDevice() || stream.rdev !== devNull.rdev) {
            return false;
        }
        fs.readSync(fd, Buffer.alloc(1), 0, 1, null);
        fs.writeSync(fd, Buffer.alloc(0));
        return true;
    } catch {
        return false;
    }
}

let bytes;
try {
    bytes = fs.readFileSync(modulePath);
} catch (error) {
    fail(126, `${modulePath}: ${error.message}`);
}

const args = moduleArguments();
const environment = moduleEnvironment();
const closed = new Set([0, 1, 2].filter(closedAtStart));
const wasi = new WASI({ version: "preview1", returnOnExit: true });
let memory = null;

// args_get and environ_get with their sizes, from the strings' bytes.
function stringTable(strings) {
    const size = strings.reduce((total, text) => total + text.length + 1, 0);
    return [
        (countAt, sizeAt) => {
            const view = new DataView(memory.buffer);
            view.setUint32(countAt, strings.length, true);
            view.setUint32(sizeAt, size, true);
            return 0;
        },
        (pointersAt, bufferAt) => {
            const view = new DataView(memory.buffer);
            const heap = new Uint8Array(memory.buffer);
            let at = bufferAt;
            strings.forEach((text, i) => {
                view.setUint32(pointersAt + 4 * i, at, true);
                heap.set(text, at);
                heap[at + text.length] = 0;
                at += text.length + 1;
            });
            return 0;
        },
    ];
}

// Every call on a stream closed at start fails with EBADF, as on POSIX.
const system = { ...wasi.wasiImport };
[system.args_sizes_get, system.args_get] = stringTable(args);
[system.environ_sizes_get, system.environ_get] = stringTable(environment);
for (const [name, call] of Object.entries(system)) {
    if (!name.startsWith("fd_") && !name.startsWith("path_")) {
        continue;
    }
    system[name] = (fd, ...rest) => {
        if (closed.has(fd)) {
            return ERRNO_BADF;
        }
        const errno = call(fd, ...rest);
        if (name === "fd_renumber" && errno === 0) {
            closed.delete(rest[0]);
        }
        return errno;
    };
}

let instance;
try {
    const module = await WebAssembly.compile(bytes);
    instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: system });
    memory = instance.exports.memory;
} catch (error) {
    fail(126, `${modulePath}: ${error.message}`);
}
if (!(memory instanceof WebAssembly.Memory) || typeof instance.exports._start !== "function") {
    fail(126, `${modulePath}: not a WASI command (no memory or _start exported)`);
}

// Whatever ends the run other than its exit, a trap above all, is a failure.
try {
    process.exitCode = wasi.start(instance);
} catch (error) {
    const what = error instanceof WebAssembly.RuntimeError ? "trap" : "failed";
    fail(134, `${modulePath}: ${what}: ${error.message}`);
}
