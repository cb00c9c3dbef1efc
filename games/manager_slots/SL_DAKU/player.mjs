import { endlessAutoSpinPlayer } from "../../../kit/slot_manager/player.mjs";

export default {
  ...endlessAutoSpinPlayer,
  // The prize carousel waits for its spin button outside auto play.
  prompts: ["CarouselPanel/CarouselSide/SpinButton"],
};
