// The count of lines stands on the rules page alone, from the init's own lines, and nowhere around the reels.
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

for (const code of ["SL_JOZA", "SL_ZOWI", "SL_SV"]) {
  test(`${code}: the rules page alone tells the init's count of lines`, async (t) => {
    const game = await launch(t, code, {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 3)) });
      },
    });
    for (const size of [null, PORTRAIT]) {
      if (size) await game.resize(...size);
      await game.step(1);
      const where = size ? "portrait" : "landscape";
      assert.equal(await game.visible("Lines/Count"), false, `the top of ${where}`);
      assert.deepEqual(
        (await game.texts()).filter((text) => /^\d+ LINES$|^LINES$/.test(text)),
        [],
        where,
      );
    }
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal(await game.text("RulesPanel/LineCount/Count"), "3");
  });
}
