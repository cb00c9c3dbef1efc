import { startAutoPlay } from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const notice = "INFORMATION Insufficient balance. Please add funds to continue. OKAY";

test("a balance of just the stake pays for the spin; then the next asks for funds and sends nothing", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 1) });
  await game.play("loss");
  assert.equal(game.server.requests.length, 1);
  assert.equal(await game.shownBalance(), 0);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup"), notice);
  await game.step(1);
  assert.equal(game.server.requests.length, 1);
  assert.equal(await game.shownBalance(), 0);
});

test("a balance short of the stake by less than a ten-millionth still pays for the spin; short by more, it does not", async (t) => {
  for (const [balance, pays] of [
    [0.99999995, true],
    [0.9999, false],
  ]) {
    const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 100) });
    // Sent as it stands: the stand-in's wallet keeps whole cents.
    game.server.session.send("balance:sync", { balance });
    await game.step(0.5);
    await game.tap("Spin");
    await game.step(0.5);
    assert.equal(game.server.requests.length, pays ? 1 : 0, `a balance of ${balance}`);
    assert.equal(await game.visible("ErrorPopup"), !pays, `a balance of ${balance}`);
  }
});

test("free games won on the last stake of autoplay play out; a sync then tops up the balance for the next spin", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 1) });
  game.server.force("free games");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
  const flags = game.server.requests.map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags, [false, true, true, true, true, true, true, true, true]);
  await game.checkBalance();
  game.server.syncBalance(0.5);
  await game.step(0.5);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  assert.equal(game.server.requests.length, 9);
  game.server.syncBalance(20);
  await game.step(0.5);
  await game.play("loss");
  assert.equal(game.server.requests.length, 10);
  assert.equal(await game.shownBalance(), 19);
});
