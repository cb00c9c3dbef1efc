import { signIn, submitLogin } from "../../tests/support/player.mjs";
import { assert, test } from "../../tests/support/scenario.mjs";
import { near, slugsInView } from "./testing/lobby.mjs";
import { arrangeGames, everySection } from "./testing/sampleGames.mjs";

const CATALOGUE = "GET /games/platform-games";

/** Signs in, and stops in the frame in which the catalogue is asked for. */
async function untilCatalogueRequest(t, server) {
  const client = await t.startClient({ server });
  await submitLogin(client);
  await client.timeUntil(() => server.received(CATALOGUE).length > 0);
  return client;
}

test("the bar only grows and takes 4.5 s; the lobby slides in; the changelog is asked for 1.8 s later", async (t) => {
  const server = await t.startServer();
  await arrangeGames(server, everySection(24));
  const client = await untilCatalogueRequest(t, server);

  let shown = 0;
  let ready;
  const filling = await client.timeUntil(async () => {
    const percent = (await client.node("BarGroup/Fill")).fill * 100;
    assert.ok(percent >= shown, `the bar went back from ${shown} to ${percent}`);
    shown = percent;
    if (percent >= 98.5) ready ??= client.time;
    return percent >= 100;
  });
  near(filling, 4.53);
  // The last per cents follow the clock: "READY!" comes near the end, not a few frames after 95.
  assert.ok(
    client.time - ready < 1.2,
    `"READY!" was held for ${(client.time - ready).toFixed(2)} s before the full bar`,
  );

  const place = async () => (await client.node("MainLobbyNew/Content")).box.x;
  near(await client.timeUntil(async () => (await place()) > 1), 0.25 + 0.7 + 0.4, 0.12);
  assert.ok((await place()) > 1400, "it starts at the right");
  const sliding = await client.timeUntil(async () => (await place()) === 0);
  near(sliding, 1.3);
  near(sliding + (await client.timeUntil(() => server.received("GET /changelog/unread-count").length > 0)), 1.8);
  assert.equal(await client.visible("LoadingCanvas"), false);
  assert.equal(await client.text("TopBar/Username"), "demo");
});

test("thumbnails that never answer hold the lobby back for 25 s; their tiles show the games' names", async (t) => {
  const server = await t.startServer();
  await arrangeGames(server, Array(30).fill({}));
  server.fault("GET /cdn/samples/*", { silence: true });
  const client = await untilCatalogueRequest(t, server);
  await client.step(25);
  assert.equal(await client.visible("TopBar"), false);
  await client.untilVisible("TopBar", { within: 2 });
  await client.step(1.3);
  assert.equal(await client.text("Tile_G1"), "Chilli Fiesta 1");
});

test("a catalogue that fails leaves the header and a popup, and is not asked for again", async (t) => {
  const server = await t.startServer();
  server.fault(CATALOGUE, { status: 500, refuse: "boom" });
  const client = await signIn(t, { server });
  await client.step(3);
  assert.ok(await client.visible("ErrorPopup/text=Error"));
  assert.ok(await client.visible("ErrorPopup/text=Failed to load games (500): boom"));
  await client.tap("ErrorPopup/text=OK");
  await client.untilTappable("ProfileButton", { within: 2 });
  assert.equal(server.received(CATALOGUE).length, 1);
});

test("an empty catalogue shows the lobby without a popup", async (t) => {
  const server = await t.startServer();
  server.arrange("catalogue", []);
  const client = await signIn(t, { server });
  await client.step(1);
  await client.tap("SlotsCategoryButton");
  assert.equal(await client.visible("ErrorPopup"), false);
  assert.ok(await client.visible("NoGames"));
  assert.deepEqual(await slugsInView(client), []);
});

test("without a signed-in player the lobby leaves for the login screen", async (t) => {
  const client = await t.startClient({ args: ["--scene", "LobbyScene"] });
  await client.untilTappable("LoginButton", { within: 3 });
  assert.equal(client.server.received(CATALOGUE).length, 0);
});
