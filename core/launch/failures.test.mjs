import { mkdirSync, readdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { CODE, PLAY, VERSION_FILE } from "../../tests/games/SL_ABC/fixture.mjs";
import { bundleOf, bundleRoute, enterLobby, publish } from "../../tests/games/SL_ABC/fixture.mjs";
import { assert, test } from "../../tests/support/scenario.mjs";

test("whatever goes wrong in a launch is told, and ends in the lobby", async (t) => {
  const client = await enterLobby(t);
  const { server } = client;
  const noVersion = "Download Error Failed to verify game version. Please check your connection and try again.";
  const faults = [
    [PLAY, { refuse: "Closed for the night", status: 403 }, "Launch Failed Closed for the night"],
    [PLAY, { body: { success: true } }, "Launch Error Failed to extract game launch parameters."],
    [VERSION_FILE, { status: 503 }, noVersion],
    [VERSION_FILE, { body: { version: "1/../../other" } }, noVersion],
    [bundleRoute(), { status: 404 }, "Download Error Failed to download game assets: HTTP 404"],
    [
      bundleRoute(),
      { body: "" },
      "Download Error Downloaded game assets failed integrity verification. Please try again.",
    ],
    [bundleRoute(), { malformed: true }, "Download Error Game assets are corrupt or incomplete. Please try again."],
  ];
  for (const [route, effect, expected] of faults) {
    server.fault(route, { ...effect, times: 1 });
    await client.launch();
    assert.equal(await client.takeError(), expected);
  }
  assert.deepEqual(readdirSync(path.join(client.dataDir, "game_bundles")), ["lru_manifest.json"]);

  publish(server, { bytes: bundleOf("NoSuchScene") });
  await client.launch();
  assert.equal(await client.takeError(), "Scene Error Failed to find game scene.");
});

test("a failed download is told, and the queue goes on", async (t) => {
  const client = await enterLobby(t);
  client.server.fault(bundleRoute(), { malformed: true, delay: 2000 });
  await client.tap("Tile_SL_ABC");
  await client.step(1);
  await client.tap("Tile_SL_BETA");
  await client.untilShown("Beta is ready to play");
  const expected = "Download Error Failed to download Alpha: Downloaded bundle is corrupt or invalid.";
  assert.equal(await client.takeError(), expected);
  assert.deepEqual(
    [await client.visible("Tile_SL_ABC/NotDownloaded"), await client.visible("Tile_SL_BETA/NotDownloaded")],
    [true, false],
  );
});

test("the queue tells an empty bundle and a launch answer without a bundle address in its own words", async (t) => {
  const client = await enterLobby(t);
  for (const [route, effect, told] of [
    [bundleRoute(), { body: "" }, "Downloaded file failed integrity verification."],
    [PLAY, { body: { success: true } }, "Could not resolve game bundle URL"],
  ]) {
    client.server.fault(route, { ...effect, times: 1 });
    await client.tap("Tile_SL_ABC");
    assert.equal(await client.takeError(), `Download Error Failed to download Alpha: ${told}`);
    assert.ok(await client.visible("Tile_SL_ABC/NotDownloaded"));
  }
});

test("a download that stops sending is given up after half a minute, and the next try plays", async (t) => {
  const client = await enterLobby(t);
  const stalled = "The connection stalled. Please try again.";
  const noVersion = "Download Error Failed to verify game version. Please check your connection and try again.";
  const tapTile = () => client.tap(`Tile_${CODE}`);
  for (const [start, route, expected] of [
    [tapTile, bundleRoute(), `Download Error Failed to download Alpha: ${stalled}`],
    [() => client.launch(), bundleRoute(), `Download Error Failed to download game assets: ${stalled}`],
    [() => client.launch(), VERSION_FILE, noVersion],
  ]) {
    client.server.fault(route, { silence: true, times: 1 });
    await start();
    await client.step(29);
    assert.equal(await client.visible("ErrorPopup"), false, `${route} was given up early`);
    await client.untilTappable("ErrorPopup/Confirm", { within: 4 });
    assert.equal(await client.takeError(), expected);
    assert.ok(await client.visible(`Tile_${CODE}/NotDownloaded`));
  }
  await client.launch();
  await client.untilPlaying();
});

test("the back key aborts the download without a popup", async (t) => {
  const client = await enterLobby(t);
  client.server.fault(bundleRoute(), { silence: true });
  await client.launch();
  await client.until(() => client.server.received(bundleRoute()).length > 0);
  await client.back();
  assert.ok((await client.texts()).some((text) => /^cancelling$/i.test(text)));
  await client.untilInLobby();
  await client.step(1);
  assert.equal((await client.statistics()).requests, 0);
  assert.equal(await client.visible("ErrorPopup"), false);
});

test("a cancel at any moment leaves the lobby alone, and the next launch works", async (t) => {
  const client = await enterLobby(t);
  const scenes = await client.scenes();
  for (const moment of [0.05, 0.6, 1.2, 1.45, 1.7, 1.9, 2.05, 2.3, 2.6, 4.5]) {
    await client.launch();
    await client.step(moment);
    await client.back();
    await client.step(1.5);
    assert.ok(await client.tappable(`Tile_${CODE}`), `no lobby after a cancel at ${moment} s`);
    assert.deepEqual(await client.scenes(), scenes);
    assert.equal(client.server.world.host.sessions.size, 0);
  }
  await client.launch();
  await client.untilPlaying();
});

test("the late answer to a cancelled launch does not touch the next one", async (t) => {
  const client = await enterLobby(t);
  for (const effect of [{ delay: 2000 }, { delay: 2000, body: { success: true } }]) {
    client.server.fault(PLAY, { ...effect, times: 1 });
    await client.launch("SL_BETA");
    await client.step(0.5);
    await client.back();
    await client.step(0.5);
    await client.launch();
    await client.untilPlaying();
    await client.leave();
  }
  assert.equal(client.server.received(bundleRoute("1.4.2", "SL_BETA")).length, 0);
});

test("a sign-in elsewhere closes the game's session and leads to the sign-in screen", async (t) => {
  const client = await enterLobby(t);
  await client.launch();
  await client.untilPlaying();
  client.server.anotherDevice("features");
  await client.untilTappable("ErrorPopup/Confirm");
  assert.equal(client.told().at(-1), "closed");
  await client.tap("ErrorPopup/Confirm");
  await client.untilTappable("LoginButton");
  assert.ok(!(await client.scenes()).includes(CODE));
});

test("the queue downloads again what is cached but damaged", async (t) => {
  const client = await enterLobby(t);
  mkdirSync(path.join(client.dataDir, "game_bundles"), { recursive: true });
  writeFileSync(path.join(client.dataDir, "game_bundles/sl_abc.bundle"), "damaged");
  client.server.arrange("launch form", CODE, "direct");
  client.server.arrange("file", `games/${CODE}/game.bundle`, bundleOf(CODE));
  await client.member("GameDownloadManager", "EnqueueDownload", CODE, "Alpha");
  await client.untilShown("Alpha is ready to play");
  assert.equal(client.server.received(`GET /cdn/games/${CODE}/game.bundle`).length, 1);
});

test("a version check that goes unanswered leaves no error over the game that opens, and a launch that fails tells", async (t) => {
  const client = await enterLobby(t);
  const tapTile = () => client.tap(`Tile_${CODE}`);
  await tapTile();
  await client.untilShown("Alpha is ready to play");

  // The check's request times out, and the launch that follows it asks again and opens the game.
  const asked = client.server.received(PLAY).length;
  client.server.fault(PLAY, { silence: true, times: 1 });
  await tapTile();
  await client.until(() => client.visible("FixtureGame/Play"), { every: 0.1, within: 40 });
  await client.step(3);
  assert.equal(client.server.received(PLAY).length, asked + 2);
  const over = (await client.visible("ErrorPopup")) && (await client.text("ErrorPopup"));
  assert.equal(over, false, "an error stands over the game");
  await client.untilPlaying();
  await client.leave();

  // The launch's own request times out as well: that is told, and the lobby stays.
  client.server.fault(PLAY, { silence: true, times: 2 });
  await tapTile();
  const told = [await client.takeError()];
  await client.step(1);
  if (await client.visible("ErrorPopup")) told.push(await client.takeError());
  assert.deepEqual(told, ["Launch Failed Network error: Request timeout"]);
});
