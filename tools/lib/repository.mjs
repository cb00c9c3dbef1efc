// What the tools share: finding files, building, and running jobs side by side.
import { spawnSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { cpus } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const root = fileURLToPath(new URL("../..", import.meta.url));
export const jobs = Number(process.env.JOBS) || cpus().length;

/** Every source file, as a path from the root. */
export function sourceFiles(folder = "") {
  return readdirSync(path.join(root, folder), { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.name.startsWith(".") || file === "build" || file === "node_modules") return [];
    return entry.isDirectory() ? sourceFiles(file) : [file];
  });
}

/** The folder of each game module, by its code. */
export function gameFolders() {
  const folders = sourceFiles()
    .filter((file) => /^(games\/[^/]+|tests\/games)\/[^/]+\/Module\.cpp$/.test(file))
    .map(path.dirname);
  return new Map(folders.map((folder) => [path.basename(folder), folder]));
}

/** The codes of the catalogue's games: not the tests' fixtures. */
export function playableGames() {
  return [...gameFolders()].flatMap(([code, folder]) => (folder.startsWith("games/") ? code : [])).sort();
}

function runOrExit(command, args) {
  const { status } = spawnSync(command, args, { cwd: root, stdio: ["ignore", 2, 2] });
  if (status !== 0) process.exit(status ?? 1);
}

/** Builds into build/check, or into build/`preset` ("release" or "coverage"). */
export function build(targets, { release = false, preset = release ? "release" : "check" } = {}) {
  runOrExit("tools/build", [...(preset === "check" ? [] : [`--${preset}`]), ...targets]);
}

/** Everything, unless names are given. */
export function buildContent(names = []) {
  runOrExit("node", ["content/build.mjs", ...names]);
}

/** The environment of anything that runs under the sanitizers. */
export const sanitizerEnvironment = {
  ...process.env,
  ASAN_OPTIONS: "quarantine_size_mb=64:malloc_context_size=12",
  ASAN_SYMBOLIZER_PATH: "/usr/lib/llvm-19/bin/llvm-symbolizer",
  UBSAN_OPTIONS: "print_stacktrace=1",
  LSAN_OPTIONS: `suppressions=${path.join(root, "tools/leaks.txt")}:print_suppressions=0`,
};

export async function inParallel(items, work) {
  const queue = [...items];
  const worker = async () => {
    while (queue.length) await work(queue.shift());
  };
  await Promise.all(Array.from({ length: jobs }, worker));
}
