// A later init pushed by the server rewrites the pays of the symbols that it lists with multipliers; one that it
// leaves out, or lists without any, keeps on the rules page the pays that it showed before.
import { assert, launch, test } from "../../tests/support/game.mjs";

// The pays that the multipliers [0, 0, 7] write in each game; of SL_QEJU's rules the test asks only that they keep theirs.
for (const [code, sevenForFive] of [
  ["SL_QERN", "7"],
  ["SL_FUVI", "5  7"],
  ["SL_BUVI", "3 * 7"],
  ["SL_KOJY", "3 7"],
  ["SL_QEJU", null],
]) {
  test(`${code}: a later init that leaves a symbol out, or gives it no pays, leaves its pays on the rules page as they read`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const ids = sevenForFive === null ? [0, 1] : [0, 1, 2];
    const pays = () => Promise.all(ids.map((id) => game.text(`RulesPanel/Pays${id}/Pays`)));
    const openRules = async () => {
      await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
      await game.step(0.5);
    };
    await openRules();
    const before = await pays();
    assert.ok(
      before.every((text) => text !== ""),
      before.join(" | "),
    );
    await game.tap("RulesPanel/Back");
    const later = structuredClone(game.server.session.game.rules.init(game.server.session));
    const symbols = later.uiData.paylines.symbols;
    symbols.find(({ id }) => id === 1).multiplier = [];
    if (sevenForFive !== null) symbols.find(({ id }) => id === 2).multiplier = [0, 0, 7];
    later.uiData.paylines.symbols = symbols.filter(({ id }) => id !== 0);
    game.server.push("game:init", JSON.stringify(later));
    await game.step(0.5);
    await openRules();
    assert.deepEqual(await pays(), sevenForFive === null ? before : [before[0], before[1], sevenForFive]);
  });
}
