// What an init after the first leaves of an open symbol card in the classic slots.
import { pushInitAgain } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

/** Every pay of the init's symbol table twice over, and every bet too. */
const doubled = (init) => {
  for (const symbol of init.uiData.paylines.symbols) {
    if (Array.isArray(symbol.multiplier)) symbol.multiplier = symbol.multiplier.map((pay) => pay * 2);
    if (typeof symbol.payout === "number") symbol.payout *= 2;
  }
  init.gameData.bets = init.gameData.bets.map((bet) => bet * 2);
};

// The card of a paying symbol, open as the init comes, tells the init's pays at once, at the first bet, as a change
// of the bet and back tells them.
for (const { code, outcome, cell } of [
  { code: "SL_NOXA", outcome: "line win", cell: "Reel0/Strip/Cell6" },
  { code: "SL_DUKI", outcome: "two ways", cell: "Reels/Reel0/Strip/Row1" },
  { code: "SL_WUXA", outcome: "one line", cell: "Reels/Reel0/Strip/Cell1" },
  { code: "SL_YEBU", outcome: "one line", cell: "Reels/Reel0/Strip/Cell1" },
]) {
  test(`${code}: a later init's pays show at once on an open symbol card`, async (t) => {
    const game = await launch(t, code);
    await game.tap("BetPlus");
    await game.play(outcome);
    await game.tap(cell);
    const before = await game.text("SymbolInfoCard");
    assert.match(before, /\d/);
    await pushInitAgain(game, doubled);
    assert.ok(await game.visible("SymbolInfoCard"));
    const after = await game.text("SymbolInfoCard");
    assert.notEqual(after, before);
    await game.tapThrough("BetPlus", "BetMinus");
    assert.equal(await game.text("SymbolInfoCard"), after);
  });
}

// A later init that leaves a symbol or a feature's pay out puts the rules' own figure back on its card, not the
// earlier init's pays.
const leftOut = (init) => {
  init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ id }) => id !== 2);
};
for (const { code, card, kept, scene, edit = leftOut, what = "a symbol" } of [
  { code: "SL_KIRO", card: "ruleBlue2XText", kept: "ruleRed3XText", scene: "X3" },
  { code: "SL_TIKO", card: "ruleBlue2XText", kept: "ruleRed3XText", scene: "X3" },
  {
    code: "SL_TIKO",
    card: "ruleAny7Text",
    kept: "ruleRed3XText",
    scene: "X",
    edit: (init) => delete init.features.anyPayouts,
    what: "its any-pays",
  },
  { code: "SL_NOXA", card: "Symbol2", kept: "Symbol1", scene: "BET x -" },
  {
    code: "SL_NOXA",
    card: "AnyBars",
    kept: "Symbol1",
    scene: "BET x -",
    edit: (init) => delete init.features.anyBars,
    what: "a combination",
  },
]) {
  test(`${code}: a later init without ${what} shows the rules' own figure on its card`, async (t) => {
    const game = await launch(t, code);
    const rules = async () => {
      await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
      const texts = await Promise.all([card, kept].map(async (name) => (await game.node(`${name}/Pays`)).text));
      await game.tapThrough("RulesPanel/Back");
      return texts;
    };
    const before = await rules();
    assert.ok(
      before.every((text) => /\d/.test(text)),
      "the first init pays both cards",
    );
    await pushInitAgain(game, edit);
    await game.step(0.3);
    assert.deepEqual(await rules(), [scene, before[1]]);
  });
}
