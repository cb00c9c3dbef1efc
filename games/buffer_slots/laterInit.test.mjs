import { assert, launch, test } from "../../tests/support/game.mjs";

/** The rules' text of each card, read with the page open. */
async function rulesCards(game, cards) {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const texts = await Promise.all(cards.map(async (card) => (await game.node(`${card}/Pays`)).text));
  await game.tapThrough("RulesPanel/Back");
  return texts;
}

// A later init that leaves a symbol out, or sends it without pays, leaves none of the earlier init's pays on its card.
for (const code of ["SL_KOMZ", "SL_ZEKU", "SL_LOFA"]) {
  test(`${code}: a later init without a symbol's pays leaves no earlier pays on its card`, async (t) => {
    const game = await launch(t, code);
    const cards = ["RuleSymbol1", "RuleSymbol2", "RuleSymbol0"];
    const before = await rulesCards(game, cards);
    assert.ok(
      before.every((text) => text),
      "the first init pays every card",
    );
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    const { paylines } = init.uiData;
    paylines.symbols = paylines.symbols.filter(({ id }) => id !== 1);
    const unpaid = paylines.symbols.find(({ id }) => id === 2);
    for (const pays of ["payouts", "payout", "multiplier"]) delete unpaid[pays];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    assert.deepEqual(await rulesCards(game, cards), ["", "", before[2]]);
  });
}
