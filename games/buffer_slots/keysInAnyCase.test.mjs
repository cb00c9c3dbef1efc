// A server whose keys differ from the names the game reads only in letter case: a slot that reads its messages in any
// case plays its rounds as ever, with the server's win and balance.
import { test } from "../../tests/support/game.mjs";
import { checkRecasedRound, launchRecased } from "../../tests/support/recase.mjs";

// Its results are told apart by their text holding "id":"ResultData" as written; every other key may come in any case.
test("SL_KOMZ: an init and results whose keys come in another letter case play as the server says", async (t) => {
  const { game, answers } = await launchRecased(t, "SL_KOMZ", { keeping: ["id"] });
  game.server.force("ways");
  await game.tap("Spin");
  await game.untilVisible("WinAnimations", { within: 20 });
  await game.rest();
  await checkRecasedRound(game, answers, answers[0].payload.winAmount, "Won/Win");
});
