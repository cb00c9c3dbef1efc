// How a player plays Midnight Cantina Cash.

export async function startAutoPlay(game, option = 5) {
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap(`AutoplayPanel/Option${option}`);
  await game.tap("AutoplayStart");
}

const pictured = new WeakMap();

async function firstFreeSpinLanded(game) {
  if (!(await game.visible("FreeSpinBackdrop")) || !(await game.visible("SpinCounter"))) return false;
  if (!/^1\/\d+$/.test(await game.text("SpinCounter/Count"))) return false;
  for (const cover of ["FeaturePopup", "FeatureVideo", "BonusSlot"]) if (await game.visible(cover)) return false;
  return (await game.visible("Stop")) && !(await game.tappable("Stop"));
}

/** A win's tier popup once its count has come to rest: the amount as last seen, for each client. */
const tierCounts = new WeakMap();

async function tierCounted(game) {
  if (!(await game.visible("WinTypePopup/Tier"))) {
    tierCounts.delete(game);
    return false;
  }
  const amount = await game.text("WinTypePopup/Amount/Value");
  const still = tierCounts.get(game) === amount;
  tierCounts.set(game, amount);
  return still;
}

export default {
  balance: "Balance",
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("SlotManager", "IsAtRest"),
  // The feature popups and the bonus's respins wait for the player. A bonus is pictured at each respin's prompt, free
  // spins once their first spin has landed, on their own backdrop and counter, and a big win at its tier once counted.
  async assist(game) {
    for (const prompt of ["FeatureStart", "FeatureSpin"]) {
      if (!(await game.tappable(prompt))) continue;
      if (prompt === "FeatureSpin") await game.atHeight();
      return game.tap(prompt);
    }
    if (pictured.get(game) !== game.atHeight && ((await firstFreeSpinLanded(game)) || (await tierCounted(game)))) {
      pictured.set(game, game.atHeight);
      await game.atHeight();
    }
  },
  pictureAtRest: true,
  quitWhenLost: "DisconnectPopup/Ok",
  soak: {
    startAutoPlay: (game) => startAutoPlay(game, 5),
    autoPlayRounds: 10,
    stopAutoPlay: "AutoStop",
    stop: ["Stop", "SlotArea"],
    speed: ["Turbo"],
    bet: ["BetPlus", "BetMinus"],
  },
  panels: {
    settings: { open: "Settings", close: "SettingsClose" },
    paytable: { open: "Info", close: "InfoBack" },
    autoplay: { open: ["AutoSpin"], close: ["AutoplayClose"] },
  },
};
