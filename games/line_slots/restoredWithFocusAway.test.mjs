// A window minimized out of focus and restored while focus is still elsewhere: where each focus and pause report
// stands by its own value, the resume brings the game to the front and a minute later the link holds; where the two
// join, the game is still away and the minute ends the link.
import { assert, launch, test } from "../../tests/support/game.mjs";

const BY_EACH_REPORT = [
  "SL_TRUV",
  "SL_JOXU",
  "SL_OKRU",
  "SL_KOTI",
  "SL_ZOKY",
  "SL_BIRQ",
  "SL_PINWE",
  "SL_NIRA",
  "SL_DOXU",
];
const JOINED = ["SL_QULA", "SL_VUXO", "SL_FAXU", "SL_MUFR", "SL_QOXE"];

for (const [code, inFront] of [...BY_EACH_REPORT.map((code) => [code, true]), ...JOINED.map((code) => [code, false])])
  test(`${code}: restored with focus still away, the game ${inFront ? "is in front again" : "stays away"}`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    await game.focus(false);
    await game.minimize(true);
    await game.step(5);
    await game.minimize(false);
    await game.step(61);
    assert.equal(await game.visible("DisconnectPopup"), !inFront);
    assert.equal(game.server.world.host.sessions.size > 0, inFront);
  });
