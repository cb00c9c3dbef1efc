import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { VERSION_FILE, bundleOf, bundleRoute, enterLobby, publish } from "../../tests/games/SL_ABC/fixture.mjs";
import { assert, test } from "../../tests/support/scenario.mjs";

const cacheFolder = (client) => path.join(client.dataDir, "game_bundles");
const stored = (client) => readdirSync(cacheFolder(client)).filter((name) => name.endsWith(".bundle"));

test("a game is downloaded, told its session and screen, and left by the back key", async (t) => {
  const client = await enterLobby(t, { size: [2340, 1080] });
  const { server } = client;
  await client.launch();
  const took = await client.timeUntil(() => client.tappable("FixtureGame/Play"), { every: 0.1 });
  assert.ok(took > 4.6 && took < 9, `the launch took ${took} s`);
  assert.equal(server.received(bundleRoute()).length, 1);
  assert.deepEqual(stored(client), ["sl_abc.v.1.4.2.bundle"]);
  assert.deepEqual(client.told(), [`session ${server.url}/ playground`, "device MB", "display 2340,1080"]);
  const { token } = server.received("connect /playground")[0].auth;
  assert.ok(!client.log.some(({ text }) => text.includes(token)), "the game token was logged");

  await client.resize(1080, 2340);
  assert.equal(client.told().at(-1), "display 1080,2340");
  await client.resize(2340, 1080);
  for (const open of [true, false]) {
    await client.back();
    await client.step(0.5);
    assert.equal(await client.visible("QuitPopup"), open);
  }

  const refreshes = server.received("GET /users/me").length;
  await client.leave();
  assert.equal(client.told().at(-1), "closed");
  assert.equal(server.world.host.sessions.size, 0);
  assert.ok(server.received("GET /users/me").length > refreshes);
  assert.ok(!(await client.scenes()).includes("SL_ABC"));
});

test("a game's code, and the kit's, leave the process with the game, and come back whole for its next launch", async (t) => {
  const client = await enterLobby(t);
  const mapped = () => {
    const maps = readFileSync(`/proc/${client.pid}/maps`, "utf8");
    return ["Platform.Games.SL_ABC.so", "/libkit.so"].filter((file) => maps.includes(file));
  };
  assert.deepEqual(mapped(), []);
  for (const visit of [1, 2]) {
    await client.launch();
    await client.untilPlaying();
    assert.deepEqual(mapped(), ["Platform.Games.SL_ABC.so", "/libkit.so"]);
    await client.leave();
    assert.deepEqual(mapped(), []);
    assert.equal(client.told().filter((line) => line.startsWith("session")).length, visit);
  }
});

test("the cached bundle runs without its version file, and gives way to an update or when damaged", async (t) => {
  const client = await enterLobby(t);
  const { server } = client;
  const play = async () => {
    await client.launch();
    await client.untilPlaying();
    await client.leave();
  };
  await play();
  publish(server, { version: "2.0" });
  server.fault(VERSION_FILE, { status: 503, times: 1 });
  await play();
  assert.deepEqual(stored(client), ["sl_abc.v.1.4.2.bundle"]);
  await play();
  assert.deepEqual(stored(client), ["sl_abc.v.2.0.bundle"]);
  writeFileSync(path.join(cacheFolder(client), "sl_abc.v.2.0.bundle"), "damaged");
  await play();
  assert.equal(server.received(bundleRoute()).length, 1);
  assert.equal(server.received(bundleRoute("2.0")).length, 2);
});

test("a game that never reports its entry costs ten seconds", async (t) => {
  const client = await enterLobby(t);
  publish(client.server, { bytes: bundleOf("SilentGame") });
  await client.launch();
  await client.until(() => client.told().length > 0);
  const waited = await client.timeUntil(() => client.told().includes("device MB"));
  assert.ok(Math.abs(waited - 10) < 0.2, `it waited ${waited} s`);
  await client.untilPlaying();
});

test("the queue downloads one after the other and launches nothing; the next tap plays", async (t) => {
  const client = await enterLobby(t);
  client.server.fault(bundleRoute(), { delay: 3000 });
  await client.tap("Tile_SL_ABC");
  await client.step(1);
  await client.tap("Tile_SL_BETA");
  await client.untilShown("Beta is added to downloading queue. It will download after Alpha.");
  // The notice stands under the header's jackpot, whose amount it would hide.
  const [notice, jackpot] = [(await client.node("NativeToasts/Toast")).box, (await client.node("JackpotButton")).box];
  assert.ok(jackpot.y + jackpot.height <= notice.y, "the notice hides the jackpot");
  assert.equal(client.server.received(bundleRoute("1.4.2", "SL_BETA")).length, 0);
  // More taps on either, downloading or waiting, change nothing.
  for (const tile of ["Tile_SL_ABC", "Tile_SL_BETA"]) {
    await client.tap(tile);
    await client.step(0.6);
  }
  await client.untilShown("Beta is ready to play");
  await client.step(3);
  assert.deepEqual(client.told(), []);

  await client.tap("Tile_SL_ABC");
  await client.untilPlaying();
  assert.equal(client.server.received(bundleRoute()).length, 1);
});

test("a launch waits for the queue's download of its game", async (t) => {
  const client = await enterLobby(t);
  client.server.fault(bundleRoute(), { delay: 4000 });
  await client.tap("Tile_SL_ABC");
  await client.step(0.5);
  await client.launch();
  await client.untilPlaying();
  assert.equal(client.server.received(bundleRoute()).length, 1);
});
