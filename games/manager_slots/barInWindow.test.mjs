// The jackpot slots' readouts and buttons on the main screen (the bar's balance, bet, win, steppers, auto spin, speed,
// spin and menu, the jackpot plates, the ping and the screen switch, and each game's own plates and buttons) stand
// whole inside every shape of window a player brings and keep as far in from each of its edges as the line slots'
// bar does from the sides, so that none is jammed against the glass.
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

for (const [code, own] of Object.entries(OWN)) {
  test(`${code}: the main screen's readouts and buttons stand whole inside every shape of window, clear of its edges`, async (t) => {
    const game = await launch(t, code);
    const outside = [];
    let shown = 0;
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      for (const path of await game.offscreen()) outside.push(`${path} in ${width}x${height}`);
      const margin = MARGIN * unit(code, width, height);
      for (const name of [...BAR, ...own]) {
        if (!(await game.visible(name))) continue;
        shown += 1;
        const { x, y, width: w, height: h } = (await game.node(name)).box;
        const gap = Math.min(x, y, width - x - w, height - y - h);
        if (gap < margin)
          outside.push(
            `${name} in ${width}x${height}: ${Math.round(gap)} px in (${[x, y, w, h].map(Math.round).join(", ")})`,
          );
      }
    }
    assert.ok(shown >= 5 * WINDOWS.length, `the screen shows its balance, bet, its steppers and spin (${shown} seen)`);
    assert.deepEqual(outside, []);
  });
}
