import { startAutoPlay } from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const notice = "ErrorPopup/text=Insufficient balance. Please add funds to continue.";
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");
const open = (t, balance) => launch(t, "SL_YUXI", { before: (server) => (server.balance = balance) });

test("autoplay stops before the spin the balance cannot pay and says so; a balance of just the stake pays", async (t) => {
  const game = await open(t, 2.5);
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilVisible(notice, { within: 60 });
  assert.equal(spins(game).length, 2);
  assert.equal(await game.shownBalance(), 0.5);
  await game.tap("ErrorPopup/Ok");
  await game.step(1);
  assert.equal(await game.visible("AutoStop"), false);
  await game.tap("Spin");
  await game.untilVisible(notice);
  assert.equal(spins(game).length, 2);
  await game.tap("ErrorPopup/Ok");
  game.server.syncBalance(1);
  await game.step(0.5);
  await game.play("loss");
  assert.equal(spins(game).length, 3);
  assert.equal(await game.shownBalance(), 0);
});

test("free games won on the last stake of autoplay play out; autoplay then stops short, and a top-up lets a spin go", async (t) => {
  const game = await open(t, 1);
  game.server.force("free games");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilVisible("FreeGamesStart", { within: 60 });
  await game.step(0.8);
  await game.tap("FreeGamesStart/Start");
  await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
  await game.step(2.5);
  await game.tap("FreeGamesEnd/Collect");
  // Nothing won: the autoplay that goes on after them asks for funds in place of its next spin.
  await game.untilVisible(notice, { within: 20 });
  const flags = spins(game).map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags, [false, true, true, true, true, true, true, true, true]);
  assert.equal(await game.shownBalance(), 0);
  await game.tap("ErrorPopup/Ok");
  await game.step(1);
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(spins(game).length, 9);
  game.server.syncBalance(5);
  await game.step(0.5);
  await game.play("loss");
  assert.equal(spins(game).length, 10);
  assert.equal(await game.shownBalance(), 4);
});

test("autoplay asks for funds in place of its first round, and in place of the round after respins that left the purse short", async (t) => {
  const short = await open(t, 0.5);
  await short.hold("Spin", 3.05);
  await short.step(0.5);
  await short.tap("Auto10");
  await short.step(0.5);
  assert.deepEqual(
    [await short.visible(notice), spins(short).length, await short.visible("AutoStop")],
    [true, 0, false],
  );

  const game = await open(t, 100);
  game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = 0.5) });
  for (const outcome of ["cold respin", "loss"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilVisible("RespinCollect/Collect", { within: 200 });
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  const collected = spins(game).length;
  await game.untilVisible(notice, { within: 20 });
  await game.tap("ErrorPopup/Ok");
  await game.step(1);
  assert.deepEqual(
    [spins(game).length, await game.visible("AutoStop"), await game.shownBalance()],
    [collected, false, 0.5],
  );
});
