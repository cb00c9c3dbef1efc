import { pictureFeatures, endlessAutoSpinPlayer } from "../../../kit/slot_manager/player.mjs";

/** A column's strip at rest between two spins, its landed rows whole in its window. */
const landed = async (game, board) => {
  for (let column = 0; column < 5; column++)
    if (Math.abs((await game.node(`${board}/Column${column}/Strip`)).position.y + 250) > 0.5) return false;
  return true;
};

/** A bonus board that has slid in and plays, between two of its spins, with no popup over it. */
const playing =
  (board, height, others = []) =>
  async (game) =>
    (await game.visible("BonusPanel")) &&
    Math.abs((await game.node(board)).position.y - height) < 1 &&
    !(await game.visible("WinPopup_Object")) &&
    (await landed(game, board)) &&
    (await Promise.all(others.map((other) => landed(game, other)))).every(Boolean);

// A bonus waits behind its colour's door until its start button is pressed.
// The menu holds switches of the music and the sound, and no sound panel and no guide.
const { sound, guide, ...panels } = endlessAutoSpinPlayer.panels;

export default {
  ...endlessAutoSpinPlayer,
  panels,
  prompts: [
    "GreenSpinPanel/GreenSpinStartButton",
    "BlueSpinPanel/BlueSpinStartButton",
    "RedSpinPanel/RedSpinStartButton",
  ],
  /** Each board is pictured as it plays, not under the popup that ends it. */
  assist: pictureFeatures({
    green: [playing("GreenSpinSlotPanel", -400), 4],
    blue: [playing("BlueSpinSlotPanel", -400), 4],
    red: [playing("RedTopSpinSlotPanel", 200, ["RedBottomSpinSlotPanel"]), 4],
  }),
};
