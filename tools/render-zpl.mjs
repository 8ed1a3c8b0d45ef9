// Draws the 4 x 6 inch, 203 dpi labels of a ZPL job: node render-zpl.mjs JOB PREFIX writes PREFIX-1.png and so on.

import { webcrypto } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";

globalThis.crypto ??= webcrypto;

try {
  const [job, prefix] = process.argv.slice(2);
  const { api } = await (await import("zpl-renderer-js")).ready;
  const labels = await api.zplToBase64MultipleAsync(readFileSync(job, "utf8"), 101.6, 152.4, 8);
  labels.forEach((label, index) => {
    writeFileSync(`${prefix}-${index + 1}.png`, Buffer.from(label, "base64"));
    console.log(`${prefix}-${index + 1}.png`);
  });
  process.exit(0);
} catch (error) {
  // Left uncaught, an error prints the renderer's whole source, which is one line of 9 MB.
  console.error(`render-zpl: ${error.message}`);
  process.exit(1);
}
