import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";

const SECRET_KEY = /password|token|authorization/i;
/** A JSON Web Token: what the server hands out, whether or not the client ever sent it back. */
const WEB_TOKEN = /eyJ[\w-]{8,}\.eyJ[\w-]{8,}\.[\w-]{16,}/;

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

const secretIn = (text, secrets) => [...secrets].find((secret) => text.includes(secret)) ?? text.match(WEB_TOKEN)?.[0];

/** No password or token that the client has sent or been given may stand in its log, or readable in any of its files. */
export function checkSecrets(client) {
  const secrets = new Set(secretsIn(client.server.record));
  assert.ok(secrets.size > 0, "the client sent no secret to look for");
  for (const { text } of client.log) {
    const secret = secretIn(text, secrets);
    assert.equal(secret && text.replaceAll(secret, "<SECRET>"), undefined, "a secret was logged");
  }
  for (const file of filesIn(client.dataDir)) {
    assert.ok(!secretIn(readFileSync(file).toString("latin1"), secrets), `${path.basename(file)} holds a secret`);
  }
}
