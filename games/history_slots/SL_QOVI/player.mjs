import { pagedRules, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// Autoplay is one button that starts an endless run and ends it again; it has no panel. The menu holds the sound
// controls, and no sound panel and no guide.
const { autoplay, sound, guide, ...panels } = slotClientPlayer.panels;
const { autoPlayRounds, ...soak } = slotClientPlayer.soak;

export default {
  ...slotClientPlayer,
  prompts: [],
  panels: { ...panels, rules: pagedRules(3) },
  soak: { ...soak, startAutoPlay: (game) => game.tap("AutoPlay"), stopAutoPlay: "AutoPlay" },
};
