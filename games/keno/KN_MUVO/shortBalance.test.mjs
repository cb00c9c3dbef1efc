import { pick } from "../../../kit/keno/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const chooseBet = (game, index) => game.tapThrough("Bet", `BetPopup/Choice[${index}]`).then(() => game.step(0.3));
const startAuto = (game, rounds) => game.tapThrough("AutoBet", `Rounds${rounds}`, "AutoBetPopup/Start");

async function dismiss(game, message) {
  await game.untilVisible("ErrorPopup/Message");
  assert.equal(await game.text("ErrorPopup/Message"), message);
  await game.tapThrough("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
}

test("each bet that the balance just pays is played; the next one up asks for funds and sends nothing", async (t) => {
  for (const [index, bet] of [
    [0, 0.2],
    [1, 0.5],
    [3, 2],
    [7, 20],
  ]) {
    const game = await launch(t, "KN_MUVO", { before: (server) => (server.balance = bet) });
    await pick(game, 1, 2, 3);
    await chooseBet(game, index);
    await game.play("no hit");
    assert.equal(game.server.requests.length, 1, `a bet of ${bet}`);
    assert.equal(await game.shownBalance(), 0);
    game.server.syncBalance(bet - 0.01);
    await game.step(0.5);
    await game.tap("Play");
    await dismiss(game, "Insufficient balance to place bet");
    assert.equal(game.server.requests.length, 1);
    assert.equal(await game.shownBalance(), bet - 0.01, "nothing is taken off");
  }
});

test("a win on the last stake pays for the next draw; auto-play stops before the draw it cannot pay", async (t) => {
  const game = await launch(t, "KN_MUVO", { before: (server) => (server.balance = 0.2) });
  await game.tapThrough("Menu", "SettingsTab", "MainMenu/Instant", "MainMenu/Close");
  await game.untilHidden("MainMenu");
  await pick(game, 1, 2, 3);
  await game.play("three hits");
  const won = await game.shownBalance();
  assert.ok(won >= 0.2, `${won}`);
  await game.play("no hit");
  assert.equal(game.server.requests.length, 2);
  game.server.syncBalance(0.5);
  for (let round = 0; round < 3; round++) game.server.force("no hit");
  await startAuto(game, 5);
  await dismiss(game, "Insufficient balance to place bet");
  assert.deepEqual([game.server.requests.length, await game.visible("Pause")], [4, false]);
  assert.equal(await game.shownBalance(), 0.1);
});
