import { bundleRoute, enterLobby, publish } from "../../../tests/games/SL_ABC/fixture.mjs";
import { tapTile } from "../../../tests/support/lobby.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";
import { lobbyOf, near } from "../testing/lobby.mjs";

const status = async (client, slug) => (await client.texts(`Tile_${slug}/Download/Status`)).join();
const launchRequests = (server) => server.record.map(({ name }) => /slug\/(\w+)\/play/.exec(name)?.[1]).filter(Boolean);

test("a tap downloads, the next plays, and one after a new version updates; the lobby comes back alive", async (t) => {
  const client = await enterLobby(t);
  const { server } = client;
  const lift = server.fault(bundleRoute(), { delay: 3000 });
  assert.ok(await client.visible("Tile_SL_ABC/NotDownloaded"));
  await tapTile(client, "SL_ABC");
  // The tap answers at once, while its beam plays.
  near(await client.timeUntil(async () => (await status(client, "SL_ABC")) === "Downloading..."), 0);
  assert.ok(await client.visible("Tile_SL_ABC/BorderBeam"));
  await tapTile(client, "SL_BETA");
  await client.step(1.1);
  assert.equal(await status(client, "SL_BETA"), "Queued");
  await client.tap("OtherCategoryButton"); // Both games move to other tiles.
  assert.deepEqual([await status(client, "SL_ABC"), await status(client, "SL_BETA")], ["Downloading...", "Queued"]);
  assert.equal(await client.visible("Tile_SL_ABC/NotDownloaded"), false);
  await client.untilHidden("Download");
  assert.equal(await client.visible("NotDownloaded"), false);
  await client.step(3);
  assert.deepEqual(client.told(), []);
  lift();

  await tapTile(client, "SL_ABC");
  await client.untilPlaying();
  assert.equal(client.told()[0], `session ${server.url}/ playground`);
  assert.equal((await client.node("MainLobbyNew")).active, false);
  server.arrange("notification", { type: "level-up", level: 4 });
  await client.leave();
  assert.ok((await client.node("Tile_SL_ABC/Thumbnail")).sprite);
  assert.equal(await client.text("NotificationButton/Count"), "1");
  assert.equal(await client.text("FloatingBanner/Type"), "Level 4 Up!");
  await client.tap("FloatingBanner/Close");
  await client.untilVisible("Sparkle", { within: 1 });
  await client.untilVisible("GrandValue", { within: 2 });

  publish(server, { version: "2.0" });
  server.fault(bundleRoute("2.0"), { delay: 1000 });
  await tapTile(client, "SL_ABC");
  await client.untilVisible("Tile_SL_ABC/Download", { within: 1.5 });
  await client.untilHidden("Tile_SL_ABC/Download");
  assert.equal(server.received(bundleRoute("2.0")).length, 1);
  assert.ok(!(await client.scenes()).includes("SL_ABC"));
});

test("while a game runs the tiles let go of their pictures, which are back in the frame that shows the lobby", async (t) => {
  const client = await enterLobby(t);
  const { server } = client;
  const tiles = ["Tile_SL_ABC/Thumbnail", "Tile_SL_BETA/Thumbnail"];
  const pictures = async () => Promise.all(tiles.map(async (tile) => (await client.node(tile)).sprite));
  const shown = await pictures();
  assert.ok(shown.every(Boolean));
  const pictureRequests = () => server.record.filter(({ name }) => /thumbnail/.test(name)).length;
  const fetched = pictureRequests();
  assert.ok(fetched > 0);

  await tapTile(client, "SL_ABC");
  await client.untilVisible("Tile_SL_ABC/Download", { within: 2 });
  await client.untilHidden("Tile_SL_ABC/Download");
  await tapTile(client, "SL_ABC");
  await client.untilPlaying();
  assert.deepEqual(await pictures(), ["", ""]);

  await client.back();
  await client.tap("QuitPopup/Yes");
  // Frame by frame, from the first that shows the lobby again until it is uncovered.
  await client.until(async () => (await client.node("MainLobbyNew")).active, { every: 0 });
  for (let frame = 0; frame < 150; frame++) {
    assert.deepEqual(await pictures(), shown, `at frame ${frame}`);
    assert.equal(await client.visible("Tile_SL_ABC/Caption"), false);
    await client.frames(1);
  }
  assert.equal(pictureRequests(), fetched, "the disk serves them");
});

test("a tile that shows another game when its beam ends still acts on the one that was tapped", async (t) => {
  const client = await lobbyOf(t, [{}, { category: "Keno" }]);
  client.server.fault("GET /games/slug/:slug/play", { silence: true });
  await tapTile(client, "G1");
  await client.tap("KenoCategoryButton");
  await client.step(1.2);
  assert.deepEqual(launchRequests(client.server), ["G1"]);
  assert.equal(await client.visible("Tile_G2/Download"), false);
});

test("a picture that is missing or of an unsupported kind leaves a black tile with the name, as written", async (t) => {
  const server = await t.startServer();
  const client = await lobbyOf(
    t,
    [
      { name: "<b>Gone</b>", thumbnail: `${server.url}/cdn/gone.png` },
      { name: "", description: "Modern", thumbnail: `${server.url}/cdn/modern.AVIF?v=2` },
    ],
    { server },
  );
  assert.deepEqual([await client.text("Tile_G1"), await client.text("Tile_G2")], ["<b>Gone</b>", "Modern"]);
  assert.match((await client.node("Tile_G2/Thumbnail")).color, /^#000000/);
  assert.ok(!server.record.some(({ name }) => name.includes("modern")));
});

test("a download from the carousel stops it, and its next step comes 6 s after the end", async (t) => {
  const server = await t.startServer();
  publish(server, { code: "G1" });
  server.fault(bundleRoute("1.4.2", "G1"), { delay: 8000 });
  const client = await lobbyOf(t, [{ type: "SPECIAL" }], { server });
  await tapTile(client, "G1");
  await client.untilVisible("Download");
  const place = async () => (await client.node("SpecialZoneGame_0_G1")).position.y;
  const stoppedAt = await place();
  await client.timeUntil(async () => !(await client.visible("Download")));
  assert.equal(await place(), stoppedAt);
  near(await client.timeUntil(async () => (await place()) !== stoppedAt), 6, 0.1);
});
