import { pictureFeatures, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

const lit = (wheel) => async (game) =>
  (await game.visible(`${wheel}/ResultShine`)) && !(await game.visible("ResultBG"));

export default {
  ...slotClientPlayer,
  prompts: ["WheelSpin", "ResultBG/Take"],
  // A dial is pictured stopped, its prize lit, not at the panel that adds up the win or the big win after it.
  assist: pictureFeatures({ red: [lit("RedWheel"), 0.4], green: [lit("GreenWheel"), 0.4] }),
};
