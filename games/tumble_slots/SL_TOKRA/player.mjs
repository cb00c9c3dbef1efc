// How a player plays Gumdrop Gorge: a tap on the spin button, and the panels of the top bar and the sides.
const panel = (open, close) => ({ open: [open], close });

export default {
  balance: "Bar/Balance/Value",
  playRound: (game) => game.tap("Spin"),
  isAtRest: async (game) => (await game.tappable("Spin")) && !(await game.visible("Panels/FreeSpinsOutro")),
  prompts: ["WinCelebration", "FreeSpinsIntro", "FreeSpinsOutro"],
  panels: {
    rules: async (game, shot) => {
      await game.tap("Menu/Rules");
      await shot();
      for (const page of ["tumbles", "features"]) {
        await game.tap("Rules/Next");
        await shot(page);
      }
      await game.tap("Rules/Done");
    },
    settings: panel("Menu/Settings", "SettingsPanel/Close"),
    sound: panel("Menu/Sound", "SoundPanel/Close"),
    bet: panel("BetPlus", "BetPanel/Close"),
    autoplay: panel("Auto", "AutoplayPanel/Close"),
    buy: panel("BuyBonus", "BuyPanel/Cancel"),
  },
  soak: {
    startAutoPlay: (game) => game.tapThrough("Auto", "AutoplayPanel/Start"),
    autoPlayRounds: 10,
    stopAutoPlay: "AutoStop",
    stop: ["Stop"],
    speed: [],
    bet: ["BetPlus", "BetMinus"],
  },
};
