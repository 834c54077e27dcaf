// Parses each PowerShell file named on the command line and reports where it is not well formed.
// A grammar knows nothing of commands: a misspelt one passes.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { Language, Parser } from 'web-tree-sitter';

function* faults(node) {
    if (node.isError || node.isMissing) {
        yield node;
    } else if (node.hasError) {
        for (const child of node.children) {
            yield* faults(child);
        }
    }
}

await Parser.init();
const grammar = new URL('node_modules/tree-sitter-powershell/tree-sitter-powershell.wasm', import.meta.url);
const parser = new Parser();
parser.setLanguage(await Language.load(fileURLToPath(grammar)));

for (const file of process.argv.slice(2)) {
    const root = parser.parse(readFileSync(file, 'utf8')).rootNode;
    if (root.hasError) {
        process.exitCode = 1;
        console.error(`${file}: not well formed`);
    }
    for (const { startPosition, text } of faults(root)) {
        console.error(`${file}:${startPosition.row + 1}:${startPosition.column + 1}: ${text.split('\n')[0]}`);
    }
}
