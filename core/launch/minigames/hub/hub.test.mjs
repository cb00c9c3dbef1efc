import { chooseMiniGame, openMiniGame, tapWhenReady, untilBackInLobby } from "../../../../tests/support/miniGames.mjs";
import { signIn, submitLogin, untilInLobby } from "../../../../tests/support/player.mjs";
import { assert, test } from "../../../../tests/support/scenario.mjs";

const STATUS = "GET /features/bonusSpin/:userId";
const clockOf = async (client, tier) =>
  (await Promise.all(["Hours", "Minutes", "Seconds"].map((part) => client.text(`${tier}/${part}/Value`)))).join(":");

test("tiers count down and become playable without asking again", async (t) => {
  const client = await signIn(t);
  client.server.arrange("bonus wait", "weekly", 150.5 * 3600_000);
  client.server.arrange("bonus wait", "hourly", 3000);
  await client.tap("BonusGameButton");
  await client.untilVisible("weekly/Locked");
  await client.step(0.4);
  assert.equal(await clockOf(client, "weekly"), "150:29:59");
  assert.equal(await clockOf(client, "daily"), "00:00:00");
  assert.equal(await client.tappable("hourly/PlayNow"), false);

  client.server.fault(STATUS, { silence: true });
  await client.untilTappable("hourly/PlayNow", { within: 4 });
  assert.equal(await client.visible("hourly/Locked"), false);
  assert.match(await clockOf(client, "weekly"), /^150:29:5[5-7]$/);
});

test("the hub opens on the preloaded status, and an unreadable date stays locked", async (t) => {
  const client = await signIn(t);
  client.server.fault(STATUS, {
    delay: 2000,
    edit: ({ data }) => (data.daily = { status: "wait", available_at: "?" }),
  });
  await client.tap("BonusGameButton");
  await client.untilTappable("daily/PlayNow", { within: 1 });
  await client.untilVisible("daily/Locked", { within: 3 });
  assert.equal(await client.tappable("daily/PlayNow"), false);
});

test("the chooser goes back to the hub, and closes to the lobby", async (t) => {
  const client = await signIn(t);
  await client.tap("BonusGameButton");
  await tapWhenReady(client, "daily/PlayNow");
  await client.untilTappable("FreeGameView/Back");
  await client.back();
  await tapWhenReady(client, "daily/PlayNow");
  await tapWhenReady(client, "FreeGameView/Close");
  await untilBackInLobby(client);
});

test("a cancelled launch leaves no scene, and the next takes its two seconds", async (t) => {
  const client = await signIn(t);
  const scenes = await client.scenes();
  await chooseMiniGame(client, "DiceRoll");
  await client.step(2.5);
  await client.back();
  await client.step(6);
  assert.deepEqual(await client.scenes(), scenes);

  await chooseMiniGame(client, "DiceRoll");
  const seconds = await client.timeUntil(async () => (await client.scenes()).includes("MiniGamesNew"), { every: 0.1 });
  assert.ok(seconds > 3.75 && seconds < 4.2, `${seconds} s`);
});

test("back leaves a game that was not played, even when the profile never comes", async (t) => {
  const client = await signIn(t);
  const scenes = await client.scenes();
  await openMiniGame(client, "TreasureBox");
  client.server.fault("GET /users/me", { silence: true });
  await client.back();
  await client.untilTappable("BonusGameButton", { within: 5.5, every: 0.25 });
  assert.deepEqual(await client.scenes(), scenes);
});

test("the next player to sign in waits for their own tiers, not the last one's", async (t) => {
  const client = await signIn(t);
  const { server } = client;
  server.arrange("bonus wait", "weekly", 150.5 * 3600_000);
  await client.tap("BonusGameButton");
  await client.untilVisible("weekly/Locked");
  await client.back();
  await client.step(1);
  await client.send("askToLogOut");
  await client.step(0.5);
  await client.tap("ConfirmationCanvas/Confirm");

  server.fault(STATUS, { silence: true });
  await submitLogin(client, { ...server.demo, username: "guest" });
  await untilInLobby(client);
  await client.untilTappable("BonusGameButton", { within: 3 });
  await client.tap("BonusGameButton");
  await client.step(1);
  assert.ok(await client.visible("BonusGameView/LoadingImg"));
  assert.equal(await client.text("weekly/Hours/Value"), "00");
});
