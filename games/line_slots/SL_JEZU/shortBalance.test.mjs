import { assert, launch, test } from "../../../tests/support/game.mjs";

const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;
const open = (t, balance) => launch(t, "SL_JEZU", { before: (server) => (server.balance = balance) });

test("the max bet over the balance is refused with the low-balance popup; the bet stepped back down plays", async (t) => {
  const game = await open(t, 1.2);
  await game.tap("MaxBet");
  await game.step(0.3);
  assert.equal(await game.text("TotalBet"), "TOTAL BET 10");
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  await game.step(0.5);
  assert.equal(spins(game), 0);
  assert.equal(await game.shownBalance(), 1.2);
  await game.tap("LowBalancePopup/Ok");
  for (let step = 0; step < 4; step++) await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet"), "TOTAL BET 0.5");
  // The refused press holds the spin button for a second.
  await game.untilTappable("Spin", { within: 1.1 });
  await game.play("loss");
  assert.deepEqual([spins(game), await game.shownBalance()], [1, 0.7]);
});

test("auto spin stops before the spin the balance cannot pay; free spins won on the last stake play out", async (t) => {
  const game = await open(t, 1);
  game.server.force("loss");
  game.server.force("free spins");
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 200, every: 0.2 });
  // The stand-in books a free spin as a round without a stake.
  const free = game.server.account.rounds.filter(({ bet }) => bet === 0).length;
  assert.ok(free >= 3, `${spins(game)} spins, ${free} free`);
  assert.equal((await game.shownBalance()) < 0.5, true);
  await game.tap("LowBalancePopup/Ok");
  await game.step(1);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(await game.tappable("Spin"), true);
});
