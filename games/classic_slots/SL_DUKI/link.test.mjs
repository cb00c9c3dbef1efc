import { checkHandOffAndSpinLog, checkInitDuringSpin, renewedLinkLine } from "../../../kit/classic_slot/player.mjs";
import { awayByHost, checkLinkLog, handOffLine } from "../../../kit/line_slot/player.mjs";
import { quitByTheBackKey } from "../../../kit/slot_client/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const connects = ({ server }) => server.received("connect /playground");
const disconnected = "Game disconnected due to network error. Please relaunch the game.";

test("the same hand-off again keeps the link, another one makes it anew", async (t) => {
  const game = await launch(t, "SL_DUKI");
  const { server } = game;
  const handOff = { cookie: await server.launchToken("SL_DUKI"), socketURL: server.url, nameSpace: "playground" };
  for (let time = 0; time < 2; time++) {
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
  }
  assert.equal(connects(game).length, 2);
  assert.ok(game.log.some(({ text }) => text.includes("Matching auth token received, bypassing re-initialization.")));
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.text("Balance"), `BALANCE : ${server.balance.toFixed(2)}`);
});

test("unanswered pings show from the first, and the fifth ends the game", async (t) => {
  const game = await launch(t, "SL_DUKI");
  game.server.fault("game:ping", { silence: true });
  await game.timeUntil(() => game.visible("ReconnectPopup/text=1 / 5"));
  near(await game.timeUntil(() => game.visible("ReconnectPopup/text=2 / 5")), 2);
  await game.untilVisible(`DisconnectPopup/text=${disconnected}`, { within: 8 });
  assert.equal(await game.text("Ping"), "-- ms");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("an expired session has the disconnection popup, and leaving shows the loading popup at once", async (t) => {
  const game = await launch(t, "SL_DUKI");
  game.server.socketError("Session expired");
  await game.step(0.5);
  assert.equal(await game.text("DisconnectPopup/Message"), disconnected);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  await game.enter();
  await quitByTheBackKey(game);
  await game.untilLeft();
});

test("without an init in 20 s the game says so", async (t) => {
  const game = await launch(t, "SL_DUKI");
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  const message = "Initialization timed out. Please check your connection.";
  near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), 19.4, 0.3);
  assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a jackpot press asks for its tier at most once a second, also during a spin", async (t) => {
  const game = await launch(t, "SL_DUKI");
  game.server.force("loss");
  await game.tap("Spin");
  for (const wait of [0.5, 0.6, 0]) {
    await game.tap("Jackpots/major");
    await game.step(wait);
  }
  const opened = game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN");
  assert.deepEqual(opened, Array(2).fill({ type: "JACKPOT_OPEN", payload: { tier: "major" } }));
  await game.rest();
});

test("the link tells of a hand-off, its spins and its close in the game's words", async (t) => {
  const game = await launch(t, "SL_DUKI");
  await checkHandOffAndSpinLog(game, {
    handOff: ["[SocketIO] Auth received", handOffLine, renewedLinkLine],
    spin: "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
  });
  await checkLinkLog(game, {
    told: ["[SocketIO] Init received: {init}", "[SOCKET] Background timeout — closing connection"],
    away: awayByHost(game),
  });
});

test("an init during a spin keeps the round's stake and controls, and is taken once the round has ended", async (t) => {
  await checkInitDuringSpin(await launch(t, "SL_DUKI", { before: (server) => (server.balance = 100) }), {
    outcome: "loss",
  });
});

test("details: the reconnection count turns to 2 / 5 on the popup already open, which stands without opening again, its picture turning clockwise at 360° a second", async (t) => {
  const game = await launch(t, "SL_DUKI");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10, every: 0 });
  await game.step(0.5);
  const card = async () => (await game.node("ReconnectPopup")).scale.x;
  const opened = await card();
  const angle = async () => (await game.node("ReconnectPopup/Medallion/Icon")).rotation;
  const before = await angle();
  await game.step(0.25);
  near((((before - (await angle())) % 360) + 360) % 360, 90, 2);
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 3, every: 0 });
  const scales = [];
  for (let frame = 0; frame < 10; frame++) {
    scales.push(await card());
    await game.frames(1);
  }
  assert.deepEqual(
    scales,
    scales.map(() => opened),
  );
});

test("details: a link cut under the game shows the disconnection popup and is never made again by itself", async (t) => {
  const game = await launch(t, "SL_DUKI");
  const before = connects(game).length;
  game.server.drop();
  await game.untilVisible(`DisconnectPopup/text=${disconnected}`, { within: 5 });
  await game.step(20);
  assert.equal(connects(game).length, before);
  assert.equal(game.log.filter(({ text }) => text === "[SocketIO] Connected").length, 1);
});
