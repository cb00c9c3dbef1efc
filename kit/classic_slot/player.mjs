// How a player plays a classic slot. A game's own player.mjs adds its prompts.

const fromMenu = (entry, close) => ({ open: ["SettingsOpen", `SettingsPanel/${entry}`], close });

/** A page, at its top and its end. */
const page = (entry, panel) => async (game, shot) => {
  await game.tapThrough("SettingsOpen", `SettingsPanel/${entry}`);
  await shot();
  await game.wheel(`${panel}/Scroll`, -60);
  await shot("end");
  await game.tap(`${panel}/Back`);
};

export async function openAutoPlay(game) {
  await game.hold("Spin", 3.1);
  await game.step(0.4);
}

export async function startAutoPlay(game, rounds) {
  await openAutoPlay(game);
  await game.tap(`Auto${rounds}`);
}

export const classicPlayer = {
  balance: "Balance",
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("GameManager", "IsAtRest"),
  soak: {
    startAutoPlay: (game) => startAutoPlay(game, 10),
    autoPlayRounds: 10,
    stopAutoPlay: "AutoStop",
    stop: ["SpinControls/Stop"],
    speed: ["NormalSpeed", "TurboSpeed", "QuickSpeed"],
    bet: ["BetPlus", "BetMinus"],
  },
  panels: {
    settings: { open: "SettingsOpen", close: "SettingsClose" },
    rules: page("Rules", "RulesPanel"),
    guide: page("Guide", "GuidePanel"),
    sound: fromMenu("Sound", ["SoundPanel/Close", "SettingsClose"]),
    lobby: fromMenu("gameQuitButton", ["QuitPopup/No"]),
    async autoplay(game, shot) {
      await openAutoPlay(game);
      await shot();
      await game.tap("AutoPlayPanel/Close");
    },
  },
};
