import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import test from "node:test";
import { HOUR } from "../base/clock.mjs";
import { money, range } from "../rules/index.mjs";
import { signedIn } from "../testing/Player.mjs";
import { DAMAGE_KINDS } from "../base/Vandal.mjs";

async function inGame(t, options) {
  const { server, player } = await signedIn(t, options);
  const game = await player.launch("SL_TEST");
  return { server, player, game, spin: () => game.request("SPIN", { betIndex: 1 }) };
}

test("rounds move the one wallet and show in the reports", async (t) => {
  const { server, player, game, spin } = await inGame(t);
  assert.equal(JSON.parse(await game.next("game:init")).player.balance, 10_000);

  server.force("loss");
  server.force("several lines");
  assert.equal((await spin()).player.balance, 9995);
  const { payload } = await spin();
  assert.ok(payload.wins.length > 1);
  assert.equal((await player.data("GET /users/me")).balance, money(9990 + payload.win));
  assert.deepEqual(server.requests[1], { type: "SPIN", payload: { betIndex: 1 } });

  const report = await player.call("GET /reports/spins/me?page=2&limit=1");
  assert.deepEqual(report.meta, { total: 2, page: 2, limit: 1, pages: 2 });
  assert.deepEqual([report.data[0].inBalance, report.data[0].outBalance], ["10000.00", "9995.00"]);
  assert.equal((await player.data("GET /reports/sessions/me"))[0].spinsCount, 2);
});

test("a game is served on whatever namespace the launch hands over, and the platform's stay its own", async (t) => {
  const { server, player } = await signedIn(t);
  for (const namespace of ["/", "/tables-2", "/playground-multiplayer"]) {
    const game = await player.launch("SL_TEST", namespace);
    assert.equal(JSON.parse(await game.next("game:init")).player.balance, 10_000);
    game.socket.close();
  }
  assert.deepEqual(
    server.received("connect /*").map(({ name }) => name),
    ["connect /", "connect /tables-2", "connect /playground-multiplayer"],
  );
  server.fault("connect /tables-2", { status: 403, times: 1 });
  await assert.rejects(player.launch("SL_TEST", "/tables-2"));
  server.fault("connect /tables-2", { refuse: "Closed for the night" });
  await assert.rejects(player.launch("SL_TEST", "/tables-2"), /Closed for the night/);
  await assert.rejects(player.launch("SL_TEST", "/features"), /./);
});

test("rigging, quirks and misspelt outcomes", async (t) => {
  const { server, spin } = await inGame(t);
  assert.deepEqual(await server.outcomes("SL_TEST"), ["loss", "several lines", "free spins"]);
  assert.throws(() => server.force("jackpot"), /has no outcome "jackpot"/);
  server.force("free spins");
  assert.equal((await spin()).payload.freeSpins, 5);

  const before = server.balance;
  server.force({ grid: range(3).map(() => [3, 3, 3, 3, 3]) });
  assert.equal((await spin()).player.balance, money(before + 1000));
  server.force("no matrix");
  assert.deepEqual([(await spin()).matrix, (await spin()).matrix.length], [undefined, 3]);
});

test("a refused request costs nothing and keeps the forced outcome", async (t) => {
  const { server, game, spin } = await inGame(t);
  server.balance = 4.99;
  server.force("loss");
  assert.equal((await spin()).message, "Insufficient balance");
  for (const betIndex of [-1, 3, "length", null])
    assert.equal((await game.request("SPIN", { betIndex })).success, false);
  assert.equal((await game.request("constructor")).success, false);
  assert.deepEqual([server.balance, server.forced], [4.99, ["loss"]]);
});

test("only a live launch token opens a game", async (t) => {
  const { server, player } = await signedIn(t);
  await assert.rejects(player.connect("/playground"), /invalid token/);
  const token = new URL((await player.data("GET /games/slug/SL_TEST/play")).token).searchParams.get("token");
  await assert.rejects(player.connect("/features", { token }), /invalid token/);
  server.clock.advance(13 * HOUR);
  await assert.rejects(player.connect("/playground", { token }), /Session expired/);
});

test("link faults", async (t) => {
  const { server, game, spin } = await inGame(t);
  server.fault("SPIN", { delay: 3000, times: 1 });
  game.send("SPIN", { betIndex: 0 });
  await game.drain();
  server.clock.advance(2999);
  assert.deepEqual(await game.drain("result"), []);
  server.clock.advance(1);
  assert.equal((await game.drain("result")).length, 1);

  // A status alone refuses, with an empty message, as `refuse` does; with a body the body goes out.
  server.force("loss");
  const balance = server.balance;
  server.fault("SPIN", { status: 503, times: 1 });
  const refused = await spin();
  assert.deepEqual([refused.success, refused.message], [false, ""]);
  assert.deepEqual([server.balance, server.forced], [balance, ["loss"]]);
  server.fault("SPIN", { status: 503, body: { id: "ResultData", success: true, stood: "in" }, times: 1 });
  assert.equal((await spin()).stood, "in");

  const lift = server.fault("request", { malformed: true });
  await assert.rejects(spin(), SyntaxError);
  lift();
  assert.equal(JSON.parse(await game.ask("request", '{"type":"SPIN","payload":{"betIndex":0}}')).success, true);

  const error = new Promise((resolve) => game.socket.once("connect_error", resolve));
  server.socketError("Session expired");
  assert.equal((await error).message, "Session expired");
});

test("the lobby and the game hear of each other", async (t) => {
  const { server, player, game } = await inGame(t);
  const lobby = await player.connect();
  game.send("JACKPOT_OPEN", { tier: "minor" });
  assert.deepEqual(await lobby.next("jackpot:open"), { tier: "minor" });
  const { reward } = await player.data(`POST /features/bonusSpin/${player.user._id}`, { type: "daily" });
  assert.equal(JSON.parse(await game.next("balance:sync")).balance, 10_000 + reward);
  server.clock.advance(5000);
  assert.match(JSON.parse(await game.next("jackpot:sync")).values.grandJackpot, /^\d+\.\d\d$/);

  await player.connect("/features", { deviceId: "second" });
  await Promise.all([lobby.next("ANOTHER_DEVICE_CONNECTED"), game.next("AnotherDevice")]);
  assert.equal((await game.request("SPIN", { betIndex: 0 })).success, false);
  server.drop("game");
  assert.equal(await game.next("disconnect"), "transport close");
});

test("every kind of damage changes what arrives, the same way for the same seed", async (t) => {
  async function arrivals(kind) {
    const { server, game } = await inGame(t);
    if (kind) server.hostile(7, { rate: 1, kinds: [kind], spare: ["jackpot:sync"] });
    game.send("SPIN", { betIndex: 0 });
    if (kind === "cut off") return [await game.next("result"), await game.next("disconnect")];
    await game.drain();
    server.clock.advance(8000);
    assert.equal(server.damaged.length, kind ? 1 : 0);
    return game.drain("result");
  }
  const sound = await arrivals();
  assert.deepEqual(await arrivals(), sound);
  for (const kind of DAMAGE_KINDS) {
    const damaged = await arrivals(kind);
    assert.notDeepEqual(damaged, sound, kind);
    assert.deepEqual(await arrivals(kind), damaged, kind);
  }
});

test("a shared room runs on the clock, and pays a player who has left", async (t) => {
  const { server, player } = await signedIn(t);
  server.arrange("catalogue", ["ML_ROOM"]);
  server.world.host.library.add("ML_ROOM", {
    sendsObjects: true,
    outcomes: { six: (die) => die === 6 },
    open({ clock, random, draw }) {
      const room = { bettors: [] };
      clock.after(1000, () => {
        const die = draw(() => random.int(1, 6));
        for (const session of room.bettors) session.send("game:dice_result", { die, win: session.pay(die * 10) });
      });
      return room;
    },
    init: () => ({}),
    requests: {
      PLACE_BET(session) {
        session.raise(30);
        session.refund(20);
        session.shared.bettors.push(session);
        return session.player;
      },
    },
  });
  const [stays, leaves] = [await player.launch("ML_ROOM"), await player.launch("ML_ROOM")];
  assert.equal(await stays.ask("request", '{"type":"PLACE_BET"}'), '{"balance":9990}');
  await leaves.ask("request", '{"type":"PLACE_BET"}');
  server.session.socket.disconnect();

  server.force("six");
  server.clock.advance(1000);
  assert.deepEqual(await stays.next("game:dice_result"), { die: 6, win: 60 });
  assert.equal(server.balance, 10_100);
});

test("a person at the client picks the next round with server/force.mjs", async (t) => {
  const { server, game, spin } = await inGame(t, { handForcing: true });
  await game.next("game:init");
  const port = new URL(server.url).port;
  const force = (...words) =>
    new Promise((resolve) =>
      execFile(process.execPath, ["server/force.mjs", "--port", port, ...words], (error, stdout, stderr) =>
        resolve({ status: error?.code ?? 0, said: `${stdout}${stderr}` }),
      ),
    );

  const listed = await force();
  assert.deepEqual(listed, {
    status: 0,
    said: "SL_TEST can be told to play:\n  loss\n  several lines\n  free spins\n  no matrix\n",
  });
  assert.deepEqual(await force("jackpot"), {
    status: 1,
    said: 'SL_TEST has no outcome "jackpot"; it has loss, several lines, free spins\n',
  });
  assert.deepEqual(await force("free spins"), { status: 0, said: "SL_TEST plays next: free spins\n" });
  assert.ok((await spin()).payload.freeSpins > 0);
  const page = await fetch(`${server.url}/stand-in/force`, { method: "POST", body: '{"outcome":"loss"}' });
  assert.equal(page.status, 404, "a body that is not declared JSON, as a web page sends it, is not read");
  assert.deepEqual(server.forced, []);
});

test("a round forced by hand for one game is dropped when another game deals first", async (t) => {
  const { server, player, game } = await inGame(t, { handForcing: true });
  await game.next("game:init");
  const force = (outcome) =>
    fetch(`${server.url}/stand-in/force`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ outcome }),
    }).then((response) => response.json());
  assert.deepEqual((await force("free spins")).data.forced, ["free spins"]);
  game.socket.close();
  server.arrange("catalogue", ["SL_OTHER"]);
  server.world.host.library.add("SL_OTHER", {
    outcomes: { loss: (round) => round.win === 0 },
    init: () => ({}),
    requests: {
      SPIN(session) {
        session.stake(1);
        return session.draw(() => ({ win: 0 }));
      },
    },
  });
  const other = await player.launch("SL_OTHER");
  await other.next("game:init");
  assert.deepEqual((await force("loss")).data, { game: "SL_OTHER", forced: ["loss"] });
  assert.deepEqual(await other.request("SPIN", {}), { win: 0 });
  assert.deepEqual(await other.request("SPIN", {}), { win: 0 });
  assert.deepEqual(server.forced, []);
});

test("a server started for tests takes no forcing over HTTP", async (t) => {
  const { server } = await inGame(t);
  assert.equal((await fetch(`${server.url}/stand-in/outcomes`)).status, 404);
});
