// What a numbered line button writes to the log as the pointer enters it, presses and releases it and leaves it. A
// press and a release write their lines in the games that log every handler, while they act only in a browser on a
// phone; the games that log nothing but in such a browser write no line for them here.
import { assert, launch, test } from "../../tests/support/game.mjs";

const EACH = ["run on pointer enter", "run on pointer down", "run on pointer up", "run on pointer exit"];
const WAY = ["run on pointer enter", "run on pointer exit"];
const GAMES = [
  { code: "SL_ZOXI", logged: EACH },
  { code: "SL_PAVU", logged: EACH },
  { code: "SL_ZOKY", logged: EACH },
  { code: "SL_OKRU", logged: EACH },
  { code: "SL_VUKO", logged: WAY },
  { code: "SL_NUXO", logged: [] },
  { code: "SL_QOZU", logged: [] },
  { code: "SL_FIRO", logged: [] },
  { code: "SL_KAPI", logged: [] },
  { code: "SL_MUFR", logged: [] },
];
const LINES = new Set([...EACH, "run on pointer Down", "run on pointer UP"]);

for (const { code, logged } of GAMES)
  test(`${code}: a line button hovered, pressed, released and left logs ${logged.length} lines`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const from = game.log.length;
    await game.hover("LineButton3");
    await game.tap("LineButton3");
    await game.step(0.2);
    await game.hover("Spin");
    await game.frames(2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => LINES.has(text)),
      logged,
    );
  });
