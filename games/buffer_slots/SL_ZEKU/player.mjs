import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default {
  ...slotClientPlayer,
  prompts: ["BigWinTake", "GenieWheelStart", "WinnerTake"],
  // The wheel is pictured on its landed wedge, not at the genie who brings it.
  assist: pictureFeatures({ wheel: [(game) => game.visible("WinHighlight"), 0.3] }),
};
