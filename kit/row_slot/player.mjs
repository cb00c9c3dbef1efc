// How a player plays a row slot: the offers are taken out at once.
export default {
  balance: "Balance/Value",
  playRound: (game) => game.tap("Spin"),
  isAtRest: async (game) => !(await game.member("SlotController", "IsSpinning")) && game.tappable("Spin"),
  prompts: ["TakeOut"],
  soak: {
    // Ten spins chosen in the settings.
    startAutoPlay: async (game) => {
      await game.tapThrough("Menu", "Settings");
      for (let step = 0; step < 10; step++) await game.tap("AutoSpinPopup/Plus");
      await game.tapThrough("AutoSpinPopup/Close", "Auto");
    },
    stopAutoPlay: "AutoStop",
    stop: ["Stop"],
    speed: ["TurboOn", "TurboOff"],
    bet: ["BetPlus", "BetMinus", "MaxBet"],
  },
  panels: {
    rules: { open: ["Menu", "Rules"], close: "RulesPopup/Close" },
    sound: { open: ["Menu", "SoundSettings"], close: "SoundPanel/Close" },
    "auto spin": { open: ["Menu", "Settings"], close: "AutoSpinPopup/Close" },
    "bet window": { open: ["Menu", "BetSettings"], close: "ClickBlocker" },
  },
};
