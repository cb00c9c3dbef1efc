// Builds what the tours need and runs each in a process of its own, side by side.
import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";
import { BUILT } from "../../../tests/support/built.mjs";
import { build, buildContent, inParallel, playableGames } from "../repository.mjs";
import { DESKTOP_GAMES } from "./desktop.mjs";
import { readOptions } from "./options.mjs";

const { options, names, flags } = readOptions();
const games = playableGames();
const unknown = names.filter((name) => !["lobby", "circuit", "desktop", ...games].includes(name));
if (unknown.length) {
  console.error(`There is no game ${unknown.join(", ")}.`);
  process.exit(2);
}

// "desktop" is one tour, of the games named after it, or of all of them in "desktop circuit".
const isDesktop = names[0] === "desktop";
const tours = isDesktop ? ["desktop"] : names.length ? names : games;
const visited = isDesktop ? (names.length > 1 ? names.slice(1) : DESKTOP_GAMES) : tours;
if (isDesktop && names[1] === "circuit") visited.push(...games);
const codes = games.filter((code) => visited.includes(code) || tours.includes("circuit"));
// What the tours run is built in the build that they run, so that no game runs older than the kit that it loads.
build(["casino", ...codes], { preset: options.build });
buildContent(tours.includes("lobby") || !names.length ? [] : ["builtin", "cdn", ...codes]);
// The tours' processes build nothing again.
process.env[BUILT] = options.build;

const program = fileURLToPath(new URL("one.mjs", import.meta.url));
await inParallel(tours, async (name) => {
  const named = isDesktop ? names : [name];
  const child = spawn(process.execPath, [program, ...flags, ...named], { stdio: "inherit" });
  const status = await new Promise((resolve) => child.on("close", resolve));
  if (status !== 0) process.exitCode = 1;
});
