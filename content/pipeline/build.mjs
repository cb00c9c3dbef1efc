// Finds what there is to build, and builds the stale targets side by side.
import { execFile } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { packageVersions } from "./cache.mjs";
import { filesBelow, hash, hashModules, repository, writeWhole } from "./files.mjs";

const worker = path.join(repository, "content/pipeline/worker.mjs");
const isArt = (file) => /(^|\.)art\.mjs$/.test(path.basename(file));

/** Every target of a source tree, as `{name, kind, folder, sources}`; `folder` is relative to the output. */
export function findTargets(root) {
  const shared = ["engine", "bridges", "core", "kit"].flatMap((top) => filesBelow(path.join(root, top)).filter(isArt));
  const base = path.join(repository, "content/base.art.mjs");
  const targets = [{ name: "builtin", kind: "builtin", folder: "builtin", sources: [base, ...shared] }];

  const server = path.join(root, "server/art.mjs");
  if (fs.existsSync(server)) targets.push({ name: "cdn", kind: "cdn", folder: "cdn", sources: [server] });

  for (const file of filesBelow(path.join(root, "games"))) {
    if (path.basename(file) === "art.mjs") targets.push(gameTarget(file));
  }
  return targets;
}

export function gameTarget(file, name = path.basename(path.dirname(file))) {
  return { name, kind: "game", folder: `games/${name}`, sources: [file] };
}

const stampFile = (out, target) => path.join(out, ".stamps", `${target.name}.json`);

function isFresh(out, target, inputs) {
  if (!fs.existsSync(stampFile(out, target))) return false;
  const stamp = JSON.parse(fs.readFileSync(stampFile(out, target), "utf8"));
  return stamp.inputs === inputs && stamp.files.every((file) => fs.existsSync(path.join(out, file)));
}

// A process for each target: they use all cores, and a crash in a native library fails that target alone.
async function buildTarget(out, target, inputs) {
  const folder = path.join(out, target.folder);
  await promisify(execFile)(process.execPath, [worker, JSON.stringify(target), folder]);
  const files = filesBelow(folder).map((file) => path.relative(out, file));
  writeWhole(stampFile(out, target), JSON.stringify({ inputs, files }));
}

function explain({ stderr, message }) {
  if (!stderr?.includes("resvg/src/geom.rs")) return stderr || message;
  return "the SVG renderer aborted: something with a filter, clip or opacity lies far outside its picture, or inside a far larger such group";
}

/**
 * Brings the named targets (all when there are no names) up to date under `out`.
 * Returns the names that were built, and the failures as `{name, message}`: one failure does not stop the others.
 */
export async function build({ out, names = [], targets = findTargets(repository), log = () => {} }) {
  const unknown = names.filter((name) => !targets.some((target) => target.name === name));
  if (unknown.length > 0) throw new Error(`no art file for ${unknown.join(", ")}`);

  const pipeline = hash(hashModules([worker, path.join(repository, "content/vocabulary.mjs")]), packageVersions);
  const queue = targets
    .filter((target) => names.length === 0 || names.includes(target.name))
    .map((target) => ({ target, inputs: hash(pipeline, hashModules(target.sources)) }))
    .filter(({ target, inputs }) => !isFresh(out, target, inputs));

  const built = [];
  const failures = [];
  const drain = async () => {
    while (queue.length > 0) {
      const { target, inputs } = queue.shift();
      const start = performance.now();
      try {
        await buildTarget(out, target, inputs);
        built.push(target.name);
        log(`content: ${target.name} (${((performance.now() - start) / 1000).toFixed(1)} s)`);
      } catch (error) {
        failures.push({ name: target.name, message: explain(error) });
      }
    }
  };
  await Promise.all(Array.from({ length: Number(process.env.JOBS) || os.availableParallelism() }, drain));

  if (names.length === 0) removeOrphans(out, targets);
  return { built, failures };
}

// The catalogue is read from the output, so a game whose folder has gone must not stay there.
function removeOrphans(out, targets) {
  const games = path.join(out, "games");
  for (const name of fs.existsSync(games) ? fs.readdirSync(games) : []) {
    if (!targets.some((target) => target.name === name)) fs.rmSync(path.join(games, name), { recursive: true });
  }
}
