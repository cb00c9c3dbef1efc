// A round's answer that reads but holds what no sound server sends (its lists empty, ids that name nothing, no
// balance) ends the round the game's way: the game comes back to rest without a fault, and the balance shows one that
// the server gave, or none while the round's booking is in doubt. One game of each family.
import { assert, launch, test } from "../tests/support/game.mjs";

/** Calls `visit(owner, key, value)` on every member, at any depth; a visit that returns false goes no deeper. */
function walk(value, visit) {
  if (value === null || typeof value !== "object") return;
  for (const [key, inner] of Object.entries(value)) if (visit(value, key, inner) !== false) walk(inner, visit);
}

const isDigits = (value) => typeof value === "string" && /^\d+$/.test(value);
const stray = (value) => (typeof value === "number" ? 999 : isDigits(value) ? "999" : value);
const strayAll = (list) => list.map((entry) => (Array.isArray(entry) ? strayAll(entry) : stray(entry)));
const naming = /matrix|symbol|reels|id$|Id$|index|Index|number|Number|card|Card/;

const damage = {
  "its lists empty": (answer) =>
    walk(answer, (owner, key, value) => {
      if (!Array.isArray(value) || value.length === 0 || key === "bets") return true;
      owner[key] = [];
      return false;
    }),
  "ids that name nothing": (answer) =>
    walk(answer, (owner, key, value) => {
      if (!naming.test(key) || key === "id") return true;
      owner[key] = Array.isArray(value) ? strayAll(value) : stray(value);
      return !Array.isArray(value);
    }),
  "no balance": (answer) =>
    walk(answer, (owner, key) => {
      if (/balance/i.test(key)) delete owner[key];
    }),
};

const families = [
  "SL_QADO",
  "SL_VOZU",
  "SL_ZIJO",
  "SL_KOMZ",
  "SL_RG",
  "SL_QOVI",
  "SL_JOZA",
  "SL_YUXI",
  "SL_VUNO",
  "SL_JAVU",
  "SL_DUMO",
  "SL_GAVO",
  "SL_TOKRA",
  "OT_SOVIK",
  "ML_KUV",
  "KN_QUOB",
  "OT_DRUMY",
];

for (const code of families)
  test(`${code}: a round's answer with its lists empty, ids that name nothing or no balance ends the round`, async (t) => {
    for (const [name, spoil] of Object.entries(damage)) {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      const { server } = game;
      let spoiled = 0;
      server.fault("request", {
        times: 1,
        edit: (answer) => {
          spoiled++;
          spoil(answer);
        },
      });
      await game.player.playRound(game);
      await game.rest({ within: 60 });
      assert.equal(spoiled, 1, `${name}: no answer came`);
      const text = await game.balanceText();
      const shown = /\d/.test(text) ? (await game.shownBalance()).toFixed(2) : "";
      const given = ["1000.00", server.balance.toFixed(2), ""];
      assert.ok(given.includes(shown), `${name}: the game shows "${text}"; the server gave 1000 and ${server.balance}`);
      assert.deepEqual(await game.overflows(), [], name);
      await game.close();
    }
  });
