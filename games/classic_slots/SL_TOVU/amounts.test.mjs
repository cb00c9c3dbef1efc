import { spin } from "../../../kit/line_slot/player.mjs";
import { assert, farBalances, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";

test("amounts far from the tours' read with two decimals and the bets as they are, inside their plates", async (t) => {
  const game = await launch(t, "SL_TOVU", { before: (server) => (server.balance = 100) });
  const { server } = game;
  const fits = async (what) => assert.deepEqual(await game.overflows(), [], `${what} runs out of its box`);
  for (const [balance, text] of farBalances.twoDecimals) {
    server.syncBalance(balance);
    await game.frames(2);
    assert.equal(await game.text("Balance/Value"), text, `a balance of ${balance}`);
    await fits(`a balance of ${balance}`);
  }
  // The balances short of the bet asked for more.
  while (await game.visible("LowBalancePopup")) {
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.5);
  }

  const init = structuredClone(server.session.game.rules.init(server.session));
  init.gameData.bets = [0.01, 1000];
  server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  await game.tap("Bet");
  assert.deepEqual(await Promise.all([0, 1].map((index) => game.text(`Bet_Panel/BetButton${index}`))), [
    "0.01",
    "1000",
  ]);
  await fits("the bet panel");
  await game.tap("Bet_Panel/BetButton1");
  assert.equal(await game.text("TotalBet/Value"), "1000");
  await fits("a bet of 1000");
  await game.screenshot(t.shot("tovu-bet.png"));
  // The row stays open on a choice.
  await game.tap("Bet_Panel/BetButton0");
  assert.equal(await game.text("TotalBet/Value"), "0.01");

  server.syncBalance(100);
  await game.frames(2);
  for (const [win, text] of [
    [0.001, "0.00"],
    [0.5, "0.50"],
    [250000, "250000.00"],
  ]) {
    server.fault("SPIN", { edit: ({ payload }) => (payload.currentWinning = win), times: 1 });
    await spin(game, "single sevens");
    await game.rest({ within: 15 });
    assert.equal(await game.text("Win/Value"), text, `a win of ${win}`);
    await fits(`a win of ${win}`);
  }
  server.syncBalance(100000000);
  await game.frames(2);
  await game.screenshot(t.shot("tovu-wins.png"));
  await game.resize(...PORTRAIT);
  await game.step(1.6);
  assert.equal(await game.text("Win/Value"), "250000.00");
  await fits("in portrait, a win");
  await game.screenshot(t.shot("tovu-portrait.png"));
});
