// The stand-in server for the client's unit tests, which pull its handles over HTTP: a POST of a list of arguments to
// "/fault" calls `server.fault(...)` and answers with the result.
import express from "express";
import { createDecipheriv, createHmac, pbkdf2Sync } from "node:crypto";
import { startServer } from "../index.mjs";

const server = await startServer({ stepped: true });

const handles = {
  config: () => server.clientConfig,
  now: () => server.clock.now(),
  record: () => server.record,
  forget: () => void (server.record.length = 0),

  /** Reads a credential file without any of the client's code. Every argument is Base64. */
  decodeCredentials(...encoded) {
    const [blob, keyMaterial, salt] = encoded.map((text) => Buffer.from(text, "base64"));
    const keys = pbkdf2Sync(keyMaterial, salt, 10_000, 64, "sha256");
    const tag = createHmac("sha256", keys.subarray(32)).update(blob.subarray(0, -32)).digest();
    if (blob[0] !== 1 || !tag.equals(blob.subarray(-32))) return null;
    const cipher = createDecipheriv("aes-256-cbc", keys.subarray(0, 32), blob.subarray(1, 17));
    return Buffer.concat([cipher.update(blob.subarray(17, -32)), cipher.final()]).toString();
  },
};

const remote = express()
  .post("/:handle", express.json({ type: () => true }), ({ params: { handle }, body }, response) => {
    const result = handle in handles ? handles[handle](...body) : server[handle](...body);
    response.send(JSON.stringify(result) ?? "null");
  })
  .listen(0, "127.0.0.1", () => console.log(`http://127.0.0.1:${remote.address().port}`));
