// Whatever happens to the disk or the process while the client saves, its next start works.
import { execFileSync } from "node:child_process";
import { mkdirSync, watch } from "node:fs";
import { CODE, enterLobby } from "./games/SL_ABC/fixture.mjs";
import { tapTile } from "./support/lobby.mjs";
import { submitLogin } from "./support/player.mjs";
import { assert, test } from "./support/scenario.mjs";

const KILLS = Number(process.env.KILLS ?? 4);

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

test("a client that is killed while it writes starts again", async (t) => {
  const server = await startServer(t);
  for (let kill = 0; kill < KILLS; kill++) {
    const victim = await t.startClient({ server });
    await victim.step(0.1);
    // Each change that the kernel reports is a write under way; a different one is fatal each time.
    let changes = 1 + ((kill * 7) % 19);
    const folders = [victim.dataDir, `${victim.dataDir}/game_bundles`];
    mkdirSync(folders[1], { recursive: true });
    const watchers = folders.map((folder) =>
      watch(folder, { persistent: false }, () => --changes === 0 && victim.kill()),
    );
    await playAnEvening(victim).catch((error) => assert.ok(changes <= 0, error));
    for (const watcher of watchers) watcher.close();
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
