// Builds bundles, thumbnails, built-in resources and CDN files from the art files. See docs/content.md.
import path from "node:path";
import { parseArgs } from "node:util";
import { build } from "./pipeline/build.mjs";
import { repository } from "./pipeline/files.mjs";

const { values, positionals } = parseArgs({ options: { out: { type: "string" } }, allowPositionals: true });
try {
  const out = path.resolve(values.out ?? path.join(repository, "build/content"));
  const { failures } = await build({ out, names: positionals, log: console.log });
  for (const { name, message } of failures) console.error(`content: ${name} failed\n${message}`);
  process.exitCode = failures.length > 0 ? 1 : 0;
} catch (error) {
  console.error(`content: ${error.message}`);
  process.exitCode = 2;
}
