// How a player plays it: ten spins are picked on the auto-spin panel and started by the button beside it.
export default {
  balance: "Balance/Value",
  playRound: (game) => game.tap("Spin"),
  isAtRest: async (game) => !(await game.member("SlotController", "IsSpinning")) && game.tappable("Spin"),
  soak: {
    startAutoPlay: async (game) => {
      await game.tapThrough("Auto", "Count1");
      await game.untilTappable("AutoStop");
      await game.tap("AutoStop");
    },
    stopAutoPlay: "AutoStop",
    stop: ["Stop"],
    speed: ["TurboOn", "TurboOff"],
    bet: ["Menu", "BetSettings", "LEVELMinus", "LEVELPlus", "COINMinus", "COINPlus", "ClickBlocker"],
    close: ["ClickBlocker"],
  },
  panels: {
    rules: { open: ["Menu", "Rules"], close: "RulesPopup/Close" },
    "auto spin": { open: ["Menu", "Settings"], close: "AutoSpinPopup/Close" },
    "bet window": { open: ["Menu", "BetSettings"], close: "ClickBlocker" },
  },
};
