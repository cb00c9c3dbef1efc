// A named outcome forced while a game is in the middle of its free spins: played as a free spin where the free
// spins can have it, and kept for the first round that can where they cannot. Never a server error.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startServer } from "../index.mjs";
import { Player } from "../testing/Player.mjs";

/** By family: a game, the outcome that starts its free spins, and one forced in them. */
const GAMES = [
  { family: "line", code: "SL_JEZU", trigger: "free spins", forced: "just under five bets", applies: false },
  { family: "line", code: "SL_PAFO", trigger: "free spins", forced: "free spins", applies: false },
  { family: "line", code: "SL_ZIJO", trigger: "free spins", forced: "big win", applies: true },
  { family: "buffer", code: "SL_LOFA", trigger: "trigger", forced: "loss", applies: false },
  { family: "buffer", code: "SL_ZEKU", trigger: "wheel FREE_GAMES", forced: "wheel FREE_GAMES", applies: false },
  { family: "strip", code: "SL_ZUNO", trigger: "free spins", forced: "losing", applies: false },
  { family: "manager", code: "SL_BUVI", trigger: "free spins", forced: "board", applies: false },
  { family: "classic", code: "SL_WUXA", trigger: "free games", forced: "one line", applies: true },
  { family: "controller", code: "SL_FOXI", trigger: "free spins", forced: "big win", applies: true },
  { family: "history", code: "SL_ROJA", trigger: "free spins", forced: "loss", applies: true },
  { family: "presenter", code: "SL_JOZA", trigger: "free spins", forced: "loss", applies: true },
  { family: "feature", code: "SL_YUXI", trigger: "free games", forced: "big win", applies: true },
  { family: "hybrid", code: "SL_JAVU", trigger: "free games", forced: "big win", applies: true },
  {
    family: "tumble",
    code: "SL_TOKRA",
    trigger: "free spins",
    forced: "loss",
    applies: true,
    spin: { betAmount: 0.2 },
  },
  { family: "ways", code: "SL_VOZU", trigger: "free spins", forced: "big win", applies: true },
];

async function playing(t, code, more) {
  const server = await startServer({ stepped: true });
  const links = [];
  t.after(async () => {
    links.forEach((link) => link.socket.close());
    await server.close();
  });
  server.arrange("catalogue", [code]);
  const player = await new Player(server).signIn();
  const link = await player.launch(code);
  links.push(link);
  await link.next("game:init");
  const lastRound = () => server.world.ledger.rounds(server.account)[0];
  /** One spin, and whether the server played it free. */
  const spin = async (isFreeSpin) => {
    link.send("SPIN", { betIndex: 0, isFreeSpin, ...more });
    assert.deepEqual(await link.drain("internalError"), []);
    const [answer] = (await link.drain("result")).map((text) => JSON.parse(text));
    // A game that tells free spins by their flag refuses the wrong one.
    if (answer.success === false) return spin(!isFreeSpin);
    return lastRound().bet === 0;
  };
  return { server, spin };
}

for (const { family, code, trigger, forced, applies, spin: more } of GAMES)
  test(`${code} (${family} slots): "${forced}" forced in free spins is ${applies ? "a free spin" : "kept for the next round"}`, async (t) => {
    const { server, spin } = await playing(t, code, more);
    server.force(trigger);
    await spin(false);
    assert.deepEqual(server.forced, []);
    server.force(forced);
    const free = await spin(true);
    assert.ok(free, "the trigger's next spin is a free one");
    assert.deepEqual(server.forced, applies ? [] : [forced]);
    // The free spins go on by chance until they end, and the round after them is the forced one.
    let rounds = 0;
    let wasFree = free;
    while (!applies && server.forced.length > 0) {
      assert.ok(++rounds < 60, "the forced outcome is played once the free spins are over");
      wasFree = await spin(wasFree);
      if (server.forced.length > 0) continue;
      assert.equal(wasFree, false, "the forced outcome is played in a paid round");
    }
    assert.deepEqual(server.errors, []);
  });
