// Reads EPCs: node read-epc.mjs HEX... prints the tag URI of each on a line of its own.

import { createRequire } from "node:module";

const loaded = createRequire(import.meta.url)("epc-tds");
const tds = loaded.default ?? loaded;

for (const hex of process.argv.slice(2)) console.log(tds.valueOf(hex).toTagURI());
