// How long the card of a tapped symbol stays open by itself, game by game, from the grid the game starts on.
import { assert, launch, test } from "../tests/support/game.mjs";

const GAMES = [
  ["SL_RG", 1.5, "Reel0/Row1"],
  ["SL_ZUNO", 1.5, "Reel0/Row1"],
  ["SL_MIXO", 1.5, "Reel0/Row1"],
  ["SL_ZEKU", 1.5, "Reel0/Row1"],
  ["SL_LOFA", 1.5, "Reel0/Row1"],
  ["SL_DUKI", 1.5, "Reels/Reel0/Strip/Row1"],
  ["SL_WUXA", 1.5, "Reels/Reel0/Strip/Cell1"],
  ["SL_YUXI", 1.5, "Cell7"],
  ["SL_JOZA", 1.5, "Reel0/Row1"],
  ["SL_ZOWI", 1.5, "Reel0/Row1"],
  ["SL_SV", 1.5, "Reel0/Row1"],
  ["SL_JAVU", 1.5, "Reel0/Row1"],
  ["SL_FUVI", 1.5, "Reel0/Cell1"],
];

for (const [code, seconds, cell] of GAMES) {
  test(`${code}: a symbol's card closes by itself ${seconds} s after it opens`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.step(1);
    await game.tap(cell);
    assert.equal(await game.visible("SymbolInfoCard"), true);
    const open = await game.timeUntil(async () => !(await game.visible("SymbolInfoCard")), { every: 1 / 60 });
    assert.ok(Math.abs(open - seconds) < 0.04, `open ${open} s`);
  });
}
