/** Picks an entry of the list "Risk" or "Rows", scrolling to it when it must. */
export async function choose(game, list, index) {
  await game.tap(list);
  await game.step(0.3);
  if (index > 4) {
    await game.wheel("DropdownList/Options", -10);
    await game.step(1);
  }
  await game.tap(`Option${index}`);
}

export default {
  balance: "Balance/Value",
  playRound: (game) => game.tapThrough("Bet"),
  isAtRest: (game) => game.tappable("Rows"),
  prompts: ["ErrorPopup/Ok"],
  panels: {
    info: { open: ["InfoButton"], close: "Info/Close" },
    autoplay: { open: ["Modes/Auto"], close: "Modes/Manual" },
    async catcher(game, shot) {
      await game.hover("Catcher1");
      await shot();
      await game.hover("InfoButton");
    },
  },
};
