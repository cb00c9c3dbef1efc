import { signIn } from "../../tests/support/player.mjs";
import { assert, test } from "../../tests/support/scenario.mjs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

async function confirm(client) {
  await client.step(0.4);
  await client.tap("ConfirmationCanvas/Confirm");
}

test("a logout that the server ignores still ends on the login screen, in the player's theme", async (t) => {
  const client = await signIn(t);
  const { server } = client;
  await client.send("setTheme", { name: "Glassy" });
  server.fault("POST /auth/logout", { silence: true });
  await client.send("askToLogOut");
  await confirm(client);
  const start = client.time;
  const overlay = () => client.node("LoadingCanvas/Content");

  await client.until(async () => (await overlay()).active);
  near(client.time - start, 0.15 + 1.2);
  assert.equal(server.received("POST /auth/logout").length, 1);
  await client.step(0.4);
  assert.ok((await overlay()).position.x < 0);
  assert.ok((await client.node("MainLobbyNew/Content")).position.x > 0);
  await client.back();

  await client.until(async () => !(await overlay()).active);
  near(client.time - start, 1.35 + 2 + 1.5 + 0.6, 0.25);
  const refreshes = server.received("POST /auth/refresh-token").length;
  await client.step(3);
  assert.equal(server.received("POST /auth/refresh-token").length, refreshes);
  assert.ok(await client.tappable("LoginButton"));
  assert.equal((await client.node("LoginView/Backdrop")).sprite, "look/backdrop/Glassy");
});

test("back on the lobby asks to exit; confirming waits briefly for the server and ends the saved session", async (t) => {
  const client = await signIn(t);
  const { server, dataDir } = client;
  server.fault("POST /auth/logout", { silence: true });
  await client.back();
  await confirm(client);
  near(await client.timeUntil(() => client.hasQuit), 0.8);
  assert.equal(server.received("POST /auth/logout").length, 1);
  await client.close();

  const again = await t.startClient({ server, dataDir });
  await again.step(3);
  assert.equal(server.received("POST /auth/refresh-token").length, 0);
  assert.ok(await again.tappable("LoginButton"));
});

test("in portrait the lobby is turned, and its buttons and popups still work", async (t) => {
  const client = await signIn(t);
  await client.resize(1080, 2400);
  await client.step(0.3);
  const { rotation, size } = await client.node("MainLobbyNew/Content");
  assert.deepEqual({ rotation, size }, { rotation: -90, size: { x: 2400, y: 1080 } });
  await client.tap("SportbookButton");
  await client.step(0.4);
  await client.tap("SportbookView/Close");
  await client.untilHidden("SportbookView", { within: 0.4 });
  assert.equal(client.server.received("GET /features/comic-scripts").length, 1);
});
