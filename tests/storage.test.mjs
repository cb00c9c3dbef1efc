// Whatever happens to the disk or the process while the client saves, its next start works.
import { execFileSync } from "node:child_process";
import { mkdirSync, watch } from "node:fs";
import { CODE, enterLobby } from "./games/SL_ABC/fixture.mjs";
import { tapTile } from "./support/lobby.mjs";
import { submitLogin } from "./support/player.mjs";
import { assert, test } from "./support/scenario.mjs";

const KILLS = Number(process.env.KILLS ?? 4);
/** Steps through the evening so that any number of kills lands evenly over it. */
const GOLDEN = (Math.sqrt(5) - 1) / 2;

/** Writes credentials, preferences, thumbnails, a bundle and the manifest, from whatever state was saved before. */
async function playAnEvening(client) {
  const tile = `Tile_${CODE}`;
  await client.step(2);
  await client.until(async () => (await client.tappable("LoginButton")) || client.tappable(tile), { every: 0.5 });
  if (await client.tappable("LoginButton")) await submitLogin(client);
  await client.untilTappable(tile, { every: 0.5 });
  await client.send("setTheme", { name: "Glassy" });
  for (let taps = 0; taps < 3 && !(await client.send("launching")); taps++) {
    await tapTile(client, CODE);
    await client.step(2.5);
  }
  await client.untilTappable("FixtureGame/Play", { every: 0.25 });
}

async function startServer(t) {
  const first = await enterLobby(t);
  await first.close();
  return first.server;
}

/** Plays an evening, telling `onChange` of each change that the kernel reports in the client's folders. */
async function watchEvening(client, onChange) {
  const folders = [client.dataDir, `${client.dataDir}/game_bundles`];
  mkdirSync(folders[1], { recursive: true });
  const watchers = folders.map((folder) => watch(folder, { persistent: false }, onChange));
  try {
    await playAnEvening(client);
  } finally {
    for (const watcher of watchers) watcher.close();
  }
}

test("a client that is killed while it writes starts again", async (t) => {
  const server = await startServer(t);
  // Each change is a write under way: credentials first, the bundle and the manifest last.
  let writes = 0;
  const counted = await t.startClient({ server });
  await counted.step(0.1);
  await watchEvening(counted, () => writes++);
  await counted.close();

  for (let kill = 0; kill < KILLS; kill++) {
    const victim = await t.startClient({ server });
    await victim.step(0.1);
    // A different one is fatal each time, spread over the whole evening and, given kills enough, each of them.
    let changes = 1 + Math.floor(((kill * GOLDEN) % 1) * writes);
    await watchEvening(victim, () => --changes === 0 && victim.kill()).catch((error) => assert.ok(changes <= 0, error));
    await victim.kill();

    const survivor = await t.startClient({ server, dataDir: victim.dataDir });
    await playAnEvening(survivor);
    await survivor.close();
  }
});

test("on a full disk the player still reaches the lobby, and the next start works", async (t) => {
  const server = await startServer(t);
  const client = await t.startClient({ server });
  execFileSync("prlimit", ["--pid", String(client.pid), "--fsize=16"]);
  await submitLogin(client);
  await client.untilTappable(`Tile_${CODE}`, { every: 0.5 });
  await tapTile(client, CODE);
  await client.step(5);
  assert.ok(
    client.log.some(({ text }) => text.includes("File too large")),
    "no write failed",
  );
  await client.close();

  await playAnEvening(await t.startClient({ server, dataDir: client.dataDir }));
});
