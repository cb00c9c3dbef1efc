// A minute away from the game, once it has entered: the link closed for it is told in the game's own words and at
// its own level, a plain line for some, a warning or an error for others; a game that only shows it tells nothing.
import { assert, launch, test } from "../tests/support/game.mjs";

const dash = "[SOCKET] Background timeout — closing connection";
const hyphen = "[SOCKET] Background timeout - closing connection";
const byHost = (game, hidden) => game.member("UIManager", "OnFocusChanged", hidden ? "0" : "1");
const byWindow = (game, hidden) => game.focus(!hidden);

const TOLD = {
  KN_MUVO: { told: null },
  KN_QUOB: { told: ["warning", dash] },
  KN_SOBE: { told: ["info", dash] },
  KN_ZOTU: { told: ["warning", dash] },
  ML_JEVO: { told: ["error", "[SOCKET] Background timeout"] },
  ML_KUV: { told: ["warning", dash] },
  ML_KUVX: {
    told: ["warning", dash],
    away: (game, hidden) => game.member("UiManager", "OnFocusChanged", hidden ? "0" : "1"),
  },
  ML_PIRO: { told: ["warning", dash], away: byWindow },
  OT_DRUMY: { told: ["warning", dash] },
  OT_MIRAJ: { told: ["warning", dash] },
  OT_NUVEX: { told: ["warning", dash] },
  OT_SOVIK: { told: ["warning", dash] },
  OT_WUMO: { told: ["warning", dash] },
  OT_ZENTI: { told: ["warning", dash] },
  OT_ZYFO: { told: ["warning", dash] },
  OT_ZYQE: { told: ["warning", dash] },
  SL_BIRQ: { told: ["warning", dash] },
  SL_DUKI: { told: ["warning", dash] },
  SL_KOMZ: { told: ["warning", "[SL-KOMZ] Background timeout: closing connection."], away: byWindow },
  SL_LOFA: { told: ["warning", dash] },
  SL_NOXA: { told: ["warning", hyphen], away: byWindow },
  SL_NUXO: { told: null },
  SL_QEJU: { told: null },
  SL_QERN: { told: ["info", dash] },
  SL_QOZU: { told: ["warning", dash] },
  SL_RG: { told: ["warning", dash] },
  SL_TIKO: { told: ["warning", hyphen], away: byWindow },
  SL_ZUNO: { told: ["warning", "[SL-ZUNO] Background timeout — closing connection"], away: byWindow },
};

for (const [code, { told: expected, away = byHost }] of Object.entries(TOLD)) {
  const level = { info: "a plain line", warning: "a warning", error: "an error" }[expected?.[0]];
  const how = expected === null ? "told nothing" : `told as "${expected[1]}", ${level}`;
  test(`${code}: a minute away is ${how}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    await away(game, true);
    await game.step(62);
    const told = game.log
      .slice(from)
      .filter(({ text }) => (expected === null ? /background/i.test(text) : text === expected[1]));
    game.takeFaults();
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      expected === null ? [] : [expected],
    );
    if (expected === null) assert.equal(await game.visible("DisconnectPopup"), true, "the link closes all the same");
  });
}
