// Free spins, respins and a feature's rounds are played at the bet of the spin that won them, whatever bet a later
// request asks for: within a visit, and for a player who leaves in them and comes back.
//
// Each game is played twice on servers with the same seed, the trigger at the least bet both times. One run keeps
// asking for the least bet; the other asks for a higher one through the feature. Their feature rounds must win the
// same, and win something, so that a round dealt at the higher bet cannot hide.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { startServer } from "../index.mjs";
import { Player } from "../testing/Player.mjs";

/**
 * By game: the outcome that starts the feature (a name, or a name and its rigging), and whether the player leaves
 * after its first round and comes back. `wins` is an outcome forced in the feature so that it wins, where chance
 * alone may leave it dry; `chooses` the request that picks the free spins or the feature that brings them, where
 * the player picks. `waits` is a bonus that plays first, one request at a time until its answer says it is over,
 * after which the free spins begin with the next paid spin; that spin asks for the bet of the run.
 */
const freeSpinOption = { Event: "FREESPINOPTION", option: 0 };
const GAMES = [
  { code: "SL_ZEXA", feature: "free spins", leaves: true },
  { code: "SL_ZEXA", feature: "hold and win", leaves: true },
  { code: "SL_PINWE", feature: "free spins", leaves: true },
  { code: "SL_KANU", feature: ["free spins", { index: 5 }], leaves: true },
  { code: "SL_KANU", feature: ["free spins", { index: 5 }] },
  { code: "SL_WUXA", feature: "free games", leaves: true, wins: "one line" },
  { code: "SL_DUKI", feature: "free games", wins: "two ways" },
  { code: "SL_YEBU", feature: "free games", wins: "one line" },
  { code: "SL_BIRQ", feature: "free spins", wins: "one line" },
  { code: "SL_KAPI", feature: "free spins", wins: "one line" },
  { code: "SL_DOXU", feature: "free spins", wins: "one fall" },
  { code: "SL_FAXU", feature: "free spins", wins: "one line" },
  { code: "SL_QOJE", feature: "free spins", wins: "one line" },
  { code: "SL_ZOKE", feature: "free spins", wins: "two ways" },
  { code: "SL_OKRU", feature: "free spins", wins: "one line" },
  { code: "SL_MIVA", feature: "free spins", wins: "three alike" },
  { code: "SL_XOJU", feature: "respins", wins: "one line" },
  { code: "SL_JEZU", feature: "free spins", wins: "one combination" },
  { code: "SL_DUMO", feature: "free-spin trigger", wins: "lines" },
  { code: "SL_GOKI", feature: "free spins", wins: "one combination", chooses: ["FREESPIN", freeSpinOption] },
  { code: "SL_QUZA", feature: "free spins", wins: "one line", chooses: ["FREESPIN", freeSpinOption] },
  { code: "SL_MIRU", feature: "jackpot pick", wins: "ways win", chooses: ["PICKJACKPOT", {}] },
  {
    code: "SL_ZOWI",
    feature: "board bonus with free spins",
    leaves: true,
    wins: "lines",
    waits: { request: "BONUS", over: (answer) => answer.payload.isOver },
  },
];

/** A higher bet than the least, which every game offers. */
const RAISED = 3;

/** The events that carry a game's init and its answers. */
async function eventsOf(code) {
  const families = new URL("../../games/", import.meta.url);
  const family = fs
    .readdirSync(families)
    .find((name) => fs.existsSync(new URL(`${name}/${code}/server.mjs`, families)));
  const { default: rules } = await import(new URL(`${family}/${code}/server.mjs`, families));
  return { init: rules.initEvent ?? "game:init", result: rules.resultEvent ?? "result" };
}

/** Plays the trigger at the least bet and the feature to its end; gives the wins of the feature's free rounds. */
async function featureWins(t, { code, feature, leaves, wins, chooses, waits }, betIndex) {
  const server = await startServer({ stepped: true });
  const links = [];
  t.after(async () => {
    links.forEach((link) => link.socket.close());
    await server.close();
  });
  server.arrange("catalogue", [code]);
  const player = await new Player(server).signIn();
  server.balance = 10000;
  const events = await eventsOf(code);
  const open = async () => {
    const link = await player.launch(code);
    links.push(link);
    await link.next(events.init);
    return link;
  };
  let link = await open();
  const rounds = () => server.world.ledger.rounds(server.account);
  const answersOf = async (event) =>
    (await link.drain(event)).map((sent) => (typeof sent === "string" ? JSON.parse(sent) : sent));
  const spin = async (request) => {
    const before = rounds().length;
    link.send("SPIN", request);
    assert.deepEqual(await link.drain("internalError"), []);
    const [answer] = await answersOf(events.result);
    assert.equal(rounds().length, answer.success === false ? before : before + 1);
    return answer.success === false ? null : rounds()[0];
  };

  server.force(...[feature].flat());
  const trigger = await spin({ betIndex: 0, isFreeSpin: false });
  assert.ok(trigger.bet > 0);
  if (chooses) {
    link.send(...chooses);
    await link.drain(events.result);
  }
  if (waits) {
    for (let played = 0; ; played++) {
      assert.ok(played < 80, "the bonus ends");
      link.send(waits.request, {});
      const [answer] = await answersOf(events.result);
      assert.equal(answer.success, true);
      if (waits.over(answer)) break;
    }
    assert.ok((await spin({ betIndex, isFreeSpin: false })).bet > 0);
  }
  const won = [];
  for (let played = 0; ; played++) {
    assert.ok(played < 80, "the feature ends");
    if (leaves && played === 1) {
      link.socket.close();
      link = await open();
    }
    if (wins) server.force(wins);
    const round = await spin({ betIndex, isFreeSpin: true });
    if (!round || round.bet > 0) break;
    won.push(round.win);
  }
  assert.deepEqual(server.errors, []);
  return won;
}

for (const game of GAMES) {
  const name = [game.feature].flat()[0];
  test(`${game.code} "${name}": its rounds are dealt at the trigger's bet when a higher one is asked for${game.leaves ? ", across a return" : ""}`, async (t) => {
    const kept = await featureWins(t, game, 0);
    assert.ok(kept.length > 0, "the feature has rounds");
    assert.ok(
      kept.some((win) => win > 0),
      "the feature wins something",
    );
    assert.deepEqual(await featureWins(t, game, RAISED), kept);
  });
}
