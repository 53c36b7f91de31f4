// Lists what a WebAssembly module imports, one "MODULE NAME KIND" a line:
// llvm-objdump does not show a linked module's import modules.
//
//   node wasm-imports.mjs MODULE

import fs from "node:fs";

const [path] = process.argv.slice(2);
try {
    const module = new WebAssembly.Module(fs.readFileSync(path));
    for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
        console.log(`${from} ${name} ${kind}`);
    }
} catch (error) {
    console.error(`wasm-imports: ${path}: ${error.message}`);
    process.exitCode = 1;
}
