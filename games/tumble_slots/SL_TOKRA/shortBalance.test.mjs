import { assert, launch, test } from "../../../tests/support/game.mjs";

const status = (game) => game.text("Status");
const balance = (game) => game.text("Bar/Balance/Value");
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");

test("a balance of just the stake pays for the spin, and shows nothing left", async (t) => {
  const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 0.2) });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.2);
  assert.equal(spins(game).length, 1, await status(game));
  assert.equal(await balance(game), "0.00");
  await game.rest();
  await game.tap("Spin");
  assert.equal(await status(game), "INSUFFICIENT BALANCE");
  assert.equal(spins(game).length, 1);
});

test("free spins won on the last stake of autoplay play out", async (t) => {
  const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 0.2) });
  game.server.force("free spins");
  await game.tapThrough("Auto", "AutoplayPanel/Start");
  await game.step(3);
  await game.rest();
  const free = spins(game).filter(({ payload }) => payload.isFreeSpin);
  assert.ok(free.length > 0, JSON.stringify(spins(game).map(({ payload }) => payload)) + (await status(game)));
});

test("a balance pushed below the stake refuses the spin; one that tops it up lets it go", async (t) => {
  const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 5) });
  game.server.syncBalance(0.05);
  await game.step(0.5);
  assert.equal(await balance(game), "0.05");
  await game.tap("Spin");
  assert.equal(await status(game), "INSUFFICIENT BALANCE");
  await game.step(0.5);
  assert.equal(spins(game).length, 0);
  assert.equal(await balance(game), "0.05");
  game.server.syncBalance(3);
  await game.step(0.5);
  assert.equal(await balance(game), "3.00");
  await game.play("loss");
  assert.equal(spins(game).length, 1);
  assert.equal(await balance(game), "2.80");
});
