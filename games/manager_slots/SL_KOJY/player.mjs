import { pictureEach, pictureFreeGameWins, slotManagerPlayer } from "../../../kit/slot_manager/player.mjs";

/** For each client, when its first ring began to turn, and then whether that has been pictured. */
const dialShots = new WeakMap();

const heard = (clip) => (game) => game.sounds.filter((sound) => sound.clip === clip).length;
const noPopup = async (game) => !(await game.visible("Take")) && !(await game.visible("UniversalPopup"));

/**
 * The dial is pictured as each ring stops on its prize, and free spins at their wins with their count above the reels,
 * not at the popups that add them up.
 */
const dial = pictureEach(
  heard("WheelArrowStop"),
  async (game) => (await game.visible("BonusWheel")) && noPopup(game),
  0.5,
);
const freeSpins = pictureFreeGameWins(
  async (game) => (await game.visible("FreeSpinCounter")) && noPopup(game),
  heard("winLineIntro"),
);

export default {
  ...slotManagerPlayer,
  quitWhenLost: "DisconnectPopup/Ok",
  prompts: ["SpinControls/Start"],
  // Free spins and the dial that wait for their start button have not ended their round, nor have free spins while
  // their film still covers the change back.
  isAtRest: async (game) =>
    (await game.member("UIManager", "IsAtRest")) &&
    !(await game.visible("SpinControls/Start")) &&
    !(await game.visible("TransitionBackFilm")),
  async assist(game) {
    // A ring turns for 4 s with the rockets rising behind it; half way it is at its busiest.
    const shot = dialShots.get(game);
    if (shot !== true && (await game.playing()).some(({ clip }) => clip === "WheelArrowTick")) {
      if (shot === undefined) dialShots.set(game, game.time);
      else if (game.time - shot >= 2) {
        dialShots.set(game, true);
        await game.shot("mega dial turning");
      }
    }
    await dial(game);
    await freeSpins(game);
    if (await game.tappable("Take")) await game.tap("Take");
  },
};
