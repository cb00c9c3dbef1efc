import { fromMenu, lineSlotPlayer, sentTexts } from "../../../kit/line_slot/player.mjs";

const coins = [1, 2, 3].flatMap((row) => [1, 2, 3, 4].map((column) => `Row${row}Column${column}_Button`));
const glows = [0, 1, 2, 3, 4].map((reel) => `Golden${reel}`);
/** The moments that picture a feature, each once a round: the reels lit, the dragons' board, the coins half played. */
const moments = {
  async golden(game) {
    const lit = await Promise.all(glows.map((glow) => game.visible(glow)));
    return lit.filter(Boolean).length >= 3 && !(await game.visible("WinPopup"));
  },
  board: (game) => game.visible("FreeSpinOpening"),
  async coins(game) {
    if (!(await game.visible("MiniBonus_Game"))) return false;
    return (await game.text("MiniBonus_Game/Chances")) === "3 Chances Left";
  },
};
const pictured = new Set();
/** The koi pond of a free-spin run, once its first spin has landed: pictured once, under a name of its own. */
let runSince;
let runPictured = false;
async function pictureRun(game) {
  const inPlay =
    (await game.visible("FreeSpinPanel")) &&
    !(await game.visible("FreeSpinOpening")) &&
    !(await game.visible("WinPopup"));
  if (!inPlay) return (runSince = undefined);
  runSince ??= game.time;
  if (runPictured || game.time - runSince < 2.5) return;
  runPictured = true;
  await game.shot("free-spins-in-play");
}

// Opening a panel closes the menu.
const panel = (item, popup) => fromMenu(item, popup, { closesMenu: true });

export default {
  ...lineSlotPlayer,
  panels: { paytable: panel("Paytable", "PaytablePopup"), settings: panel("Settings", "SettingsPopup") },
  /** A win's balance counts on for a second after the controls come back. */
  restsFor: 1,
  /** Pictures each feature at its moment; then picks the red dragon, or the next coin. */
  async assist(game) {
    const round = sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
    for (const [name, reached] of Object.entries(moments)) {
      const key = `${name}@${round}`;
      if (pictured.has(key) || !(await reached(game))) continue;
      pictured.add(key);
      // The coin just answered has turned by then.
      if (name === "coins") await game.step(1);
      await game.atHeight();
    }
    await pictureRun(game);
    if (await game.tappable("RedWild_Button")) return game.tap("RedWild_Button");
    if (!(await game.visible("MiniBonus_Game"))) return;
    for (const coin of coins) if (await game.tappable(coin)) return game.tap(coin);
  },
};
