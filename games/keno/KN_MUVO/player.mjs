import { playRound } from "../../../kit/keno/player.mjs";

export default {
  balance: "Balance/Value",
  playRound,
  isAtRest: async (game) => !(await game.visible("WinPopup")) && game.tappable("Play"),
  prompts: ["ErrorPopup/Ok"],
  panels: {
    bet: { open: "Bet", close: "BetPopup/Close" },
    auto: { open: ["AutoBet", "Rounds10"], close: "AutoBetPopup/Close" },
    async menu(game, shot) {
      await game.tapThrough("Menu");
      await shot();
      for (const tab of ["Pays", "Settings"]) {
        await game.tapThrough(`${tab}Tab`);
        await shot(tab);
      }
      await game.tapThrough("Turbo", "MainMenu/Close");
    },
  },
};
