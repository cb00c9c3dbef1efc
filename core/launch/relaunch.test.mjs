// A launch that comes as the last game goes: its code is still on its way out of the process.
import { assert, chooseGame, prepare, test } from "../../tests/support/game.mjs";

test("a game launched in the frame in which the last one's scene goes starts, its own game or another", async (t) => {
  const game = await prepare(t, "SL_MIVA");
  for (const next of ["SL_MIVA", "SL_JOQE"]) {
    await chooseGame(game, "SL_MIVA");
    await game.enter();
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.until(async () => !(await game.isInGame()), { every: 0 });
    // Straight after the frame that took the scene away, before another has run.
    await chooseGame(game, next);
    await game.send("launch", { code: next, url: game.server.url, token: await game.server.launchToken(next) });
    await game.until(() => game.isInGame(), { within: 5 });
    await game.rest();
    await game.play();
    await game.checkBalance();
    await game.leave();
  }
});
