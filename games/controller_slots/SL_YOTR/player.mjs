import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Start") },
  panels: {
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    paytable: pagedPaytable(3, (game) => game.tap("Paytable/Right")),
    gamble: async (game, shot) => {
      await game.server.force("line win");
      await game.tap("Spin");
      await game.until(() => game.tappable("Double"));
      await game.tap("Double");
      await game.step(0.3);
      await shot("offer");
      await game.tap("Gamble/Card/Collect");
      await game.until(async () => !(await game.visible("Gamble")));
    },
  },
};
