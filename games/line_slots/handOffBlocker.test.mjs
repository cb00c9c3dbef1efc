// A later hand-off while the game is in play: where the session shows its input blocker as it links anew, the game is
// held until the new init; elsewhere the blocker stands only from the start until the game is entered, and the game
// stays at hand. Either way the next round plays on the new link.
import { assert, launch, test } from "../../tests/support/game.mjs";

const GAMES = [
  { code: "SL_XOJU", blocks: true },
  { code: "SL_ROMIX", blocks: true },
  { code: "SL_DUWA", blocks: false },
  { code: "SL_BUXA", blocks: false },
  { code: "SL_DOXU", blocks: false },
  { code: "SL_ZOKY", blocks: false },
  { code: "SL_VUKO", blocks: false },
  { code: "SL_ZUQI", blocks: false },
  { code: "SL_ZOKE", blocks: false },
];

for (const { code, blocks } of GAMES) {
  test(`${code}: a later hand-off ${blocks ? "holds the game until its init" : "leaves the game at hand"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await game.step(3);
    await game.handOffAgain();
    await game.frames(1);
    assert.equal(await game.tappable("Spin"), !blocks, "while the link opens");
    await game.step(2);
    assert.equal(await game.tappable("Spin"), true, "once linked");
    await game.play("loss");
    await game.checkBalance();
  });
}
