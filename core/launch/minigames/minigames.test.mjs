import { collect, openMiniGame, scratch, tapWhenReady, untilBackInLobby } from "../../../tests/support/miniGames.mjs";
import { signIn } from "../../../tests/support/player.mjs";
import { assert, FRAME, test } from "../../../tests/support/scenario.mjs";

const STATUS = "GET /features/bonusSpin/:userId";
const CLAIM = "POST /features/bonusSpin/:userId";
const claims = (client) => client.server.record.filter(({ name }) => name.startsWith("POST /features/bonusSpin"));
const logged = (client, text) => client.log.filter((line) => line.text.includes(text)).length;

/** With the daily prizes 10 to 60, and a claim that is answered with `answer`. */
async function open(t, type, answer = {}) {
  const client = await signIn(t);
  client.server.fault(STATUS, { edit: ({ data }) => (data.daily.coins = [10, 20, 30, 40, 50, 60]) });
  client.server.fault(CLAIM, { edit: ({ data }) => Object.assign(data, answer) });
  await openMiniGame(client, type);
  return client;
}

async function shownWin(client) {
  await client.untilTappable("CollectBtn");
  return client.text("CongratulationPopup/WinTxt");
}

test("the wheel stops on the amount won, and only Collect leads back", async (t) => {
  const client = await open(t, "SpinWheel", { reward: 30, winningIndex: 5 });
  assert.equal(await client.text("InnerWheel"), "10 15 20 25 30 35 40 45 50 55 60 35");
  await client.tap("Spin");
  const start = client.time;
  await client.step(1.5);
  await client.back();
  assert.equal(logged(client, "Back navigation blocked"), 1);
  assert.ok(await client.visible("InnerWheel_Blur0"));
  await client.untilHidden("InnerWheel_Blur0", { every: FRAME });
  const spun = client.time - start;
  assert.ok(spun > 4.55 && spun < 5.05, `${spun} s`);
  const { rotation } = await client.node("InnerWheel");
  assert.ok(Math.abs((((rotation % 360) + 360) % 360) - 4 * 30) <= 9.01, `stopped at ${rotation}`);
  const pause = await client.timeUntil(() => client.visible("CongratulationPopup/Dim"));
  assert.ok(Math.abs(pause - 0.8) < 0.06, `${pause} s`);
  assert.equal(await shownWin(client), "30");
  assert.deepEqual(
    claims(client).map(({ body }) => body),
    [{ type: "daily" }],
  );

  await client.back();
  await client.step(0.5);
  const button = await client.aim("CollectBtn");
  await client.tap(button);
  await client.tap(button);
  await untilBackInLobby(client);
  assert.equal(logged(client, "Returning from mini-game"), 1);
  const balance = client.server.balance.toLocaleString("en-US", { minimumFractionDigits: 2 });
  assert.ok((await client.text("MainLobbyNew")).includes(balance), `the lobby shows ${balance}`);
  await client.tap("BonusGameButton");
  await client.untilVisible("daily/Locked", { within: 1 });
});

test("the die shows the face of the amount, whatever index comes with it", async (t) => {
  const client = await open(t, "DiceRoll", { reward: 30, winningIndex: 5 });
  assert.equal(await client.text("RewardSlots"), "+10 +20 +30 +40 +50 +60");
  await client.tap("Roll");
  assert.equal(await shownWin(client), "30");
  assert.equal((await client.node("Table/Die")).sprite, "mini/dice/face/2");
  assert.ok(await client.visible("RewardSlot[2]/Highlight"));
  assert.equal((await client.nodes("RewardSlot/Highlight")).length, 1);
});

test("the die rolls without its prizes, and an index beyond its faces marks no slot", async (t) => {
  const client = await signIn(t);
  client.server.fault(CLAIM, { edit: ({ data }) => (data.winningIndex = 9) });
  client.server.fault(STATUS, { edit: ({ data }) => delete data.daily.coins });
  await openMiniGame(client, "DiceRoll");
  await client.tap("Roll");
  await shownWin(client);
  assert.equal((await client.node("Table/Die")).sprite, "mini/dice/face/5");
  assert.equal(await client.visible("RewardSlot/Highlight"), false);
});

test("a refused claim frees the chests, and the next opens one", async (t) => {
  const client = await open(t, "TreasureBox", { reward: 0, rewardValue: 25 });
  client.server.fault(CLAIM, { refuse: "Not yet.", times: 1 });
  await client.tap("Chest[0]");
  await client.untilVisible("text=Not yet.");
  await client.step(0.5);
  await client.back();
  await tapWhenReady(client, "Chest[2]");
  assert.equal(await shownWin(client), "25");
  assert.equal(await client.text("Chest[2]/Coin"), "$25");
  assert.equal((await client.nodes("Chest/Dark")).length, 3);
});

test("a card is scratched only after the answer, and reveals itself at 70 percent", async (t) => {
  const client = await open(t, "ScratchCard");
  client.server.fault(CLAIM, { delay: 3000, edit: ({ data }) => (data.reward = 1500) });
  await client.tap("Card[3]");
  await client.step(0.5);
  await scratch(client, [0, 1, 2, 3, 4]);
  await client.untilVisible("Card/WinTxt");
  await scratch(client, [0, 1, 2]);
  await client.step(2);
  assert.equal(logged(client, "Scratch completed"), 0);
  await scratch(client, [3]);
  assert.equal(await shownWin(client), "1,500");
  await collect(client);
});

test("after a failed claim the cards rest untappable, and back leads out", async (t) => {
  const client = await open(t, "ScratchCard");
  client.server.fault(CLAIM, { refuse: "Not yet." });
  const card = await client.aim("Card[0]");
  await client.tap(card);
  await client.step(1);
  await client.back();
  await client.step(1);
  await client.tap(card);
  assert.equal(claims(client).length, 1);
  await client.back();
  await untilBackInLobby(client);
});

test("a logout during a spin ends the visit", async (t) => {
  const client = await open(t, "SpinWheel");
  await client.tap("Spin");
  client.server.anotherDevice("features");
  await client.step(1);
  await client.tap("ErrorPopup/text=OK");
  await client.untilTappable("LoginButton", { every: 0.25 });
  await client.step(6);
  assert.ok(!(await client.scenes()).includes("MiniGamesNew"));
  assert.ok(await client.tappable("LoginButton"));
});
