// The rules and the guide of the slot client's games, left scrolled, open again at their top, or where they were left,
// as each game has them.
import { launch, test } from "../tests/support/game.mjs";
import { checkRulesOpenedAgain } from "../kit/slot_client/player.mjs";

const AT_TOP = { SL_KOMZ: false, SL_LOFA: false, SL_MIXO: false, SL_RG: false, SL_ZEKU: false };

for (const [code, atTop] of Object.entries(AT_TOP)) {
  test(`${code}: the rules and the guide open again ${atTop ? "at their top" : "where they were left"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkRulesOpenedAgain(game, { atTop, pages: ["Rules", "Guide"] });
  });
}
