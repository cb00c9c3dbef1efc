import { endlessAutoSpinPlayer } from "../../../kit/slot_manager/player.mjs";

/** Where the shown discs stand, the single wheel's and the paired one's, as one text that changes as either turns. */
async function turning(game) {
  const angles = [];
  for (const wheel of ["SingleBonusWheel", "DoubleBonusWheel"])
    if (await game.visible(wheel)) angles.push((await game.node(wheel)).rotation);
  return angles.length ? angles.join() : undefined;
}

// A whirl is pictured once, while its first wheel spins; its award panel ends it.
let pictured = false;

// The menu holds switches of the music and the sound, and no sound panel and no guide.
const { sound, guide, ...panels } = endlessAutoSpinPlayer.panels;

export default {
  ...endlessAutoSpinPlayer,
  panels,
  // A wheel waits for its start panel to be closed and then for the start button.
  prompts: ["WheelStartPanel/Ok", "SpinControls/Start"],
  async assist(game) {
    if (await game.visible("WheelEndPanel")) pictured = false;
    if (pictured) return;
    const before = await turning(game);
    const hidden = (await game.visible("BlackBG")) || (await game.visible("WheelEndPanel"));
    if (before === undefined || hidden) return;
    await game.step(0.1);
    const after = await turning(game);
    if (after === undefined || after === before) return;
    // A disc that grows in turns too; the picture waits for the spin itself, a second on.
    await game.step(1);
    const later = await turning(game);
    await game.step(0.1);
    if (later === undefined || later === (await turning(game))) return;
    pictured = true;
    await game.atHeight();
  },
};
