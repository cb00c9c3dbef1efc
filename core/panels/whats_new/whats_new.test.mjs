import { CODE, enterLobby, publish } from "../../../tests/games/SL_ABC/fixture.mjs";
import { submitLogin, untilInLobby } from "../../../tests/support/player.mjs";
import { assert, inLobby, press, sentDuring, test } from "../shared/scenario.mjs";

const LIST = "GET /changelog";
const unread = (server) => server.arrange("unread changelog");

test("opening marks it read, and an entry shows its Markdown, picture and web links", async (t) => {
  const client = await inLobby(t, unread);
  const entry = (id, content) => ({ id, summary: content });
  const entries = [
    {
      ...entry("a", "1 <b> **2**"),
      content: "## Head\n- **bold** <i>",
      image_url: "https://elsewhere.example/x/bonus-games.png?size=2",
      published_at: "2025-01-05T10:00:00Z",
      version: "2.0",
    },
    { id: "b", content: `[${"wide ".repeat(200)}](https://example.com/more)` },
    { id: "c", content: `[${"wide ".repeat(200)}](mailto:a@example.com)` },
  ];
  const serve = (list) => client.server.fault(LIST, { body: { success: true, data: { entries: list } }, times: 1 });
  serve([entries[0]]);
  const sent = await sentDuring(client, () => press(client, "WhatsNewPrompt/ViewAll"));
  assert.deepEqual(sent, ["POST /changelog/mark-read", LIST, "GET /cdn/changelog/qx/dev/bonus-games.png"]);
  assert.equal(await client.text("Entry_1/Head"), "UPDATE Jan 5, 2025 · 2.0");
  assert.equal(await client.text("Entry_1/Body"), `1 <b> **2**\n${"—".repeat(20)}\nHead\n  • bold <i>`);
  assert.ok(await client.visible("Entry_1/Photo"));

  for (const linked of entries.slice(1)) {
    serve([linked]);
    await press(client, "AllTab");
    assert.ok(!(await client.visible("Entry_1/Photo")));
    const { box } = await client.node("Entry_1/Body");
    await client.tap({ x: box.x + 20, y: box.y + 60 });
  }
  assert.deepEqual(client.opened, ["https://example.com/more"]);
});

test("while a game runs an opened entry lets go of its photo, which is back when the lobby returns", async (t) => {
  const client = await inLobby(t, (server) => {
    unread(server);
    server.world.host.library.add(CODE, { init: ({ player }) => ({ player }), requests: {} });
    server.arrange("catalogue", [{ slug: CODE, name: "Alpha" }]);
    publish(server);
  });
  const entries = [{ id: "a", summary: "New", image_url: "https://cdn.example/x/bonus-games.png" }];
  client.server.fault(LIST, { body: { success: true, data: { entries } }, times: 1 });
  await press(client, "WhatsNewPrompt/ViewAll");
  await client.untilVisible("Entry_1/Photo");
  const photo = async () => (await client.node("Entry_1/Photo")).sprite;
  const shown = await photo();
  assert.ok(shown);
  await client.back();
  await client.step(1);
  await client.member("GameLauncherManager", "LaunchGameBySlug", CODE, "Alpha", "", "playground");
  await client.untilTappable("FixtureGame/Play", { every: 0.1 });
  assert.equal(await photo(), "");
  await client.back();
  await client.tap("QuitPopup/Yes");
  await client.untilTappable(`Tile_${CODE}`, { every: 0.1 });
  assert.equal(await photo(), shown);
});

test("an overtaken filter's answer is dropped, and a failure leaves the empty state", async (t) => {
  const client = await inLobby(t, unread);
  const { server } = client;
  await press(client, "WhatsNewPrompt/ViewAll");
  server.fault(LIST, { delay: 300, times: 1 });
  await client.tap("FixedTab");
  await press(client, "ImprovedTab");
  assert.deepEqual(await client.texts("WhatsNewView/Category"), ["IMPROVED"]);
  assert.deepEqual({ ...server.received(LIST).at(-1).query }, { limit: "30", category: "improved" });

  server.fault(LIST, { status: 500 });
  await press(client, "NewTab");
  await press(client, "ErrorPopup/Confirm");
  assert.ok(await client.visible("WhatsNewView/Empty"));
});

test("the unread count is asked for again after a failure, or a minute after an answer", async (t) => {
  const COUNT = "GET /changelog/unread-count";
  const client = await enterLobby(t);
  const { server } = client;
  server.fault(COUNT, { status: 500, times: 1 });
  await client.step(2.5);
  const asked = [server.received(COUNT).length];
  for (const seconds of [0.1, 0.1, 45]) {
    await client.launch();
    await client.untilPlaying();
    await client.step(seconds);
    await client.leave();
    asked.push(server.received(COUNT).length);
  }
  assert.deepEqual(asked, [1, 2, 2, 3]);
});

test("twelve unread entries show as 9+, and opening hides every badge before the server answers", async (t) => {
  const client = await inLobby(t, (server) => {
    server.fault("GET /changelog/unread-count", { edit: ({ data }) => (data.unreadCount = 12) });
    server.fault("POST /changelog/mark-read", { silence: true });
  });
  await press(client, "NotificationButton");
  assert.equal(await client.text("NotificationView/WhatsNewBadge"), "9+");
  await client.back();
  await client.step(0.5);
  await press(client, "ProfileButton");
  assert.equal(await client.text("ProfileView/WhatsNewBadge"), "9+");
  await press(client, "ProfileView/WhatsNew");
  assert.equal(client.server.received("POST /changelog/mark-read").length, 1);
  for (const view of ["ProfileView", "NotificationView"])
    assert.equal((await client.node(`${view}/WhatsNewBadge`)).active, false, view);
});

test("the next player to sign in is shown nothing of the last one's unread changelog", async (t) => {
  const COUNT = "GET /changelog/unread-count";
  const client = await inLobby(t, unread);
  const { server } = client;
  await client.untilVisible("WhatsNewPrompt", { within: 2 });
  await client.send("askToLogOut");
  await client.step(0.5);
  await client.tap("ConfirmationCanvas/Confirm");

  server.fault(COUNT, { delay: 4000, times: 1 });
  await submitLogin(client, { ...server.demo, username: "guest" });
  await untilInLobby(client);
  const asked = server.received(COUNT).length;
  await client.until(() => server.received(COUNT).length > asked, { within: 3, every: 0.25 });
  assert.equal(await client.visible("WhatsNewPrompt"), false);
  await press(client, "ProfileButton");
  assert.equal((await client.node("ProfileView/WhatsNewBadge")).active, false);
});
