// How a player plays Gumdrop Gorge: a tap on the spin button, and the panels of the menu and the sides.
const panel = (open, close) => ({ open: [open], close });

/** The bar's bet buttons open the bet panel first; a player closes it to play on. */
async function closeBetPanel(game) {
  if (await game.tappable("BetPanel/Close")) await game.tap("BetPanel/Close");
}

const shown = async (game, selector) => (await game.nodes(selector)).some(({ interactable }) => interactable);

export default {
  balance: "Bar/Balance/Value",
  playRound: async (game, outcome) => {
    await closeBetPanel(game);
    await game.tap("Spin");
    const until = (seen) =>
      game.until(async () => (await seen()) || (await shown(game, "Spin")), { within: 30, every: 0.05 });
    if (outcome === "three scatters") {
      // Its picture is the held drop, while the rest of the columns wait for a fourth lollipop.
      const held = async () => /LOOKING FOR 4TH/.test(await game.text("Status"));
      await until(held);
      if (!(await held())) return;
      // The hold is told as the drop begins; the columns before it have landed a little later.
      await game.step(1.2);
      await game.atHeight();
      return;
    }
    // The round's picture is its first tumble, as a winning cell shows its amount.
    const labelled = async () => (await game.nodes("WinAmount")).some(({ scale }) => scale?.x > 0.9);
    await until(labelled);
    if (await labelled()) await game.atHeight();
    if (/bombs with a win|capped win/.test(outcome ?? "")) {
      // Bombs are pictured as their numbers fly into the banner.
      const flying = () => game.visible("MultiplierFlyer");
      await until(flying);
      if (await flying()) await game.atHeight();
    }
  },
  isAtRest: async (game) =>
    (await shown(game, "Spin")) &&
    !(await game.visible("FreeSpinsOutro")) &&
    !(await game.visible("WinCelebration")) &&
    !(await game.visible("FreeSpinsIntro")),
  prompts: ["WinCelebration", "FreeSpinsIntro", "FreeSpinsOutro", "BetPanel/Close"],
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
    startAutoPlay: async (game) => {
      await closeBetPanel(game);
      await game.tapThrough("Auto", "AutoplayPanel/Start");
    },
    autoPlayRounds: 10,
    stopAutoPlay: "AutoStop",
    stop: ["Stop"],
    speed: [],
    bet: ["BetPlus", "BetMinus", "BetPanel/Total/Plus", "BetPanel/Total/Minus", "BetPanel/Close"],
  },
};
