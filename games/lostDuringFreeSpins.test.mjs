// A link lost for good in the middle of a run of free spins ends the run where it stands: behind the disconnection
// popup no free spin starts or is asked for, the run's count steps no further and the balance is the server's. For a
// game of each slot family whose free spins run by themselves, and the slots whose runs are their own.
import { freeSpinLosses, lostDuringFreeSpins } from "../kit/session/scenarios.mjs";
import { freeSpinsLeft } from "../kit/slot_client/scenarios.mjs";
import { assert, launch, test } from "../tests/support/game.mjs";

/**
 * Free spins won by `trigger` (rigged by `rig`, by a press of `spin`, or the step `spin`), every later spin losing (`loss`, where the
 * stand-in forces one), and set going by any of `starts` that the game offers, after a swipe down `swipe` where the
 * game asks for one; the game is in the run once `into` free spins are asked for.
 */
const winning =
  (trigger, { rig, starts = [], swipe, loss = "loss", spin: press = "Spin", into = 1 } = {}) =>
  async (game, { spin = press } = {}) => {
    game.server.force(trigger, rig);
    if (loss) for (let round = 0; round < 30; round++) game.server.force(loss);
    const before = game.server.requests.length;
    await (typeof spin === "function" ? spin(game) : game.tap(spin));
    let swiped = !swipe;
    await game.until(
      async () => {
        if (!swiped && (await game.visible(swipe))) {
          await game.drag(swipe, { y: 200 });
          swiped = true;
        }
        for (const start of starts) if (await game.tappable(start)) await game.tap(start);
        return game.server.requests.length > before + into;
      },
      { within: 90 },
    );
  };

const GAMES = {
  // the line-slot template's run, and a line slot whose run is its own
  SL_DOXU: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_NIRA: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_TRUV: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_KOTI: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2, countSettles: 6 },
  SL_MIVA: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_OKRU: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_QOJE: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_VUQI: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_ZOKE: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2, countSettles: 6 },
  SL_ZUQI: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_FAXU: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  SL_JOXU: { enter: winning("free spins"), count: "FreeSpinKTR/Value", pause: 0.6 },
  SL_KAPI: { enter: winning("free spins"), count: "FreeSpinBoard/Value", pause: 1.2 },
  // a one-symbol slot whose whole run comes with the spin that wins it: the run is under way at its third spin left
  SL_TRAX: {
    async enter(game) {
      game.server.force("blue free spins");
      await game.tap("Spin");
      await game.until(async () => (await game.text("FreeSpinsUI/Count")) === "3", { within: 60 });
    },
    spins: 0,
    count: "FreeSpinsUI/Count",
    pause: 0.5,
  },
  SL_VUXO: { enter: winning("free spins"), count: "FSInfo", pause: 1.2, balanceInRun: false },
  SL_JEZU: { enter: winning("free spins"), count: ["FreeSpinBar/Left", "FreeSpinBar/Played"], pause: 1.2 },
  SL_QUZA: {
    enter: winning("free spins", { starts: ["FreeSpinOption2", "StartFreeSpinButton"], into: 2 }),
    count: "FreeSpinBoard/Value",
    pause: 1.2,
    countSettles: 6,
  },
  // the wheel's eight spins, where its plain award of two would end the run before it is walked
  SL_KANU: { enter: winning("large wheel", { rig: { index: 3 } }), count: "FreeSpinBoard/Value", pause: 1.2 },
  // its free spins are drawn apart from the base game's, so that none is forced a loss of the base game
  SL_PAFO: { enter: winning("free spins", { loss: null }), count: "FreeSpinBoard/Value", pause: 1.2 },
  // a line slot whose free spins start with the player's pick of a wild
  SL_GOKI: {
    enter: winning("free spins", { starts: ["YellowWild_Button"] }),
    count: ["LeftSpins/Value", "TotalSpins/Value"],
    pause: 1.2,
  },
  // the slot client's families
  SL_ROJA: { enter: winning("free spins", { starts: ["FreeSpinStartPopup/Close"], into: 2 }), pause: 4.5 },
  SL_VOZU: { enter: winning("free spins without a win"), count: "FreeSpinCount/Count" },
  SL_RG: {
    enter: winning("trigger 3", { starts: ["SpinControls/Start"] }),
    count: "FreeSpinCount/SpinsLeft",
  },
  SL_YUXI: { enter: winning("free games", { starts: ["FreeGamesStart/Start"] }), count: "RespinCounter" },
  SL_JAVU: { enter: winning("free games", { starts: ["UniversalWinPopup/Take"] }), count: "FreeSpinCount/Count" },
  SL_TOKRA: { enter: winning("free spins"), silent: false, pause: 1.5 },
  // the classic round, the presenter's, the slot manager's and the buffered reels
  SL_WUXA: { enter: winning("free games", { starts: ["FreeGames/Mid/StartButton"] }) },
  SL_JOZA: { enter: winning("free spins", { starts: ["SpinControls/Start"] }), count: "FreeGamesCounter" },
  SL_BUVI: { enter: winning("free spins", { starts: ["SpinControls/Start"] }), count: "FreeSpinCounter/Remaining" },
  SL_DUMO: { enter: winning("free-spin trigger", { starts: ["FeatureStart"] }), count: "SpinCounter/Count" },
  SL_ZEXA: {
    enter: winning("free spins", { starts: ["FreeSpinIntroPage/TimerSkipButton"] }),
    count: "FreeSpinCountPanel/FreeSpinText",
  },
  SL_KOJY: {
    enter: winning("free spins", { starts: ["SpinControls/Start"] }),
    count: "FreeSpinCounter/Remaining",
    pause: 1.5,
  },
  // a managed slot whose free games start with the player's pick of a card
  SL_QERN: {
    enter: winning("free games", { starts: ["SpinControls/Start", "Card1"], into: 2 }),
    count: "FreeSpinCounter/Remaining",
    pause: 1.5,
  },
  // buffered reels and a history slot, whose free spins the stand-in draws apart from the base game's losses
  SL_LOFA: { enter: winning("trigger", { starts: ["Spin"], loss: null }), count: "Counter/Played" },
  SL_ZEKU: {
    enter: winning("wheel FREE_GAMES", { starts: ["GenieWheelStart"], loss: null }),
    count: "Counter/Remaining",
  },
  SL_QOWE: {
    enter: winning("drum on", { starts: ["FreeGamesStart"], swipe: "SwipeArea", loss: null }),
    count: "FreeGamesCount/Count",
  },
  SL_ZUNO: { enter: winning("free spins", { starts: ["WinPopup/Take"], loss: null }) },
  SL_ZOWI: { enter: winning("free spins", { starts: ["FreeSpinsPopup/Card/Start"] }) },
  SL_YEBU: { enter: winning("free games", { starts: ["FreeGames/Mid/StartButton"] }) },
  SL_MIXO: { enter: winning("trigger", { starts: ["FreeGamesStart"], loss: "no trigger" }) },
  SL_KOMZ: { enter: winning("trigger", { starts: ["FreeGamesStart"], loss: null }) },
};

for (const [code, { silent = true, ...options }] of Object.entries(GAMES))
  for (const loss of freeSpinLosses.filter((way) => silent || way !== freeSpinLosses[2]))
    test(`${code}: a link lost for good ${loss} ends the run of free spins behind its popup`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      await lostDuringFreeSpins(game, loss, options);
    });

/** Free spins won in auto play, which the run paused: the free spins that the stand-in has left once the run is on. */
const UNDER_AUTO_PLAY = {
  SL_DOXU: { ...GAMES.SL_DOXU, left: (game) => game.server.session.state.freeSpins },
  SL_VOZU: { ...GAMES.SL_VOZU, left: freeSpinsLeft },
  SL_JAVU: { ...GAMES.SL_JAVU, left: freeSpinsLeft },
  SL_BUVI: { ...GAMES.SL_BUVI, left: (game) => game.server.session.state.free?.spinsRemaining ?? 0 },
  SL_DUMO: { ...GAMES.SL_DUMO, left: freeSpinsLeft },
};

for (const [code, { enter, left, ...options }] of Object.entries(UNDER_AUTO_PLAY))
  for (const [when, loss, spins] of [
    ["between two free spins", freeSpinLosses[1], 2],
    ["as the last free spin's reels turn with its answer", freeSpinLosses[0], left],
  ])
    test(`${code}: a link lost for good ${when} does not take auto play up again behind its popup`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      await lostDuringFreeSpins(game, loss, {
        ...options,
        enter: (at) => enter(at, { spin: (each) => each.player.soak.startAutoPlay(each) }),
        spins,
      });
      if (spins === left) assert.equal(left(game), 0, "the run's last free spin was asked for");
    });
