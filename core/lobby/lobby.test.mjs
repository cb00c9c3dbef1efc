import { assert, test } from "../../tests/support/scenario.mjs";
import { lobbyOf, near } from "./testing/lobby.mjs";

const DECORATIONS = ["BonusGameButton", "PowerHourButton", "SportbookButton"].map((name) => `${name}/Sparkle`);
const isActive = async (client, selector) => (await client.node(selector)).active;

/** Opens the exit dialog over the lobby and closes it, which starts ticker and ambient motion afresh. */
async function interrupt(client, meanwhile = () => {}) {
  await client.back();
  await client.step(0.5);
  await meanwhile();
  await client.back();
}

test("the badge and the jackpot follow the server; the ticker shows one step at a time", async (t) => {
  const client = await lobbyOf(t);
  const { server } = client;
  for (const [unread, shown] of [
    [150, "99+"],
    [99, "99"],
    [100, "99+"],
    [7, "7"],
    [0, ""],
  ]) {
    server.push("notification-counts", { unread, total: 200 });
    await client.frames(2);
    assert.equal((await client.texts("NotificationButton/Count")).join(), shown);
  }
  server.push("jackpot_pool_update", { grand: 1234567.5, major: 3, minor: 2, mini: 1 });
  await client.frames(2);
  assert.equal((await client.node("GrandValue")).text, "1,234,567.50");

  await interrupt(client);
  const steps = ["JackpotLogo", "GrandValue", "MajorValue", "MinorValue", "MiniValue", "JackpotLogo"];
  assert.ok(await isActive(client, steps[0]));
  for (let step = 1; step < steps.length; step++) {
    near(await client.timeUntil(() => isActive(client, steps[step])), 0.4 + 1 + 0.4);
    assert.equal(await isActive(client, steps[step - 1]), false);
  }
});

test("the header shows the player's name as it is, both balances together and a level of at least 1", async (t) => {
  const server = await t.startServer();
  const player = { username: "Zoë_山田", level: 0, balance: 1234.5, bonusBalance: 1000.25 };
  const edit = (user) => Object.assign(user, player, { levelInfo: { ...user.levelInfo, level: 0 } });
  server.fault("POST /auth/login", { edit: ({ data }) => edit(data.user) });
  server.fault("GET /users/me", { edit: ({ data }) => edit(data) });
  const client = await lobbyOf(t, [{}], { server });
  assert.deepEqual(await client.texts("MainLobbyNew/LevelUpButton"), ["Zoë_山田", "Lv", "1"]);
  assert.equal(await client.text("Wallet/Balance"), "2,234.75");
});

test("decorations start a second apart, and stand still with the ticker under a panel", async (t) => {
  const client = await lobbyOf(t, Array(20).fill({}));
  await client.step(0.5);
  assert.ok(await isActive(client, DECORATIONS[0]));
  await interrupt(client, async () => {
    const ticker = await client.tree("JackpotButton");
    await client.step(2);
    assert.deepEqual(await client.tree("JackpotButton"), ticker);
    assert.equal(await client.visible("Sparkle"), false);
  });
  for (const [index, wait] of [0.25, 1, 1].entries())
    near(await client.timeUntil(() => isActive(client, DECORATIONS[index])), wait);

  // The cards' sequence yields to a drag, and comes back once the strip rests.
  await client.untilVisible("Tile_G1/Shine", { within: 1 });
  await client.drag("Tile_G3", { x: -60, seconds: 0.4 });
  assert.equal(await client.visible("Games/Shine"), false);
  await client.untilVisible("Games/Shine", { within: 3 });
});

test("each button of the bars opens its panel", async (t) => {
  const client = await lobbyOf(t);
  const panels = ["Share", "Cashback", "Leaderboard", "PowerHour", "LevelUp", "Jackpot", "Broadcast", "Sportbook"];
  for (const panel of [...panels, "Profile", "Notification", "BonusGame"]) {
    await client.untilTappable(`MainLobbyNew/${panel}Button`, { within: 2 });
    await client.tap(`MainLobbyNew/${panel}Button`);
    await client.step(0.6);
    assert.ok(await client.visible(`${panel}View`), panel);
    await client.back();
    await client.untilHidden(`${panel}View`, { within: 2 });
  }
});
