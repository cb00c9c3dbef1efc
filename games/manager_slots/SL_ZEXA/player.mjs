import { pictureFeatures, endlessAutoSpinPlayer } from "../../../kit/slot_manager/player.mjs";

/** The hold and win's grid as it plays, with no intro or popup over it. */
const holding = async (game) =>
  (await game.visible("BonusSlotPanel")) &&
  !(await game.visible("BonusIntroPage")) &&
  !(await game.visible("WinPopup_Object"));

// The hold and win and the free spins count down to their start by themselves; a tap starts them at once.
// The menu holds switches of the music and the sound, and no sound panel and no guide.
const { sound, guide, ...panels } = endlessAutoSpinPlayer.panels;

export default {
  ...endlessAutoSpinPlayer,
  panels,
  prompts: ["BonusIntroPage/TimerSkipButton", "FreeSpinIntroPage/TimerSkipButton"],
  /** Each feature is pictured as it plays, not under the popup that ends it. */
  assist: pictureFeatures({
    boost: [(game) => game.visible("BoostMiltiplierObject"), 0.8],
    free: [async (game) => (await game.visible("FreeSpinCountPanel")) && !(await game.visible("WinPopup_Object")), 2.5],
    hold: [holding, 3],
  }),
};
