import { pictureFeatures, pictureFreeGameWins, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

/** The back key opens the exit question over no other popup: those are answered first. A lost link leaves by its own. */
async function leave(game) {
  for (let tries = 0; tries < 6 && !(await game.tappable("QuitPopup/Yes")); tries++) {
    for (const way of ["DisconnectPopup/Ok", "ErrorPopup/Ok"]) {
      if (!(await game.tappable(way))) continue;
      await game.tap(way);
      await game.step(0.5);
    }
    if (!(await game.isInGame())) return;
    await game.back();
    await game.step(0.8);
  }
  await game.tap("QuitPopup/Yes");
}

/** The games whose round is pictured at the spin that started it, not at what follows. */
const picturedAtStart = new WeakSet();

/** Moons that pay are pictured as they light up, their pay in the win readout, before the free games they start. */
async function pictureScatterPay(game) {
  await game.step(0.5);
  const paid = async () => (await game.visible("Won/Win")) && Number(await game.text("Won/Win")) > 0;
  const over = () => game.tappable("UniversalWinPopup/Take");
  await game.until(async () => (await paid()) || (await over()) || (await game.tappable("Spin")), { every: 0.05 });
  if (!(await paid())) return;
  await game.atHeight();
  picturedAtStart.add(game);
}

const freeGames = pictureFreeGameWins(
  async (game) =>
    !picturedAtStart.has(game) && (await game.visible("FreeSpinCount")) && !(await game.visible("UniversalWinPopup")),
);
const gifts = pictureFeatures({ gifts: [async (game) => !picturedAtStart.has(game) && game.visible("Gift"), 0.4] });

export default {
  ...slotClientPlayer,
  prompts: ["UniversalWinPopup/Take"],
  async playRound(game, outcome) {
    picturedAtStart.delete(game);
    await game.tap("Spin");
    if (outcome === "scatter pay") await pictureScatterPay(game);
  },
  // Free games are pictured in play at their wins, their count above the reels, not at the popup that awards them,
  // and Santa's gifts in flight to the reels, not the shade before they are thrown.
  async assist(game) {
    await freeGames(game);
    await gifts(game);
  },
  leave,
  // The sound panel takes the menu's place: closed, it leaves the game.
  panels: {
    ...slotClientPlayer.panels,
    sound: { open: ["SettingsOpen", "SettingsPanel/Sound"], close: ["SoundPanel/Close"] },
  },
};
