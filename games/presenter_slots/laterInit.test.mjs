import { assert, launch, test } from "../../tests/support/game.mjs";

/** The rules' text of each card, read with the page open. */
async function rulesCards(game, cards) {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const texts = await Promise.all(cards.map(async (card) => (await game.node(`${card}/Pays`)).text));
  await game.tapThrough("RulesPanel/Back");
  return texts;
}

// A later init that leaves a symbol out, or sends it without pays, leaves none of the earlier init's pays on its card:
// one without pays has the game's own for it, where it has some, or none.
for (const { code, left, unpaid, kept, ownPays = "" } of [
  { code: "SL_JOZA", left: 3, unpaid: 4, kept: 5, ownPays: "5x    400\n4x    100\n3x    25\n2x    2" },
  { code: "SL_ZOWI", left: 3, unpaid: 4, kept: 5, ownPays: "5    30\n4    15\n3    8" },
  { code: "SL_SV", left: 1, unpaid: 4, kept: 0 },
]) {
  test(`${code}: a later init without a symbol's pays empties its card on the rules`, async (t) => {
    const game = await launch(t, code);
    const cards = [left, unpaid, kept].map((id) => `RuleSymbol${id}`);
    const before = await rulesCards(game, cards);
    assert.ok(
      before.every((text) => text !== ""),
      "the first init pays every card",
    );
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    const { paylines } = init.uiData;
    paylines.symbols = paylines.symbols.filter(({ id }) => id !== left);
    paylines.symbols.find(({ id }) => id === unpaid).payout = {};
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    assert.deepEqual(await rulesCards(game, cards), ["", ownPays, before[2]]);
  });
}
