import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { checkSecrets } from "./secrets.mjs";

const sent = "Bearer eyJhbGciOi.sent-access-token";
const given = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJkZW1vIn0.c2lnbmF0dXJlLW9mLXRoZS1yZWZyZXNo";

/** A client that sent a password and a token, with `line` in its log and `file` among its files. */
function clientWith({ line = "[Api] Signed in.", file = "{}" }) {
  const dataDir = mkdtempSync(path.join(tmpdir(), "secrets-"));
  writeFileSync(path.join(dataDir, "preferences.json"), file);
  const record = [{ name: "POST /auth/login", body: { password: "comet123" }, headers: { authorization: sent } }];
  return { dataDir, server: { record }, log: [{ text: "[Lobby] Ready." }, { text: line }] };
}

test("a password or token in the log or a file is found, whether the client sent it or was only given it", () => {
  const cases = [
    [{}, undefined],
    [{ line: '[Api] POST /auth/login {"password":"comet123"}' }, /logged/],
    [{ line: `[Api] Authorization: ${sent}` }, /logged/],
    [{ line: `[Api] answer {"refreshToken":"${given}"}` }, /logged/],
    [{ file: `{"launch":"http://host/play?token=${given}"}` }, /preferences.json holds a secret/],
    [{ file: '{"user":"comet123"}' }, /preferences.json holds a secret/],
  ];
  for (const [arrangement, failure] of cases) {
    const client = clientWith(arrangement);
    try {
      if (failure) assert.throws(() => checkSecrets(client), failure, JSON.stringify(arrangement));
      else checkSecrets(client);
    } finally {
      rmSync(client.dataDir, { recursive: true });
    }
  }
});
