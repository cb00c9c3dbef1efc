import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { MINUTE } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { whole } from "../base/Rest.mjs";

const LARGEST_FILE = 50 * 1024 * 1024;
const GRANT_LIFETIME = 15 * MINUTE;
// Whatever else is uploaded is served as plain bytes, so that it cannot run as a page of this origin.
const SERVED_TYPES = /\.(png|jpe?g|gif|webp|bmp|mp4|pdf|txt)$/i;

/** Support attachments: a presigned address to put a file to, and the file served back under "/cdn". */
export function uploads(world) {
  const { rest, tokens, options } = world;
  const inMemory = new Map();
  const fileOf = (key) => path.join(options.dataDir, "uploads", createHash("sha256").update(key).digest("hex"));

  function keep(key, bytes) {
    if (!options.dataDir) return inMemory.set(key, bytes);
    fs.mkdirSync(path.dirname(fileOf(key)), { recursive: true });
    fs.writeFileSync(fileOf(key), bytes);
  }

  const kept = (key) =>
    options.dataDir && fs.existsSync(fileOf(key)) ? fs.readFileSync(fileOf(key)) : inMemory.get(key);

  rest.route("GET /s3/generate-presigned-url", ({ query, response }) => {
    // The client joins the key to an address as it stands, so it must need no escaping.
    const key = String(query.filename).replace(/[^\w./-]/g, "_");
    const size = Number(query.fileSize);
    // This route alone gives its error as a plain text.
    const refuse = (error) => {
      response.status(400);
      return whole({ error });
    };
    if (!key.startsWith("support/") || key.includes("/.")) return refuse("Invalid file name.");
    if (!(size <= LARGEST_FILE)) return refuse("File is too large.");
    const grant = tokens.sign("upload", { key, size }, GRANT_LIFETIME);
    return whole({ url: `${world.url}/uploads/${key}?grant=${grant}`, key });
  });

  rest.serve("PUT /uploads/*key", (request, response) => {
    const { key, size } = tokens.verify("upload", request.query.grant);
    if (request.body?.length !== size) throw new Refusal("The file is not of the size that was announced.");
    if (kept(key)) throw new Refusal("That file exists already.", 409);
    keep(key, request.body);
    rest.send(response, "");
  });

  rest.serve("GET /cdn/support/*key", (request, response) => {
    const key = `support/${request.params.key.join("/")}`;
    const bytes = kept(key);
    if (!bytes) throw new Refusal(`There is no file ${key}`, 404);
    rest.send(response, bytes, SERVED_TYPES.exec(key)?.[0] ?? "bin");
  });
}
