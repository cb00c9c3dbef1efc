import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

/** A round of free spins is pictured by its wild reel at work, not by the celebrations that end the run. */
const runStands = 150;

export default {
  ...lineSlotPlayer,
  /** The shows are pictured as they count: the big win, the trigger's title and the run's total. */
  async assist(game) {
    if (await game.visible("SpecialReel/Case")) {
      // Once: a free spin's win at its full size beside the logo and its count.
      if (!game.freeWinPictured && (await game.visible("SpinWin"))) {
        const grown = Object.values((await game.node("SpinWin")).scale)[0] >= 1.18;
        if (grown) {
          game.freeWinPictured = true;
          await game.shot("free spin's win");
        }
      }
      // A new run: the last one's picture has been taken.
      if (game.specialSince === undefined) Object.assign(game, { specialSince: game.time, runPictured: undefined });
      // The second free spin's reels, as they come to rest beside the wild reel.
      if (!game.runPictured && game.time - game.specialSince >= 4) {
        game.runPictured = game.time;
        return game.atHeight();
      }
    } else {
      game.specialSince = undefined;
      if (game.runPictured !== undefined && game.time - game.runPictured > runStands) game.runPictured = undefined;
    }
    if (game.runPictured !== undefined) return;
    for (const moment of ["BigWinSequence", "FreeSpinTrigger", "BonusWinSequence"])
      if (await game.visible(moment)) return game.atHeight();
  },
};
