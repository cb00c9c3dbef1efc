// A turning reel's strip passes its loop over and over, each pass from the top to the bottom in the same time along
// the game's own curve: the tweening facility's default (out-quad) unless the game names another.
import { launch, test } from "../../tests/support/game.mjs";
import { checkLoopCurve } from "../../tests/support/loopFit.mjs";

// [code, the curve of its loop, the seconds of one pass, the seconds after the press when the loop already runs]
for (const [code, curve, seconds, after = 0.8] of [
  ["SL_ZIJO", "out-quad", 0.2],
  ["SL_HOTU", "out-quad", 0.2],
  ["SL_NAVO", "out-quad", 0.2],
  ["SL_ZIPA", "linear", 0.2],
  ["SL_KANU", "in-out-sine", 0.2],
  ["SL_BIRQ", "out-quad", 0.2],
  ["SL_JOVU", "out-quad", 0.2],
  ["SL_WIXO", "out-quad", 0.2],
  ["SL_FAXU", "linear", 0.6],
  ["SL_PINWE", "linear", 0.4],
  ["SL_MUFR", "out-quad", 0.2],
  ["SL_NUXO", "out-quad", 0.2],
  ["SL_QOZU", "out-quad", 0.2],
  ["SL_WUPE", "out-quad", 0.2],
  ["SL_JEZU", "out-quad", 0.2],
  ["SL_TRUV", "out-quad", 0.2],
  ["SL_VUKO", "out-quad", 0.2],
  ["SL_KAPI", "out-quad", 0.2],
  ["SL_OKRU", "out-quad", 0.2],
  ["SL_ZOXI", "out-quad", 0.2],
  ["SL_PAVU", "out-quad", 0.2],
  ["SL_QOXE", "out-quad", 0.2],
  ["SL_ZOKY", "out-quad", 0.2],
  ["SL_KOTI", "out-quad", 0.2],
  ["SL_XOJU", "out-quad", 0.2],
  ["SL_BUXA", "out-quad", 0.2],
  ["SL_NIRA", "out-quad", 0.07],
  ["SL_VUXO", "linear", 0.4],
  ["SL_MIRU", "out-quad", 0.2],
  ["SL_VUQI", "linear", 0.3],
  ["SL_GOKI", "linear", 0.3],
  ["SL_QUZA", "out-quad", 0.2],
  ["SL_TOVU", "linear", 0.7],
  ["SL_JOXU", "linear", 0.2],
  ["SL_MIVA", "linear", 0.45],
  ["SL_PAFO", "linear", 0.4],
  // Each of these leads in with a pass of its own before the loop.
  ["SL_DOXU", "linear", 0.5],
  ["SL_QULA", "linear", 0.4],
  ["SL_TRAX", "linear", 0.8, 1.4],
  // These run at one speed: the pass takes its strip's length over it.
  ["SL_DUWA", "linear", (5 * 200) / 6100],
  ["SL_ZOKE", "linear", (6 * 185) / 2857],
  ["SL_ROMIX", "linear", (24 * 140) / 8350],
  ["SL_ZUQI", "linear", (24 * 146) / 8350],
]) {
  test(`${code}: a turning strip passes its loop every ${+seconds.toFixed(3)} s, ${curve}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.fault("request", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(after);
    const ys = [];
    for (let frame = 0; frame < 72; frame++, await game.frames(1))
      ys.push((await game.node("Window/Reel0")).position.y);
    checkLoopCurve(ys, curve, seconds);
    await game.rest();
  });
}
