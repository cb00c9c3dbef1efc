const route = [7, 13, 19, 9].map((cell) => `Cell${cell}`);

export default {
  balance: "Balance/Value",
  playRound: (game) => game.tap("Start"),
  isAtRest: async (game) => /^start bet$/i.test(await game.text("Start")) && game.tappable("Start"),
  // Digs along the route, and cashes out at its end.
  prompts: [...route, "Start"],
  async assist(game) {
    if (!(await game.visible("Cell25/Face"))) return;
    await game.step(0.5);
    await game.atHeight();
    await game.untilHidden("Cell25/Face");
  },
  panels: {
    info: { open: "Info", close: "InfoPanel/Close" },
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    bets: { open: "BetAmount", close: "DropdownList/Option2" },
    auto: { open: ["Tabs/Auto", ...route], close: "Tabs/Manual" },
  },
};
