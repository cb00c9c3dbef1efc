// Where the count of lines stands: on the rules page of the games that tell it, from the init's own lines, and nowhere
// on the screen around the reels of any.
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

for (const [code, onRules] of [
  ["SL_QERN", true],
  ["SL_FUVI", true],
  ["SL_BUVI", true],
  ["SL_KOJY", true],
  ["SL_WERN", false],
  ["SL_ZEXA", false],
  ["SL_QEJU", false],
  ["SL_DAKU", false],
]) {
  test(`${code}: ${onRules ? "the rules page alone tells the init's count of lines" : "no count of lines shows"}`, async (t) => {
    const game = await launch(t, code, {
      before: (server) => {
        server.balance = 100;
        if (onRules)
          server.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 3)) });
      },
    });
    const counts = async () =>
      (await game.texts()).filter((text) => /^\d+ LINES$|^LINES$/.test(text) || text === "Lines played on every spin");
    for (const size of [null, PORTRAIT]) {
      if (size) await game.resize(...size);
      await game.step(1);
      assert.equal(await game.visible("Lines/Count"), false, `the top of ${size ? "portrait" : "landscape"}`);
      assert.deepEqual(await counts(), [], `around the reels in ${size ? "portrait" : "landscape"}`);
    }
    if (!onRules) return;
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    // Under a tall list of pays the row stands below the page's foot until the player scrolls down to it.
    for (let notch = 0; notch < 40 && !(await game.visible("RulesPanel/LineCount/Count")); notch++) {
      await game.wheel("RulesPanel/Scroll", -1);
      await game.step(0.1);
    }
    assert.equal(await game.text("RulesPanel/LineCount/Count"), "3");
    assert.equal(await game.text("RulesPanel/LineCount/Caption"), "Lines played on every spin");
  });
}
