import { assert, launch, test } from "../../tests/support/game.mjs";

// Out of focus, SL_LOFA counts its time away on the game's clock, which a machine's sleep barely moves; the others count
// it on the real one, so a minute's sleep ends their link.
for (const [code, keepsLink] of [
  ["SL_LOFA", true],
  ["SL_KOMZ", false],
  ["SL_MIXO", false],
]) {
  test(`${code}: a minute's sleep out of focus ${keepsLink ? "keeps" : "ends"} the link`, async (t) => {
    const game = await launch(t, code);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.focus(false);
    await game.suspend(60);
    await game.focus(true);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(1);
    assert.equal(game.server.world.host.sessions.size > 0, keepsLink);
    assert.equal(await game.visible("DisconnectPopup"), !keepsLink);
  });
}
