// The jackpot slots' readouts and buttons on the main screen and on the screens of their bonuses and free spins (the
// bar's balance, bet, win, steppers, auto spin, speed, spin and menu, the jackpot plates, the ping and the screen
// switch, and each game's own plates, counters and buttons) stand whole inside every shape of window a player brings
// and keep as far in from each of its edges as the line slots' bar does from the sides, so that none is jammed against
// the glass.
import { gameFolders } from "../../tools/lib/repository.mjs";
import { assert, EDGE_WINDOWS, launch, test } from "../../tests/support/game.mjs";

const WINDOWS = EDGE_WINDOWS;
// What the kit's bar and plates show.
const BAR = [
  "Purse/Balance",
  "Stake/Bet",
  "BetControls/Bet",
  "BetControls/BetMinus",
  "BetControls/BetPlus",
  "WinReadout/GoodLuck",
  "WinReadout/Win",
  "SpinControls/Spin",
  "SpinControls/AutoSpin",
  "AutoPlayToggle/AutoPlay",
  "SpeedControls/NormalSpeed",
  "SpeedControls/TurboSpeed",
  "SpeedControls/QuickSpeed",
  "Menu/SettingsOpen",
  "Lines/Count",
  "Latency/Ping",
  "ScreenMode/Expand",
  "Jackpots/grand",
  "Jackpots/major",
  "Jackpots/minor",
  "Jackpots/mini",
];
// The games and what they place themselves.
const OWN = {
  SL_BUVI: [],
  SL_DAKU: ["Board/JackpotPlate", "Board/TotalWinPlate", "CoinOpener/CoinBtn"],
  SL_DUMO: [
    "Bar/Settings",
    "Bar/Info",
    "Bar/Turbo",
    "Bar/BalancePlate",
    "Bar/TotalBetPlate",
    "Bar/TotalWinPlate",
    "Bar/BetMinus",
    "Bar/BetPlus",
    "Bar/AutoSpin",
    "SpinHolder/Spin",
    "Stage/Exit",
    "JackpotPanel/Jackpot0",
    "JackpotPanel/Jackpot1",
    "JackpotPanel/Jackpot2",
    "JackpotPanel/Jackpot3",
  ],
  SL_FUVI: [],
  SL_KOJY: [],
  SL_QEJU: ["GreenCracker/CrackerObject", "BlueCracker/CrackerObject", "RedCracker/CrackerObject"],
  SL_QERN: [],
  SL_WERN: [],
  SL_ZEXA: ["MoonPhases/MoonAnimationImage"],
};
// The games that show their upright layout in every window.
const UPRIGHT = new Set(["SL_QEJU", "SL_QERN"]);
// In the game's units: the window shows 1920 by 1080 of them, turned in an upright window, and 1080 by 1920 in every
// window for a game that stands upright.
const MARGIN = 27;
const unit = (code, width, height) =>
  UPRIGHT.has(code)
    ? Math.min(width / 1080, height / 1920)
    : Math.min(Math.max(width, height) / 1920, Math.min(width, height) / 1080);

test("the table holds every jackpot slot", () => {
  const folders = [...gameFolders()].filter(([, folder]) => folder.startsWith("games/manager_slots/"));
  assert.deepEqual(Object.keys(OWN), folders.map(([code]) => code).sort());
});

/** The shown readouts and buttons among these that stand outside the window or nearer its edges than the bar's margin. */
async function tooNearTheEdges(game, code, names, moment) {
  const outside = [];
  let shown = 0;
  for (const [width, height] of WINDOWS) {
    await game.resize(width, height);
    // The pointer rests in the middle, off the buttons that grow under it.
    await game.hover({ x: width / 2, y: height / 2 });
    await game.step(2);
    for (const path of await game.offscreen()) outside.push(`${path} in ${width}x${height}`);
    const margin = MARGIN * unit(code, width, height);
    for (const name of names) {
      if (!(await game.visible(name))) continue;
      shown += 1;
      const { x, y, width: w, height: h } = (await game.node(name)).box;
      const gap = Math.min(x, y, width - x - w, height - y - h);
      if (gap < margin)
        outside.push(
          `${moment}: ${name} in ${width}x${height}: ${Math.round(gap)} px in (${[x, y, w, h].map(Math.round).join(", ")})`,
        );
    }
  }
  return { outside, shown };
}

for (const [code, own] of Object.entries(OWN)) {
  test(`${code}: the main screen's readouts and buttons stand whole inside every shape of window, clear of its edges`, async (t) => {
    const game = await launch(t, code);
    const { outside, shown } = await tooNearTheEdges(game, code, [...BAR, ...own], "the main screen");
    assert.ok(shown >= 5 * WINDOWS.length, `the screen shows its balance, bet, its steppers and spin (${shown} seen)`);
    assert.deepEqual(outside, []);
  });
}

const START = "SpinControls/Start";
const force = async (game, outcome) => {
  game.server.force(outcome);
  await game.tap("Spin");
};
/** The free spins that START opens, with their counter: the same in the games that share their screen. */
const FREE_SPINS = {
  name: "the free spins",
  into: async (game) => {
    await force(game, "free spins");
    await game.untilTappable(START, { within: 20 });
    await game.tap(START);
    await game.untilVisible("FreeSpinCounter", { within: 10 });
  },
  own: ["FreeSpinCounter"],
};
/**
 * The screens of each game's bonuses and free spins, each reached from the main screen by a forced round and the
 * player's taps, with what the game places on it itself. A game whose rounds open no screen of their own has none.
 */
const BONUS_SCREENS = {
  SL_BUVI: [
    {
      name: "the board bonus",
      into: async (game) => {
        await force(game, "board add rolls");
        await game.untilTappable(START, { within: 30 });
      },
      own: [START, "RollsLeft"],
    },
    FREE_SPINS,
  ],
  SL_DAKU: [
    {
      name: "the golden wheel",
      into: async (game) => {
        await force(game, "gold spin with the carousel");
        await game.untilVisible("GoldenWheelPanel", { within: 15 });
      },
      own: ["Board/JackpotPlate", "Board/TotalWinPlate"],
    },
  ],
  SL_DUMO: [
    {
      name: "the free spins",
      into: async (game) => {
        await force(game, "free-spin trigger");
        await game.untilTappable("FeatureStart", { within: 40 });
        await game.tap("FeatureStart");
        await game.until(async () => (await game.text("SpinCounter/Count")) === "1/10", { within: 10 });
      },
      own: [...OWN.SL_DUMO, "SpinCounter"],
    },
  ],
  SL_FUVI: [],
  SL_KOJY: [FREE_SPINS],
  SL_QEJU: [
    {
      name: "the green bonus's door",
      into: async (game) => {
        await force(game, "green bonus");
        await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
      },
      own: [...OWN.SL_QEJU, "GreenSpinPanel/GreenSpinStartButton", "BonusPanel/BonusQuit"],
    },
  ],
  SL_QERN: [
    {
      name: "the wheel",
      into: async (game) => {
        await force(game, "free games");
        await game.untilTappable(START, { within: 30 });
      },
      own: [START],
    },
  ],
  SL_WERN: [
    {
      name: "the coin whirl",
      into: async (game) => {
        await force(game, "coin whirl");
        await game.untilTappable("WheelStartPanel/Ok", { within: 10 });
        await game.tap("WheelStartPanel/Ok");
        await game.untilTappable(START, { within: 10 });
      },
      own: [START],
    },
  ],
  SL_ZEXA: [
    {
      name: "the free spins",
      into: async (game) => {
        await force(game, "free spins");
        await game.untilTappable("FreeSpinIntroPage/TimerSkipButton", { within: 15 });
        await game.tap("FreeSpinIntroPage/TimerSkipButton");
        await game.untilVisible("FreeSpinCountPanel", { within: 5 });
      },
      own: ["FreeSpinCountPanel"],
    },
    {
      name: "the hold and win",
      into: async (game) => {
        await force(game, "hold and win");
        await game.untilVisible("BonusIntroPage", { within: 20 });
        await game.untilHidden("BonusIntroPage", { within: 10 });
      },
      own: ["SpinIndicatorObject/Plate"],
    },
  ],
};

test("the table of bonus screens holds every jackpot slot", () => {
  assert.deepEqual(Object.keys(BONUS_SCREENS), Object.keys(OWN));
});

for (const [code, screens] of Object.entries(BONUS_SCREENS))
  for (const { name, into, own } of screens)
    test(`${code}: on ${name} the readouts and buttons stand whole inside every shape of window, clear of its edges`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 100) });
      await into(game);
      const { outside, shown } = await tooNearTheEdges(game, code, [...BAR, ...own], name);
      assert.ok(shown >= 3 * WINDOWS.length, `the screen shows its balance, bet and spin (${shown} seen)`);
      assert.deepEqual(outside, []);
    });
