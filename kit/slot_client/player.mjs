// How a player plays any game on the slot-client template. A game's own player.mjs adds its prompts.
import { readFileSync } from "node:fs";
import path from "node:path";

const fromMenu = (entry, close) => ({ open: ["SettingsOpen", `SettingsPanel/${entry}`], close });

/** A page, at its top and its end. */
const page = (entry, panel) => async (game, shot) => {
  await game.tapThrough("SettingsOpen", `SettingsPanel/${entry}`);
  await shot();
  await game.wheel(`${panel}/Scroll`, -60);
  await shot("end");
  await game.tap(`${panel}/Back`);
};

/** Rules in pages: each page, and the way round to the first. */
export const pagedRules = (count) => async (game, shot) => {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  for (let page = 0; page < count; page++) {
    await shot(page ? `page ${page + 1}` : undefined);
    await game.tap("RulesPanel/NextPage");
    await game.step(0.4);
  }
  await game.tap("RulesPanel/Back");
};

/** Slides the sound panel's music to the top and its effects to nothing; gives what the game then has stored. */
export async function slideLevelsToEnds(game) {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.drag("SoundPanel/Effects", { x: -400 });
  return JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
}

export async function openAutoPlay(game) {
  await game.hold("Spin", 3.1);
  await game.step(0.4);
}

export async function startAutoPlay(game, rounds) {
  await openAutoPlay(game);
  await game.tap(`Auto${rounds}`);
  // Where a choice only marks the rounds, the start button starts them.
  if (await game.visible("AutoPlayStart")) await game.tap("AutoPlayStart");
}

export const slotClientPlayer = {
  balance: "Balance",
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("UIManager", "IsAtRest"),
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
    // The menu's way to the lobby asks first; the tour stays.
    lobby: fromMenu("gameQuitButton", ["QuitPopup/No", "SettingsClose"]),
    async autoplay(game, shot) {
      await openAutoPlay(game);
      await shot();
      await game.tap("AutoPlayPanel/Close");
    },
  },
};
