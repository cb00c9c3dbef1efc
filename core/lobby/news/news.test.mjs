import { assert, ODD_WINDOWS, test } from "../../../tests/support/scenario.mjs";
import { lobbyOf, near } from "../testing/lobby.mjs";

const BANNER = "FloatingBanner/Panel";
const task = { type: "task-claimable", title: "<b>Spin</b> ten times", message: "Done!", taskId: "t1", xpReward: 50 };
const since = (server, mark) => server.record.slice(mark).filter(({ name }) => !name.includes("ping"));

/** Whether the banner's arrow stands just under the control, at its middle. */
async function pointsAt(client, control) {
  const [anchor, arrow] = [(await client.node(control)).box, (await client.node(`${BANNER}/Arrow`)).box];
  near(arrow.x + arrow.width / 2, anchor.x + anchor.width / 2, 1);
  near(arrow.y, anchor.y + anchor.height, 8);
}

test("a task's banner points at the level; claiming fetches the user and marks it read", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  await client.step(1);
  server.fault("claim-daily-task", { body: { success: true } });
  const { id } = server.arrange("notification", task);
  await client.step(0.3);
  assert.deepEqual(await client.texts(BANNER), ["1 Task Complete", task.title, "Done!", "+50 XP", "Claim"]);
  await pointsAt(client, "LevelUpButton");

  const mark = server.record.length;
  await client.tap(`${BANNER}/Claim`);
  await client.untilHidden(BANNER, { within: 1 });
  const sent = since(server, mark);
  assert.deepEqual(
    sent
      .map(({ name }) => name)
      .slice(0, 4)
      .sort(),
    ["GET /users/me", "claim-daily-task", "get-notification-counts", "mark-read"],
  );
  assert.deepEqual(sent[0].payload, { taskId: "t1" });
  assert.deepEqual(server.received("mark-read")[0].payload, { id });

  server.fault("claim-daily-task", { refuse: "Too late" });
  server.arrange("notification", task);
  await client.untilTappable(`${BANNER}/Claim`);
  await client.tap(`${BANNER}/Claim`);
  await client.untilHidden(BANNER, { within: 1 });
  assert.equal(server.received("mark-read").length, 1);
});

test("a banner keeps pointing at its control while the window changes shape", async (t) => {
  const client = await lobbyOf(t);
  await client.step(1);
  client.server.arrange("notification", { type: "level-up", level: 4 });
  await client.step(0.3);
  for (const shape of ["tablet", "wide phone"]) {
    await client.resize(...ODD_WINDOWS[shape]);
    await client.step(0.3);
    await pointsAt(client, "LevelUpButton");
  }
});

test("banners wait their turn of 10 s; stale, repeated and unknown notifications get none", async (t) => {
  const client = await lobbyOf(t);
  const timestamp = String(Math.round(client.server.clock.now()));
  const levelUp = { id: "a", type: "level-up", level: 7, timestamp };
  client.server.push("notifications", [
    { ...levelUp, id: "old", timestamp: String(timestamp - 40_000) },
    { ...levelUp, id: "history", isHistory: true },
    { id: "odd", type: "birthday", timestamp },
    levelUp,
    levelUp,
    { id: "b", type: "cashback-update", amount: 2.5, timestamp },
  ]);
  await client.step(0.2);
  assert.equal(await client.text(`${BANNER}/Type`), "Level 7 Up!");
  await client.step(9.5);
  near(await client.timeUntil(() => client.visible("text=+$2.5 Cashback")), 0.55, 0.1);
  const [panel, control] = [(await client.node(BANNER)).box, (await client.node("CashbackButton")).box];
  assert.ok(panel.x > 0 && panel.y + panel.height < control.y, "it stands above its control, on the screen");
  await client.tap(`${BANNER}/Close`);
  await client.step(0.5);
  assert.equal(await client.visible(BANNER), false);
});

test("a campaign reports its view and dismissal, and rests for 24 hours across a restart", async (t) => {
  const first = await lobbyOf(t);
  const { server, dataDir } = first;
  const announce = async (client) => {
    server.arrange("notification", { type: "scheduled-global", title: "Spring", campaignId: "spring" });
    await client.step(0.3);
    return client.visible(BANNER);
  };
  const impressions = () =>
    server.record.filter(({ name }) => name.includes("/schedule/")).map(({ body }) => body.action);
  assert.equal(await announce(first), true);
  await first.tap(`${BANNER}/Close`);
  await first.step(0.3);
  assert.deepEqual(impressions(), ["view", "dismiss"]);
  await first.close();

  const second = await t.startClient({ server, dataDir });
  await second.untilTappable("ProfileButton", { every: 0.5 });
  assert.equal(await announce(second), false);
  await second.close();

  server.clock.advance(24 * 3600_000);
  const third = await t.startClient({ server, dataDir });
  await third.untilVisible(BANNER, { every: 0.5 });
});

test("a broadcast's banner closes without marking it read; the what's-new prompt stays dismissed", async (t) => {
  const client = await lobbyOf(t);
  const { server, dataDir } = client;
  server.arrange("unread changelog", 2);
  server.arrange("broadcasts", [{ title: "" }]);
  await client.step(0.3);
  assert.equal(await client.text(`${BANNER}/Title`), "Announcement");
  await client.tap(`${BANNER}/Close`);
  await client.untilTappable("WhatsNewPrompt/Close", { within: 2 });
  await client.tap("WhatsNewPrompt/Close");
  assert.equal(server.received("mark-read").length, 0);
  await client.close();

  const again = await t.startClient({ server, dataDir });
  await again.until(() => server.received("GET /changelog/unread-count").length === 2, { every: 0.5 });
  await again.step(0.5);
  assert.equal(await again.visible("WhatsNewPrompt"), false);
  assert.equal(await again.visible(BANNER), false);
});

test("a tap on a broadcast's banner itself opens the broadcasts", async (t) => {
  const client = await lobbyOf(t);
  client.server.arrange("broadcasts", [{ title: "Double XP" }]);
  await client.step(0.3);
  await client.tap(`${BANNER}/Body`);
  await client.untilVisible("BroadcastView");
  await client.untilHidden(BANNER);
});

test("a claim answered after its banner timed out leaves the next banner up", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  await client.step(1);
  server.fault("claim-daily-task", { body: { success: true }, delay: 1000 });
  server.arrange("notification", task);
  await client.step(0.3);
  server.arrange("notification", { type: "level-up", level: 5 });
  await client.step(9.3);
  await client.tap(`${BANNER}/Claim`);
  await client.until(() => server.received("mark-read").length === 1, { within: 2 });
  await client.step(0.5);
  assert.equal(await client.text(`${BANNER}/Type`), "Level 5 Up!");
});

test("a second tap on close while the banner fades out reports nothing twice", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  await client.step(1);
  server.arrange("notification", { type: "scheduled-global", title: "Spring", campaignId: "spring" });
  server.arrange("notification", { type: "level-up", level: 3 });
  await client.step(0.3);
  await client.tap(`${BANNER}/Close`);
  await client.frames(2);
  await client.tap(`${BANNER}/Close`);
  await client.step(0.5);
  const impressions = server.record.filter(({ name }) => name.includes("/schedule/")).map(({ body }) => body.action);
  assert.deepEqual(impressions, ["view", "dismiss"]);
  assert.equal(server.received("mark-read").length, 1);
  assert.equal(await client.text(`${BANNER}/Type`), "Level 3 Up!");
});

test("a level reached in the lobby shows in the header as its banner points at it", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  await client.step(1);
  const level = async () => (await client.texts("TopBar")).at((await client.texts("TopBar")).indexOf("Lv") + 1);
  assert.equal(await level(), "3");
  server.arrange("xp", 5000);
  await client.untilVisible(BANNER, { within: 1 });
  assert.equal(await client.text("FloatingBanner/Type"), "Level 10 Up!");
  await client.step(0.5);
  assert.equal(await level(), "10");
  // The same notification again asks for nothing more.
  const mark = server.record.length;
  server.push("notifications", server.account.notifications);
  await client.step(0.5);
  assert.deepEqual(
    since(server, mark).filter(({ name }) => name === "GET /users/me"),
    [],
  );
});

test("a banner waits while a panel covers the lobby, and one that is up steps aside for it until it closes", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  await client.step(1);
  const shown = async () => (await client.visible(BANNER)) && (await client.texts(BANNER));
  await client.tap("NotificationButton");
  await client.untilVisible("NotificationView");
  server.arrange("notification", task);
  await client.step(1);
  assert.equal(await shown(), false, "the banner stands under the notifications");
  await client.tap("NotificationView/Close");
  await client.untilVisible(BANNER, { within: 1 });
  assert.deepEqual(await shown(), ["1 Task Complete", task.title, "Done!", "+50 XP", "Claim"]);

  // Up already, it makes way for a panel, and comes back with its full time once the lobby is in front again.
  await client.step(5);
  await client.tap("NotificationButton");
  await client.untilVisible("NotificationView");
  await client.step(0.3);
  assert.equal(await shown(), false, "the banner stays up under the notifications");
  await client.step(20);
  await client.tap("NotificationView/Close");
  await client.untilVisible(BANNER, { within: 1 });
  await client.step(8);
  assert.equal(await client.text(`${BANNER}/Title`), task.title);
  await client.step(2.5);
  assert.equal(await client.visible(BANNER), false);
});

test("a notification read in the notifications while its banner waited gets no banner once they close", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  await client.step(1);
  await client.tap("NotificationButton");
  await client.untilVisible("NotificationView");
  server.arrange("notification", task);
  server.arrange("notification", { type: "level-up", level: 5 });
  await client.tap("NotificationTab");
  await client.step(1);
  await client.tap("MarkAllRead");
  await client.step(0.5);
  await client.tap("NotificationView/Close");
  await client.untilHidden("NotificationView");
  await client.step(1);
  assert.equal(await client.visible(BANNER), false);
});
