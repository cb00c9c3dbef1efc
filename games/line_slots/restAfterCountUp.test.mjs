// A line slot rests only once its count-ups have landed, though its controls come back before: a figure read right
// after the rest is the last one that the count writes.
import { spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const figures = async (game) => [await game.text("Win/Value"), await game.text("Balance/Value")];

test("the count-up that a collected gamble starts a frame after the controls come back has landed at the rest", async (t) => {
  // The highest bet, so that the count's last frame moves the figures by more than their last digit.
  const game = await launch(t, "SL_WUPE", { before: (server) => (server.balance = 1000) });
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus", "BetPlus");
  for (let round = 0; round < 4; round++) {
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.until(async () => !(await game.visible("GambleGame/Table/Cards/Loading")), { within: 5 });
    await game.tap("GambleGame/Table/Cards/Player/Card1/Pick");
    await game.untilTappable("GambleGame/Table/GambleEnd/Collect", { within: 10 });
    // The controls are back with the tap; the collect's answer, a frame later, counts the win up again.
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.rest();
    const rested = await figures(game);
    await game.frames(1);
    assert.deepEqual(await figures(game), rested, `round ${round}: the figures still moved after the rest`);
    await game.checkBalance();
  }
});
