import { pagedRules, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// Autoplay is one button that starts an endless run and ends it again; it has no panel. The menu holds the sound
// controls, and no sound panel and no guide.
const { autoplay, sound, guide, ...panels } = slotClientPlayer.panels;
const { autoPlayRounds, ...soak } = slotClientPlayer.soak;

export default {
  ...slotClientPlayer,
  decimals: 3,
  prompts: ["FreeGamesStart"],
  panels: { ...panels, rules: pagedRules(4) },
  soak: { ...soak, startAutoPlay: (game) => game.tap("AutoPlay"), stopAutoPlay: "AutoPlay" },
  /** The wheel starts with a swipe down; the round is pictured as the wheel shows its prize. */
  async assist(game) {
    if (!(await game.tappable("SwipeArea"))) return;
    await game.drag("SwipeArea", { y: 200 });
    const prize = async () =>
      (await game.text("WheelBonusPanel/WinAmount")) || game.text("WheelBonusPanel/FreeSpinCount");
    await game.until(prize, { within: 20 });
    await game.atHeight();
  },
};
