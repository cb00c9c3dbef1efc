// The server may send its init again on the same link, as after a resync; during a round its balance already holds
// the round's win. The readout keeps what the round shows until the round shows its result, and then it is the
// server's: for a winning round of each game, the init sent once the server has settled the round and before the game
// shows it. A game that starts afresh at every init shows the init's balance at once, as it gives the round up, and
// so does a game whose init writes its balance as it comes, the round going on.
import { assert, launch, test } from "../tests/support/game.mjs";

/** The init that the server would send now, the newest balance in it, on the event that carries the game's init. */
function initAgain(server) {
  const { session } = server;
  const { rules } = session.game;
  const state = structuredClone(session.state);
  const init = rules.init(session);
  session.state = state;
  session.send(rules.initEvent ?? "game:init", init);
}

/** A game that starts afresh at every init shows the init's balance as it does. */
const atOnce = () => {};

const GAMES = {
  // the buffer-row slots
  SL_KOMZ: "ways",
  SL_LOFA: "lines",
  SL_MIXO: "lines",
  SL_ZEKU: "ways",
  // the classic slots
  SL_DUKI: "two ways",
  SL_KIRO: "lines",
  SL_NOXA: "line win",
  SL_QADO: "line win",
  SL_TIKO: "lines",
  SL_TOVU: "triple sevens",
  SL_WUXA: "one line",
  SL_YEBU: "one line",
  // the slot-controller template, its row slots and its acknowledged link
  SL_CK: "win of five bets",
  SL_CK2: "win of five bets",
  SL_DUVA: "win of five stakes",
  SL_FOXI: "big win",
  SL_GAVO: "win of seven bets",
  SL_JOQE: "win of 5 bets",
  SL_KOZU: "big win",
  SL_PEXU: "big win",
  SL_QAZU: "big win",
  SL_YOTR: "big win",
  // the slot client's rounds with features of their own
  SL_YUXI: "big win",
  SL_JAVU: "big win",
  SL_QOVI: "big win",
  SL_QOWE: "big win",
  SL_ROJA: "big win",
  SL_RG: "lines",
  SL_ZUNO: "big win",
  SL_VOZU: "big win",
  // every init gives up the spin under way, its figures with it
  SL_VUNO: ["lines with wilds", { restarts: atOnce }],
  // the presenter slots
  // every init starts afresh, the round given up, and shows its balance
  SL_JOZA: ["lines", { restarts: atOnce }],
  SL_SV: "lines",
  SL_ZOWI: ["big win", { restarts: atOnce }],
  // the line slots
  SL_BIRQ: "big win",
  SL_BUXA: "several lines",
  SL_DOXU: "two lines fall",
  SL_DUWA: "tier one",
  SL_FAXU: "big win",
  SL_FIRO: "big win",
  SL_GOKI: "big win",
  SL_HOTU: "big win",
  SL_JEZU: "five bets",
  SL_JOVU: "big win",
  SL_JOXU: "big win",
  SL_KANU: "several lines",
  SL_KAPI: "big win",
  SL_KOTI: "big win",
  SL_MIRU: "ways win",
  SL_MIVA: "big win",
  SL_MUFR: "big win",
  SL_NAVO: "several lines",
  SL_NIRA: "big win",
  SL_NUXO: "big win",
  SL_OKRU: "big win",
  SL_PAFO: "six of a kind",
  SL_PAVU: "big win",
  SL_PINWE: "big win",
  SL_QOJE: "big win",
  SL_QOXE: "big win",
  SL_QOZU: "big win",
  SL_QULA: "big win",
  SL_QUZA: "big win",
  SL_ROMIX: "two lines",
  SL_TRAX: "plain win",
  SL_TRUV: "big win",
  SL_VUKO: "big win",
  SL_VUQI: "big win",
  SL_VUXO: "big win",
  SL_WIXO: "big win",
  SL_WUPE: "big win",
  SL_XOJU: "big win",
  SL_ZIJO: "big win",
  SL_ZIPA: "big win",
  SL_ZOKE: "big win",
  SL_ZOKY: "big win",
  SL_ZOXI: "big win",
  SL_ZUQI: "two lines",
  // the slot-manager template and the slots of their own
  SL_BUVI: "big win",
  SL_DAKU: "big win",
  SL_DUMO: "five of a kind",
  SL_FUVI: "five of a kind",
  SL_KOJY: "two lines",
  SL_QEJU: "big win",
  SL_QERN: "lines sharing cells",
  SL_WERN: "big win",
  SL_ZEXA: "wild line win",
  SL_TOKRA: "nice win",
  // the instant games
  // an init that comes while the bet's answer is out writes its balance as it comes
  OT_DRUMY: ["win", { initShows: true }],
  // every init writes its balance as it comes, the round going on
  OT_MIRAJ: ["blue", { initShows: true }],
  OT_NUVEX: ["one colour", { initShows: true }],
  // the crossing's answer shows its balance with it
  OT_WUMO: ["cash out", { answerShows: true }],
  OT_ZENTI: ["win", { initShows: true }],
  // keno and the pick grids
  KN_MUVO: ["all hits", { answerShows: true }],
  KN_QUOB: "all hits",
  // each dig's answer shows its balance with it
  KN_SOBE: ["all diamonds", { answerShows: true }],
  KN_ZOTU: "all hits",
  // the tables
  OT_SOVIK: "win",
  OT_ZYFO: "blackjack",
  OT_ZYQE: "player natural",
  // the live rooms
  // every init leaves the room for the home screen, from which the player joins again
  ML_JEVO: ["small", { restarts: (game) => game.player.enter(game) }],
  ML_KUV: "black middle card, andar wins",
  ML_KUVX: "black middle card, andar wins",
  // every init joins the first room again
  ML_PIRO: ["king of spades", { restarts: (game) => game.untilHidden("LoadingScreen") }],
};

for (const [code, entry] of Object.entries(GAMES)) {
  const [outcome, { restarts, answerShows = false, initShows = false } = {}] = [entry].flat();
  const name = restarts
    ? "an init during a winning round starts afresh on the init's balance"
    : initShows
      ? "an init during a winning round shows its balance as it comes"
      : "an init during a winning round shows its balance once the round's result does";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const { server } = game;
    const [before, asked] = [server.balance, server.requests.length];
    server.force(outcome);
    await game.player.playRound(game, outcome);
    // The server has settled the round, its balance ahead of the one shown, and the init comes just after the answer;
    // the player makes the round's choices. Where the answer shows its own balance, the init comes a frame after it.
    let during;
    const isAnswered = () => server.requests.length > asked || server.balance !== before;
    const isAhead = async () => isAnswered() && server.balance > (during = await game.shownBalance()) + 0.005;
    for (const end = game.time + 60; !(await (answerShows ? isAnswered() : isAhead())); await game.step(0.1)) {
      assert.ok(game.time < end, `the server's ${server.balance} never ran ahead of the game's ${during}`);
      await game.assist();
    }
    if (answerShows) {
      await game.frames(1);
      during = await game.shownBalance();
    }
    initAgain(server);
    if (restarts) {
      await game.frames(3);
      await restarts(game);
      await game.checkBalance();
    }
    if (initShows) {
      await game.frames(3);
      const shown = await game.shownBalance();
      assert.ok(Math.abs(shown - server.balance) <= 0.005, `the game shows ${shown}, not the init's ${server.balance}`);
    }
    for (const end = game.time + 0.3; !restarts && !initShows && game.time < end; await game.frames(1)) {
      const shown = await game.shownBalance();
      assert.ok(
        shown <= during + 0.005,
        `the game shows the init's ${shown} while its round, at ${during}, still plays`,
      );
    }
    await game.rest();
    await game.checkBalance();
  });
}
