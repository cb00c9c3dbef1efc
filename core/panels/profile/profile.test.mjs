import { signIn, submitLogin, tapThrough, untilInLobby } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

test("the profile shows what the server says as it opens", async (t) => {
  const client = await signIn(t);
  const levelInfo = { level: 7, currentXp: 50, xpToNextLevel: 150 };
  const edit = ({ data }) =>
    Object.assign(data, { username: "<b>Ann", balance: 1234.5, bonusBalance: 0.25, levelInfo });
  client.server.fault("GET /users/me", { edit });
  client.server.fault("GET /changelog/unread-count", { edit: ({ data }) => (data.unreadCount = 12) });
  await client.step(61);
  await tapThrough(client, "ProfileButton");

  const names = [
    "Username",
    "CashBalance/Value",
    "BonusBalance/Value",
    "TotalBalance/Value",
    "LevelText",
    "WhatsNewBadge",
  ];
  const texts = [];
  for (const name of names) texts.push(await client.text(`ProfileView/${name}`));
  assert.deepEqual(texts, ["<b>Ann", "1,234.50", "0.25", "1,234.75", "7", "9+"]);
  assert.equal((await client.node("ProfileView/LevelBar/Fill")).fill, 0.25);
});

test("the avatar changes everywhere, and only on the server's answer", async (t) => {
  const client = await signIn(t);
  const route = "PATCH /users/:userId/avatar";
  await tapThrough(client, "ProfileButton", "EditAvatar");
  client.server.fault(route, { refuse: "Not today", times: 1 });
  await tapThrough(client, "AvatarItem_2");
  assert.ok(await client.visible("text=Not today"));
  assert.ok(await client.visible("AvatarItem_1/Tick"));
  await client.back();
  await client.step(0.4);

  client.server.fault(route, { delay: 1000 });
  await tapThrough(client, "AvatarItem_3", "AvatarItem_4");
  assert.ok(await client.visible("AvatarItem_1/Tick"));
  await client.untilVisible("AvatarItem_3/Tick");
  await tapThrough(client, "AvatarItem_3");
  const sent = client.server.received(`PATCH /users/${client.server.account.id}/avatar`);
  assert.deepEqual(
    sent.map(({ body }) => body),
    [{ avatarId: 2 }, { avatarId: 3 }],
  );

  const { sprite } = await client.node("AvatarItem_3/Avatar");
  for (const place of ["AvatarView/Player/Avatar", "ProfileView/Avatar", "ProfileButton/Avatar"]) {
    assert.equal((await client.node(place)).sprite, sprite, place);
  }

  // An answer that leaves out the player still moves the mark.
  client.server.fault(route, { body: { success: true, data: null }, times: 1 });
  await tapThrough(client, "AvatarItem_5");
  assert.deepEqual(
    [await client.visible("AvatarItem_3/Tick"), await client.visible("AvatarItem_5/Tick")],
    [false, true],
  );
  const { sprite: fifth } = await client.node("AvatarItem_5/Avatar");
  assert.equal((await client.node("AvatarView/Player/Avatar")).sprite, fifth);
});

test("the next player sees nothing of the last one's records or unsent words", async (t) => {
  const client = await signIn(t);
  client.server.arrange("long reports", 3);
  await tapThrough(client, "NotificationButton");
  await client.fill("MessageInput", "Private");
  await tapThrough(client, "NotificationView/Close", "ProfileButton", "ProfileView/Records");
  assert.ok(await client.visible("TextRow_Pooled_2"));
  await tapThrough(client, "RecordView/Close", "ProfileButton", "ProfileView/Logout", "Confirm");

  await submitLogin(client, { ...client.server.demo, username: "guest" });
  await untilInLobby(client);
  await tapThrough(client, "ProfileButton", "ProfileView/Records");
  assert.ok(await client.visible("RecordView/Empty"));
  await tapThrough(client, "RecordView/Close", "NotificationButton");
  assert.equal(await client.text("CharacterCount"), "0/500");
});
