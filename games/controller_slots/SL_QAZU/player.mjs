import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer } from "../../../kit/slot_controller/player.mjs";

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  // Free plays are pictured in play, at a cascade's win in their own look, not at the award that starts them.
  assist: pictureMoments({
    "free plays": [
      async (game) =>
        (await game.node("Background")).sprite === "backdrop-free" &&
        !(await game.visible("FreeSpinPopup")) &&
        (await game.text("SpinInfo")).includes("You Won"),
      0.4,
    ],
  }),
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tap("Auto") },
  panels: {
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    paytable: { open: "Info", close: "PaytablePopup/Close" },
  },
};
