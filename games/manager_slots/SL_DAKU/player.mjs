import { endlessAutoSpinPlayer } from "../../../kit/slot_manager/player.mjs";

// The menu holds no guide.
const { guide, ...panels } = endlessAutoSpinPlayer.panels;

export default {
  ...endlessAutoSpinPlayer,
  panels,
  // The prize carousel waits for its spin button outside auto play.
  prompts: ["CarouselPanel/CarouselSide/SpinButton"],
};
