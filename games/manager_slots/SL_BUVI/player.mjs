import { pictureFreeGameWins, slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

/** The clients whose magic dice have been pictured under fire, for the tour's contact sheet. */
const diceShot = new WeakSet();
/** For each client in a run of free spins: whether its start was pressed, since when a spin plays, and if pictured. */
const freeSpinRuns = new WeakMap();

/**
 * Pictures a run of free spins once, as it plays: three seconds into its first spin, when the dice roll over the
 * landed reels, rather than at the ticket that opens the run or the popup and the ticket that close it.
 */
async function pictureFreeSpins(game) {
  if (!(await game.visible("FreeSpinCounter"))) {
    freeSpinRuns.delete(game);
    return;
  }
  if (!freeSpinRuns.has(game)) freeSpinRuns.set(game, { started: false, since: undefined, pictured: false });
  const run = freeSpinRuns.get(game);
  if (run.pictured) return;
  if (await game.visible("SpinControls/Start")) {
    Object.assign(run, { started: true, since: undefined });
    return;
  }
  if (!run.started || (await game.visible("UniversalWinPopup"))) return;
  run.since ??= game.time;
  if (game.time - run.since < 3) return;
  run.pictured = true;
  await game.atHeight();
}

/** Free spins are pictured in play at their wins, their count above the reels, not at the big win that ends them. */
const freeSpins = pictureFreeGameWins(
  async (game) => (await game.visible("FreeSpinCounter")) && !(await game.visible("Take")),
  (game) => game.sounds.filter(({ clip }) => clip === "winLineIntro").length,
);

export default {
  ...slotManagerPlayer,
  quitWhenLost: "DisconnectPopup/Ok",
  prompts: ["SpinControls/Start", "Take"],
  // Free spins that wait for their start button have not ended their round.
  isAtRest: async (game) => (await game.member("UIManager", "IsAtRest")) && !(await game.visible("SpinControls/Start")),
  async assist(game) {
    await freeSpins(game);
    if (!diceShot.has(game) && (await game.visible("Lasers/Laser"))) {
      diceShot.add(game);
      await game.shot("magic dice and lasers");
    }
    await pictureFreeSpins(game);
  },
};
