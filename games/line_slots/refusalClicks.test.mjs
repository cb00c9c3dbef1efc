// A spin that the balance refuses opens the low-balance popup, which clicks, and stops auto spin. Where the stop of auto
// spin clicks on every call, on or off, it clicks once more, by hand as in auto spin; where it clicks only as auto spin
// that was on ends, once more in auto spin alone; elsewhere auto spin stops in silence.
import { assert, launch, test } from "../../tests/support/game.mjs";

/** The clicks of a refused spin by hand, and in auto spin. */
const GAMES = [
  ["SL_NAVO", 2, 2],
  ["SL_ZIPA", 2, 2],
  ["SL_HOTU", 2, 2],
  ["SL_ZIJO", 1, 1],
  ["SL_KANU", 1, 2],
  ["SL_NIRA", 2, 2],
  ["SL_XOJU", 2, 2],
  ["SL_DUWA", 2, 2],
  ["SL_QOJE", 2, 2],
  // Its low-balance popup, opened again, is heard closing first too.
  ["SL_MIVA", 3, 3],
  // Its low-balance popup opens in silence.
  ["SL_QUZA", 1, 1],
];

for (const [code, byHandClicks, inAutoClicks] of GAMES)
  test(`${code}: a spin that the balance refuses clicks ${byHandClicks} by hand and ${inAutoClicks} in auto spin`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const bet = Number(await game.text("TotalBet/Value"));
    const clicked = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
    game.server.syncBalance(bet / 2);
    await game.step(0.5);
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.5);
    const byHand = game.sounds.length;
    await game.tap("Spin");
    await game.step(1.5);
    assert.equal(clicked(byHand), byHandClicks, "by hand");

    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(bet * 1.5);
    await game.step(0.5);
    game.server.force("loss");
    await game.player.soak.startAutoPlay(game);
    await game.until(() => game.server.requests.length === 1, { within: 10 });
    const inAuto = game.sounds.length;
    await game.untilVisible("LowBalancePopup", { within: 30 });
    await game.step(1.5);
    assert.equal(clicked(inAuto), inAutoClicks, "in auto spin");
  });
