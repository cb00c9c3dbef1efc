import { signIn, tapThrough } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

/** The list, holding only what `arrange` puts in it; the newest is row 1. The server's record starts empty. */
async function openList(t, arrange) {
  const client = await signIn(t);
  client.server.arrange("no notifications");
  client.server.push("active-broadcasts", []);
  const arranged = arrange(client.server);
  await tapThrough(client, "NotificationButton");
  assert.ok(await client.visible("SupportChat"));
  await tapThrough(client, "NotificationTab");
  client.server.record.length = 0;
  return [client, arranged];
}

const isUnread = (client, row) => client.visible(`NotificationRow_${row}/UnreadDot`);

/** The panel's own events: a fetch of the profile makes the link join and ask for the counts too. */
function sent(client) {
  const names = client.server.record.map(({ name }) => name);
  return names.filter((name, index) => !/^GET|ping$|^join$/.test(name) && names[index - 1] !== "join");
}

test("claim-all reports the accepted task and gives the refused one back", async (t) => {
  const [client] = await openList(t, (server) => [0, 1].map((task) => server.arrange("task completed", task)));
  const xp = async (row) => parseInt(await client.text(`NotificationRow_${row}/XpText`));
  assert.equal(await client.text("AllXpTxt"), `+${(await xp(1)) + (await xp(2))} XP`);

  client.server.fault("claim-daily-task", { refuse: "Not now", delay: 500, times: 1 });
  await tapThrough(client, "ClaimAll");
  assert.equal(await isUnread(client, 1), false);
  assert.deepEqual(sent(client), ["claim-daily-task", "claim-daily-task", "mark-read"]);

  await client.step(0.5);
  assert.deepEqual(sent(client).slice(3), ["get-notification-counts"]);
  assert.equal(client.server.received("mark-read")[0].payload.id, client.server.account.notifications[1].id);
  assert.deepEqual([await isUnread(client, 1), await isUnread(client, 2)], [true, false]);
  assert.equal(await client.text("AllXpTxt"), `+${await xp(1)} XP`);
});

test("a claim that is refused or cannot be sent can be made again", async (t) => {
  const [client] = await openList(t, (server) => server.arrange("task completed", 0));
  client.server.fault("claim-daily-task", { refuse: "Not now", times: 1 });
  await tapThrough(client, "NotificationRow_1/Claim");
  assert.ok(await client.tappable("NotificationRow_1/Claim"));

  client.server.fault("connect /features", { delay: 3000 });
  client.server.drop("features");
  await client.step(0.5);
  await client.back();
  await client.step(0.4);
  for (const button of ["NotificationRow_1/Claim", "ClaimAll"]) {
    await tapThrough(client, button);
    assert.ok(await isUnread(client, 1));
  }
  assert.equal(client.server.received("claim-daily-task").length, 1);

  await client.until(() => client.server.received("get-notification-counts").length > 0);
  await tapThrough(client, "ClaimAll");
  assert.equal(client.server.received("claim-daily-task").length, 2);
  assert.equal(await isUnread(client, 1), false);
});

test("an accepted claim reads its row for good", async (t) => {
  const [client] = await openList(t, (server) => server.arrange("task completed", 0));
  await tapThrough(client, "NotificationRow_1/Claim");
  await client.step(0.3);
  assert.deepEqual(sent(client), ["claim-daily-task", "mark-read", "get-notification-counts"]);
  assert.equal(await isUnread(client, 1), false);
  assert.equal(await client.tappable("NotificationRow_1/Claim"), false);
});

test("a read mark outlasts the server's stale list for three seconds", async (t) => {
  const [client, item] = await openList(t, (server) => server.arrange("notification", { title: "🎉", message: "Hi" }));
  assert.equal(await client.text("NotificationRow_1/Title"), "Notification");
  await tapThrough(client, "NotificationRow_1/Background");
  assert.deepEqual(sent(client), ["mark-read", "get-notification-counts"]);

  for (const [wait, unread] of [
    [2, false],
    [1, true],
  ]) {
    await client.step(wait);
    client.server.push("notifications", [{ ...item, is_read: false, isHistory: true }]);
    await client.frames(2);
    assert.equal(await isUnread(client, 1), unread);
  }
});

test("mark-all-read covers broadcasts, and dismisses campaigns", async (t) => {
  const campaign = { type: "scheduled-global", title: "Sale", metadata: { campaignId: "spring" } };
  const [client] = await openList(t, (server) => server.arrange("notification", campaign));
  client.server.push("active-broadcasts", [{ _id: "b1", title: "News", isUnread: true, updatedAt: 0 }]);
  await client.frames(2);
  assert.deepEqual(await client.texts("NotificationRow_1"), ["News"]);

  await tapThrough(client, "MarkAllRead");
  assert.equal(client.server.received("mark-read")[1].payload.id, "b1");
  assert.equal(client.server.received("mark-all-read").length, 1);
  const [dismissal] = client.server.received("POST /notifications/global/schedule/spring/impression");
  assert.deepEqual(dismissal.body, { action: "dismiss" });
  assert.equal(await client.visible("MarkAllRead"), false);
});

test("a row's age keeps up with the clock while the list stays open", async (t) => {
  const [client] = await openList(t, () => {});
  const updatedAt = client.server.clock.now() - 30_000;
  client.server.push("active-broadcasts", [{ _id: "b1", title: "News", isUnread: true, updatedAt }]);
  await client.frames(2);
  const age = () => client.text("NotificationRow_1/Time");
  assert.equal(await age(), "30s ago");
  await client.step(31);
  assert.equal(await age(), "1m ago");
  await client.suspend(3600);
  await client.frames(2);
  assert.equal(await age(), "1h ago");
});
