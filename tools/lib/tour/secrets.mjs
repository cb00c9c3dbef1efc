import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";

const SECRET_KEY = /password|token|authorization/i;

/** Every log switch is on, except in the build whose frames are timed. */
export const loggingFor = (build) => ({ logEverything: build === "check" });

function* secretsIn(value, key = "") {
  if (typeof value === "string" && SECRET_KEY.test(key) && value.length >= 6) yield value.replace(/^Bearer /, "");
  if (typeof value !== "object" || value === null) return;
  for (const [name, member] of Object.entries(value)) yield* secretsIn(member, name);
}

function filesIn(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesIn(file) : [file];
  });
}

/** No password or token that the client has sent may stand in its log, or readable in any of its files. */
export function checkSecrets(client) {
  const secrets = new Set(secretsIn(client.server.record));
  assert.ok(secrets.size > 0, "the client sent no secret to look for");
  for (const secret of secrets) {
    const line = client.log.find(({ text }) => text.includes(secret));
    assert.equal(line?.text.replaceAll(secret, "<SECRET>"), undefined, "a secret was logged");
  }
  for (const file of filesIn(client.dataDir)) {
    const bytes = readFileSync(file);
    assert.ok(![...secrets].some((secret) => bytes.includes(secret)), `${path.basename(file)} holds a secret`);
  }
}
