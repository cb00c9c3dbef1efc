// The stand-ins' outcomes just under a tier stay under it as the client counts the total bet: at the opening bet, a
// round of one opens no win popup, though the outcome of the tier itself does.
import { assert, launch, test } from "../../tests/support/game.mjs";

/** Plays `outcome` from the Spin button until the game rests and a second more, and tells whether a popup showed. */
async function popupShown(game, outcome, popup) {
  game.server.force(outcome);
  await game.tap("Spin");
  let shown = false;
  let restedAt;
  for (const deadline = game.time + 60; game.time < deadline; await game.step(1 / 30)) {
    shown ||= await game.visible(popup);
    if (shown) return true;
    // A win popup may start in the frame after the controls come back, so the watch goes on a while after.
    if (await game.player.isAtRest(game)) restedAt ??= game.time;
    else restedAt = undefined;
    if (restedAt !== undefined && game.time - restedAt >= 1) return false;
    await game.assist();
  }
  assert.fail(`${outcome} did not come to rest`);
}

// Each game's outcome just under its lowest tier, that tier's outcome, and the popup that it opens; with `shows` off,
// a plain round of that tier opens none either.
for (const { code, under = "just under big win", tier = "big win", popup = "WinPopup", shows = true } of [
  { code: "SL_BIRQ" },
  { code: "SL_BUXA", under: "just under mega win", tier: "mega win" },
  { code: "SL_DUWA", under: "just under tier one", tier: "tier one", popup: "WinCelebration" },
  { code: "SL_FAXU" },
  { code: "SL_FIRO" },
  { code: "SL_GOKI" },
  { code: "SL_HOTU" },
  { code: "SL_JEZU", under: "just under five bets", tier: "five bets" },
  { code: "SL_JOVU" },
  { code: "SL_JOXU" },
  { code: "SL_KAPI" },
  { code: "SL_KOTI" },
  { code: "SL_MUFR" },
  { code: "SL_NIRA" },
  // Its wins show on the lines alone.
  { code: "SL_NUXO", shows: false },
  { code: "SL_OKRU" },
  // Without the jackpot, only a scatter's win opens a popup.
  { code: "SL_PAVU", shows: false },
  { code: "SL_PINWE" },
  { code: "SL_QOJE" },
  { code: "SL_QOXE" },
  { code: "SL_QOZU" },
  // A big win plays over the slot, and a tap anywhere ends it.
  { code: "SL_QULA", popup: "BigWin/SkipWin" },
  { code: "SL_TRUV" },
  { code: "SL_VUKO" },
  { code: "SL_VUQI" },
  { code: "SL_VUXO", popup: "BigWinPopup" },
  { code: "SL_WIXO" },
  { code: "SL_WUPE" },
  { code: "SL_XOJU" },
  { code: "SL_ZIJO" },
  { code: "SL_ZIPA" },
  { code: "SL_ZOKY" },
  { code: "SL_ZOXI" },
]) {
  test(`${code}: "${under}" opens no win popup at the opening bet, "${tier}" ${shows ? "one" : "none either"}`, async (t) => {
    const game = await launch(t, code);
    assert.equal(await popupShown(game, under, popup), false);
    assert.equal(await popupShown(game, tier, popup), shows);
  });
}
