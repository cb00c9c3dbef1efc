// A link lost for good in the middle of a run of auto play ends the run: behind the disconnection popup nothing more
// is asked for, tried or staked, and the balance is the server's. For the slot-controller template and the games of
// the acknowledged link on it, the slot client's families, the classic and presenter rounds, the managed and buffered
// reels, the line and row slots, and keno's auto play.
import { pick, showing } from "../kit/keno/player.mjs";
import { lostDuringAutoPlay } from "../kit/session/scenarios.mjs";
import { launch, test } from "../tests/support/game.mjs";

const GAMES = [
  // the slot-controller template's spin chain, and the games of the acknowledged link on it
  "SL_FOXI",
  "SL_GAVO",
  "SL_PEXU",
  "SL_YOTR",
  "SL_KOZU",
  "SL_JOQE",
  "SL_QAZU",
  // the slot client's round and its families
  "SL_QADO",
  "SL_ROJA",
  "SL_VOZU",
  "SL_RG",
  "SL_YUXI",
  "SL_JAVU",
  // the classic round and its five-reel line round
  "SL_NOXA",
  "SL_WUXA",
  // the presenter's round
  "SL_JOZA",
  "SL_SV",
  // the slot manager's and the buffered reels
  "SL_DUMO",
  "SL_BUVI",
  "SL_ZEXA",
  "SL_KOJY",
  "SL_QERN",
  "SL_KOMZ",
  // the line slots: a plain round, a round with its own run of free spins, and one that offers its win for a gamble
  "SL_ZIJO",
  "SL_JOXU",
  "SL_HOTU",
  // the row slots
  "SL_CK",
  "SL_CK2",
  "SL_DUVA",
];

for (const code of GAMES)
  test(`${code}: a link lost for good during auto play ends the run behind its popup`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await lostDuringAutoPlay(game);
  });

test("KN_QUOB: a link lost for good during auto play ends the run behind its popup", async (t) => {
  const game = await launch(t, "KN_QUOB", { before: (server) => (server.balance = 1000) });
  await lostDuringAutoPlay(game, {
    async start(at) {
      if (!(await at.text("PayTable/Row1/Hits"))) await pick(at, 7, 23, 38, 42, 56, 71);
      await at.tap("AutoPlay");
    },
    rounds: ["DRAW"],
    stop: "StopAutoPlay",
  });
});

test("SL_VUNO: a link lost for good during auto play ends the run behind its popup", async (t) => {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = 1000) });
  await lostDuringAutoPlay(game, {
    lost: async (at) => /DISCONNECTED/.test(await at.text("ErrorPopup")),
    leave: "ErrorPopup/Ok",
  });
});

test("KN_MUVO: a link lost for good during auto play ends the run behind its popup", async (t) => {
  const game = await launch(t, "KN_MUVO", { before: (server) => (server.balance = 1000) });
  await lostDuringAutoPlay(game, {
    async start(at) {
      if (!(await showing(at, "picked")).length) await pick(at, 5, 17, 42);
      await at.tapThrough("AutoBet", "Rounds25", "AutoBetPopup/Start");
    },
    rounds: ["DRAW"],
    stop: "Pause",
  });
});

// Its pongs only measure the latency: the link is lost by the socket alone.
test("SL_TOKRA: a link lost for good during auto play ends the run behind its popup", async (t) => {
  const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 1000) });
  await lostDuringAutoPlay(game, { givesUpSilence: false });
});
