import { startAutoPlay } from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const notice = "ErrorPopup/text=Insufficient balance. Please add funds to continue.";
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");

test("free games won on the last stake of autoplay play out; a sync a cent short refuses the spin, and a top-up plays", async (t) => {
  const game = await launch(t, "SL_JOZA", { before: (server) => (server.balance = 20) });
  game.server.force("free spins");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => {
      payload.winAmount = payload.totalWin = payload.totalWin - payload.scatter.winInCredits;
      payload.scatter.winInCredits = 0;
    },
  });
  for (let round = 0; round < 30; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilTappable("FreeGamesEnd/Take", { within: 200 });
  await game.tap("FreeGamesEnd/Take");
  await game.rest();
  const flags = spins(game).map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags, [false, ...Array(10).fill(true)]);
  await game.checkBalance();
  game.server.syncBalance(19.99);
  await game.step(0.5);
  await game.tap("Spin");
  await game.untilVisible(notice);
  assert.deepEqual([spins(game).length, await game.shownBalance()], [11, 19.99]);
  await game.tap("ErrorPopup/Ok");
  game.server.syncBalance(20);
  await game.step(0.5);
  await game.play("loss");
  assert.deepEqual([spins(game).length, await game.shownBalance()], [12, 0]);
});
