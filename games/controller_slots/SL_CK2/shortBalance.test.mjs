import { assert, launch, test } from "../../../tests/support/game.mjs";

const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;

test("auto spin stops before the spin the balance cannot pay, with the low-balance popup and the buttons back", async (t) => {
  const game = await launch(t, "SL_CK2", { before: (server) => (server.balance = 2.5) });
  await game.tapThrough("Menu", "Settings");
  for (let step = 0; step < 5; step++) await game.tap("AutoSpinPopup/Plus");
  await game.tapThrough("AutoSpinPopup/Close");
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.tap("Auto");
  await game.untilVisible("LowBalancePopup", { within: 60 });
  assert.deepEqual([spins(game), await game.shownBalance()], [2, 0.5]);
  await game.tap("LowBalancePopup/Ok");
  await game.untilTappable("Spin", { within: 3 });
  await game.step(2);
  assert.equal(spins(game), 2);
  game.server.syncBalance(1);
  await game.frames(3);
  await game.play("loss");
  assert.deepEqual([spins(game), await game.shownBalance()], [3, 0]);
});
