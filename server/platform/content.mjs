import fs from "node:fs";
import path from "node:path";
import { Refusal } from "../base/Refusal.mjs";

/** The content delivery network: what the content pipeline has built, under "/cdn". */
export function content(world) {
  const { rest, options } = world;
  const added = new Map();
  const versions = new Map();

  /** The bytes of a built file, or nothing. */
  function read(folder, file) {
    const root = path.resolve(options.contentDir, folder);
    const place = path.resolve(root, file);
    const isInside = place.startsWith(root + path.sep) && !file.includes("\0");
    return isInside && fs.existsSync(place) && fs.statSync(place).isFile() ? fs.readFileSync(place) : undefined;
  }

  function readJson(folder, file) {
    const bytes = read(folder, file);
    return bytes && JSON.parse(bytes);
  }

  const versionOf = (code) => versions.get(code) ?? readJson("games", `${code}/version.json`)?.version;

  function gameFile(code, name) {
    const version = versionOf(code);
    if (name === "version.json") return version && { version };
    const isCurrentBundle = name === `${code.toLowerCase()}.v.${version}`;
    return read("games", `${code}/${isCurrentBundle ? "game.bundle" : name}`);
  }

  rest.serve("GET /cdn/*file", (request, response) => {
    const [first, code, ...others] = request.params.file;
    const file = request.params.file.join("/");
    const body = added.get(file) ?? (first === "games" && code ? gameFile(code, others.join("/")) : read("cdn", file));
    if (!body) throw new Refusal(`There is no file ${file}`, 404);
    rest.send(response, body, /\.[a-z]\w+$/i.exec(file)?.[0] ?? "bin");
  });

  world.arrangement("new version", (account, code, version = `${versionOf(code)}.1`) => {
    versions.set(code, version);
    return version;
  });
  world.arrangement("file", (account, file, body) => {
    added.set(file, Buffer.from(body));
    return world.cdn(file);
  });

  return { read, readJson };
}
