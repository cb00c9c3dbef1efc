import { assert, launch, test } from "../../../tests/support/game.mjs";

/** With the bet of 1, so that a spin costs 30. */
async function open(t, balance) {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = balance) });
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  return game;
}

test("autoplay stops before the spin that the balance cannot pay, and says so", async (t) => {
  const game = await open(t, 45);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Spin", 0.8);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilVisible("ErrorPopup", { within: 60 });
  assert.equal(game.server.requests.length, 1);
  assert.match(await game.text("ErrorPopup"), /INSUFFICIENT BALANCE/);
  assert.equal(await game.shownBalance(), 15);
  await game.step(1);
  assert.equal(await game.visible("AutoStop"), false);
});

test("a win on the last stake pays for the next spin, and a sync below the stake refuses the one after", async (t) => {
  const game = await open(t, 30);
  game.server.force("lines with wilds");
  await game.tap("Spin");
  await game.rest();
  const after = await game.shownBalance();
  assert.ok(after >= 30, `${after}`);
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.length, 2);
  assert.equal(await game.visible("ErrorPopup"), false);
  game.server.syncBalance(29.99);
  await game.step(0.5);
  assert.equal(await game.shownBalance(), 29.99);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.equal(game.server.requests.length, 2);
  assert.equal(await game.shownBalance(), 29.99, "nothing is taken off");
});
