import { describe } from "node:test";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { checkFitsByMatch } from "../../../kit/live_room/testing.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";

const sent = ({ server }, wanted) =>
  server.requests.filter(({ type }) => type === wanted).map(({ payload }) => JSON.stringify(payload));
const stack = (option) => `PlayerBetComponent_${option}`;
const chipsOn = async (game, option) =>
  (await game.visible(stack(option))) ? game.texts(`${stack(option)}/Value`) : [];
const lit = (game, option) => game.visible(`Area_${option}/WinLight`);
const near = (value, wanted, within) => assert.ok(Math.abs(value - wanted) <= within, `${value}, not ${wanted}`);

/**
 * Seated at the casual table, in a room that moves only when it is told to: with the bets open, unless a forced
 * outcome seats the player elsewhere in a round.
 */
async function atTable(t, before = () => {}) {
  const game = await launch(t, "ML_JEVO", {
    ready: false,
    before(server) {
      server.balance = 1000;
      before(server);
    },
  });
  await game.player.enter(game);
  const { server } = game;
  const room = server.session.shared.room("casual");
  room.pause();
  room.botsPlay = false;
  const push = async (event, message = {}) => {
    room.broadcast(event, { roundId: room.roundId, ...message });
    await game.frames(2);
  };
  const player = () => server.session.shared.playerOf(server.session);
  /** A bet that the server takes and tells the room of, as the player's own would be. */
  const place = async (option, amount) => {
    room.place(player(), option, amount);
    await game.step(0.6);
  };
  return { game, server, room, push, place };
}

/** The init as the stand-in sends it, changed. */
const initWith = (server, change) => server.fault("game:init", { edit: (init) => change(init.gameData) });

test("a bet goes with the chosen chip, and shows only once the room is told of it", async (t) => {
  const { game, server, push } = await atTable(t, (server) =>
    initWith(server, (data) => {
      data.bets.casual = [10, 50, 100];
      data.wagers.side_bets.specific_3.max_bet_limit.casual = 500;
    }),
  );
  await game.tapThrough("MainChip");
  await game.untilTappable("ChipOption2");
  assert.deepEqual(await game.texts("ChipSelector/Options"), ["10", "50", "100"], "the level's chips fan out");
  await game.tap("ChipOption2");
  await game.step(0.6);
  assert.equal(await game.text("MainChip/Value"), "100");

  server.fault("PLACE_BET", { silence: true, times: 1 });
  await game.tap("Area_small");
  await game.step(0.5);
  assert.deepEqual(sent(game, "PLACE_BET"), ['{"amountIndex":2,"betType":"main_bets","betOption":"small"}']);
  assert.deepEqual(await chipsOn(game, "small"), []);

  await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: 175 });
  await game.step(0.6);
  assert.deepEqual(await chipsOn(game, "small"), ["100", "50", "10", "15"]);
  assert.equal(await game.text(`${stack("small")}/Total`), "175");

  server.fault("PLACE_BET", { refuse: "Limit reached", times: 1 });
  await game.tap("Area_specific_3_4");
  await game.step(0.2);
  assert.equal(await game.text("InGamePopup/Message"), "Max bet for Triple 4 is 500");
  // The message passes presses on to the table under it.
  await game.tap("Area_odd");
  await game.frames(2);
  assert.equal(sent(game, "PLACE_BET").length, 3);

  await push("game:bonus", { bonus: {} });
  await game.step(1.5);
  const before = server.requests.length;
  await game.tap("Area_big");
  await game.step(0.2);
  assert.equal(server.requests.length, before);
  assert.equal(await game.text("InGamePopup/Message"), "This Round is already closed. Please wait for next round");
  assert.ok(await game.visible("Locked"));
});

test("undo, cancel and double wait for their answers, and repeat needs a round with bets", async (t) => {
  const { game, server, room, place } = await atTable(t);
  assert.ok(!(await game.visible("RepeatButton")), "no repeat in the first round at a level");
  await place("small", 1);
  // One bet drawn as two chips.
  await place("sum_10", 15);
  assert.deepEqual(await chipsOn(game, "sum_10"), ["10", "5"]);

  server.fault("UNDO_BET", { delay: 1500, times: 1 });
  await game.tap("Undo/Button");
  await game.frames(2);
  for (const action of ["Cancel/Button", "Double/Button"]) {
    await game.tap(action);
    await game.frames(2);
    assert.equal(await game.text("InGamePopup/Message"), "Please wait...");
  }
  assert.deepEqual(await chipsOn(game, "sum_10"), ["10", "5"], "nothing changes before the answer");
  await game.step(1.6);
  assert.deepEqual(await chipsOn(game, "sum_10"), [], "every chip of the undone bet goes");
  assert.deepEqual(await chipsOn(game, "small"), ["1"]);

  const clinks = () => game.sounds.filter(({ clip }) => clip === "chip").length;
  const before = clinks();
  await game.tap("Cancel/Button");
  await game.step(0.2);
  assert.deepEqual(await chipsOn(game, "small"), []);
  assert.ok(await game.visible("ChipFlights/PoolChip0"), "the refund flies to the header");
  await game.step(1);
  assert.ok(!(await game.visible("ChipFlights/PoolChip0")));
  assert.ok(clinks() > before, "the chips clink as they arrive");

  await game.tap("Area_big");
  await game.step(0.6);
  await game.tap("Double/Button");
  await game.step(0.6);
  for (const type of ["UNDO_BET", "CANCEL_BET", "DOUBLE_BET"]) assert.deepEqual(sent(game, type), ["{}"], type);
  assert.deepEqual(await chipsOn(game, "big"), ["1", "1"]);
  assert.equal(await game.shownBalance(), server.balance);

  room.stepUntil(() => room.isOpen && room.bets.length === 0);
  await game.step(1);
  await game.untilTappable("RepeatButton");
  await game.tap("RepeatButton");
  await game.step(0.6);
  assert.deepEqual(sent(game, "REPEAT_BET"), ["{}"]);
  assert.deepEqual(await chipsOn(game, "big"), ["1", "1"]);
});

test("an undo or a cancel whose answer cannot be read takes off the table what the room was told was taken back", async (t) => {
  const { game, server, place } = await atTable(t);
  const total = async () => (await game.node("TotalStake/Total")).text;
  await place("small", 1);
  await place("sum_10", 15);
  await place("big", 5);
  server.fault("UNDO_BET", { malformed: true, times: 1 });
  await game.tap("Undo/Button");
  await game.step(1);
  assert.deepEqual(await chipsOn(game, "big"), []);
  assert.deepEqual(await chipsOn(game, "sum_10"), ["10", "5"]);
  assert.equal(await total(), "16");
  server.fault("CANCEL_BET", { malformed: true, times: 1 });
  await game.tap("Cancel/Button");
  await game.step(1);
  for (const option of ["small", "sum_10"]) assert.deepEqual(await chipsOn(game, option), [], option);
  assert.equal(await total(), "0");
  // The table goes on with the bets as the server has them.
  await game.tap("Area_odd");
  await game.step(0.6);
  assert.deepEqual(await chipsOn(game, "odd"), ["1"]);
  assert.equal(await total(), "1");
  assert.equal(await game.shownBalance(), server.balance);
});

test("a result lights its areas, pays the player's stacks and pops the profit", async (t) => {
  const { game, server, push } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  await game.tapThrough("Area_small", "Area_small");
  await game.step(0.6);
  await push("game:bonus", { bonus: { sum_9: [2, 4, 6], big: [10] } });
  await game.step(0.5);
  assert.ok(await game.visible("Locked"), "betting is locked");
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(1.8);
  assert.ok(!(await lit(game, "small")), "nothing lights before two seconds");
  await game.step(0.3);
  for (const option of ["small", "odd", "sum_9", "single_2", "single_5"]) assert.ok(await lit(game, option), option);
  for (const option of ["big", "even", "single_3"]) assert.ok(!(await lit(game, option)), option);
  await game.step(0.4);
  assert.ok(await game.visible(`${stack("small")}/PoolChip0`), "the dealer's chips land on the winning stack");

  const balance = 1234.5;
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 32.5, balance }] });
  await game.frames(2);
  assert.equal(await game.shownBalance(), balance);
  await game.step(0.6);
  assert.ok(!(await game.visible("WinPanel")));
  await game.step(0.3);
  assert.equal(await game.text("WinPanel/Amount"), "+12.50");
  await game.step(3);
  assert.deepEqual(await chipsOn(game, "small"), [], "the table is swept");
});

test("a server record's keys count only as spelled: a payout whose keys come in other letters is not the player's", async (t) => {
  const { game, server, push } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  await game.tapThrough("Area_small", "Area_small");
  await game.step(0.6);
  const before = await game.shownBalance();
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(2.5);
  await push("game:cashout", { payouts: [{ UserName: server.session.username, Win: 32.5, Balance: 1234.5 }] });
  await game.step(1);
  assert.equal(await game.shownBalance(), before, "no payout of the player's own");
  assert.ok(!(await game.visible("WinPanel")), "no profit pops");
});

test("the dealer's chips come down to the size of the stack that they join, and pass a winning total's number small", async (t) => {
  const { game, push, place } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  for (const option of ["sum_9", "small", "single_2"]) await place(option, 10);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(2.2);
  // The total's number, in the area's own units from its middle (x to the right, y down) on an area of 108 by 132.
  const area = (await game.node("Area_sum_9")).box;
  const unit = area.width / 108;
  const [centerX, centerY] = [area.x + area.width / 2, area.y + area.height / 2];
  const [left, right, top, bottom] = [
    centerX - 24 * unit,
    centerX + 24 * unit,
    centerY - 50 * unit,
    centerY - 18 * unit,
  ];
  const stackChip = async (option) => (await game.node(`PlayerBetComponent_${option}/Chip0`)).box.width;
  const narrow = await stackChip("sum_9");
  const pool = async (path = "") =>
    (await Promise.all(Array.from({ length: 25 }, (_, i) => game.nodes(`${path}PoolChip${i}`))))
      .flat()
      .filter((n) => n.visible);
  for (let frame = 0; frame < 50; frame++) {
    await game.frames(1);
    for (const { path, box } of await pool()) {
      const radius = box.width / 2;
      const [x, y] = [box.x + radius, box.y + radius];
      const gap = Math.hypot(x - Math.min(Math.max(x, left), right), y - Math.min(Math.max(y, top), bottom));
      if (gap < radius - 0.5)
        assert.ok(box.width <= narrow * 1.2, `frame ${frame}: ${path.slice(path.indexOf("Board"))}, ${box.width} wide`);
    }
  }
  for (const option of ["sum_9", "small", "single_2"]) {
    const landed = await pool(`PlayerBetComponent_${option}/`);
    assert.ok(landed.length > 0, option);
    const own = await stackChip(option);
    for (const { box } of landed) near(box.width, own, 0.5);
  }
});

test("a face's double that the init gives no wager for pays nothing on the table: its chips go with the losers'", async (t) => {
  const { game, push, place } = await atTable(t, (server) =>
    initWith(server, (data) => delete data.wagers.side_bets.single_match_2),
  );
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  for (const option of ["sum_9", "single_2"]) await place(option, 10);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(4);
  const landed = async (option) =>
    (await Promise.all(Array.from({ length: 25 }, (_, i) => game.nodes(`PlayerBetComponent_${option}/PoolChip${i}`))))
      .flat()
      .filter((n) => n.visible).length;
  assert.ok((await landed("sum_9")) > 0, "the total is paid");
  assert.equal(await landed("single_2"), 0, "the double of the face is not");
});

test("at the dice another player's losing chip shrinks away, and a winning one is joined by two or three win chips of twice its stake", async (t) => {
  const { game, room, push } = await atTable(t);
  room.place(room.bots[0], "small", 25);
  room.place(room.bots[1], "big", 25);
  await game.step(1.5);
  const labels = async (selector) => (await game.nodes(`${selector}/Amount`)).map(({ text }) => text);
  assert.deepEqual(
    [await labels("Area_small/Opponents/OpponentChip"), await labels("Area_big/Opponents/OpponentChip")],
    [["25"], ["25"]],
  );
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.until(async () => (await game.nodes("Area_big/Opponents/OpponentChip")).length === 0, { within: 6 });
  await game.step(1);
  const won = await labels("GameScreen/OpponentChips/OpponentChip");
  assert.ok([2, 3].includes(won.length), `${won}`);
  assert.deepEqual(won, Array(won.length).fill(won.length === 2 ? "25" : "16.67"));
  assert.deepEqual(await labels("Area_small/Opponents/OpponentChip"), ["25"]);
});

test("odd and even light by the total, a triple included, and win only as the server's side, read in any letter case, which only small letters light", async (t) => {
  const options = ["odd", "even", "big"];
  for (const { dice, matchSide, lit: shown, won } of [
    { dice: [3, 4, 6], matchSide: "big", lit: ["odd", "big"], won: ["big"] },
    { dice: [3, 4, 6], matchSide: "odd", lit: ["odd"], won: ["odd"] },
    { dice: [3, 4, 6], matchSide: "BIG", lit: ["odd"], won: ["big"] },
    { dice: [2, 2, 2], matchSide: "triple", lit: ["even"], won: [] },
  ]) {
    const { game, server, push, place } = await atTable(t);
    for (const option of options) await place(option, 10);
    await push("game:bonus", { bonus: {} });
    await game.step(0.5);
    const [dice1, dice2, dice3] = dice;
    await push("game:dice_result", { dice1, dice2, dice3, sum: dice1 + dice2 + dice3, matchSide });
    await game.step(5);
    const case_ = `${dice} with ${matchSide}`;
    for (const option of options)
      assert.equal(await lit(game, option), shown.includes(option), `${option} on ${case_}`);
    for (const option of won) assert.equal(await game.text(`${stack(option)}/Total`), "20", `${option} on ${case_}`);
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 20 * won.length }] });
    await game.step(0.3);
    for (const option of options) {
      const kept = (await chipsOn(game, option)).length > 0;
      assert.equal(kept, won.includes(option), `${option} ${won.includes(option) ? "kept" : "swept"} on ${case_}`);
    }
  }
});

test("a winning area with a bonus counts up to what the server pays on it, its multiplier included", async (t) => {
  const { game, server, room } = await atTable(t);
  server.force("bonus on the winning sum");
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  for (const option of ["sum_9", "small"]) await game.tap(`Area_${option}`);
  await game.step(0.6);
  assert.equal(server.balance, 1000 - 20);
  room.stepUntil(() => room.state.phase === "result");
  await game.step(5);
  // Dice 2, 2 and 5: the sum of 9 pays 6 to 1, six times over with its bonus; small pays 1 to 1 without one.
  assert.equal(await game.text(`${stack("sum_9")}/Total`), "370");
  assert.equal(await game.text(`${stack("small")}/Total`), "20");
  room.stepUntil(() => room.state.phase === "nextround");
  await game.step(1);
  // 370 and 20 come back for the 20 staked.
  assert.equal(await game.text("WinPanel/Amount"), "+370");
  assert.equal(await game.shownBalance(), server.balance);
  assert.equal(server.balance, 1000 - 20 + 370 + 20);
});

test("the server pays what the table counts as won: odd under a big result and a pair on its triple are swept", async (t) => {
  for (const { force, placed, kept } of [
    { force: "odd and big", placed: ["odd", "big"], kept: ["big"] },
    { force: "small", placed: ["small", "specific_3_2"], kept: ["small"] },
  ]) {
    const { game, server, room } = await atTable(t);
    server.force(force);
    await game.tapThrough("MainChip", "ChipOption2");
    await game.step(0.6);
    for (const option of placed) await game.tap(`Area_${option}`);
    await game.step(0.6);
    assert.equal(server.balance, 1000 - 20);
    room.stepUntil(() => room.state.phase === "result");
    await game.step(5);
    room.stepUntil(() => room.state.phase === "nextround");
    await game.step(1);
    for (const option of placed)
      assert.equal((await chipsOn(game, option)).length > 0, kept.includes(option), `${option} on ${force}`);
    // Each kept stake of 10 comes back with its even-money win.
    assert.equal(server.balance, 1000 - 20 + 20 * kept.length, force);
    assert.equal(await game.shownBalance(), server.balance);
  }
});

test("joining during the bets restores the player's stakes", async (t) => {
  const { game, room, push } = await atTable(t, (server) => server.force("join to standing bets"));
  await game.step(0.5);
  assert.ok(room.isOpen);
  assert.deepEqual(await chipsOn(game, "small"), ["10"]);
  assert.deepEqual(await chipsOn(game, "sum_9"), ["5"]);
  // The stake shows once the bets close; the opening slide must not have wiped it.
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  assert.equal(await game.text("TotalStake/Total"), "15");
});

test("a join's standing bets are told of in the log and restored only when its answer brings leaderboards", async (t) => {
  const told = (game) =>
    game.log.map(({ text }) => text).filter((text) => text.startsWith("[GameManager] OnRoomJoinedWithData:"));
  for (const [outcome, withBoards, wanted] of [
    [
      "join to standing bets",
      true,
      (count) => [
        `[GameManager] OnRoomJoinedWithData: Found ${count} existing bets, restoring opponent & player bets.`,
      ],
    ],
    ["join while betting", true, () => ["[GameManager] OnRoomJoinedWithData: No existing bets found"]],
    ["join to standing bets", false, () => []],
  ]) {
    let count;
    const { game } = await atTable(t, (server) => {
      server.force(outcome);
      server.fault("JOIN_LEVEL", {
        edit: (answer) => {
          count = answer.payload.bets?.length;
          if (!withBoards) delete answer.payload.leaderboards;
        },
      });
    });
    await game.step(0.5);
    assert.deepEqual(told(game), wanted(count), `${outcome}, ${withBoards ? "with" : "without"} leaderboards`);
    if (outcome === "join to standing bets")
      assert.deepEqual(await chipsOn(game, "small"), withBoards ? ["10"] : [], "the player's stake of 10");
  }
});

test("joining while the dice roll shows the bets closed", async (t) => {
  const { game, server } = await atTable(t, (server) => server.force("join while rolling"));
  assert.ok(await game.visible("Locked"));
  const before = server.requests.length;
  await game.tap("Area_small");
  await game.step(0.2);
  assert.equal(server.requests.length, before);
  assert.equal(await game.text("InGamePopup/Message"), "This Round is already closed. Please wait for next round");
});

test("the statistics count faces, sides and parity of the rounds given", async (t) => {
  const cases = [
    {
      rounds: [
        [1, 2, 3],
        [6, 6, 6],
        [4, 5, 6],
      ],
      shown: { RoundCount: "Last 3 Rounds", faces: ["11%", "11%", "11%", "11%", "11%", "45%"] },
      sides: { SMALL: "50%", BIG: "50%", ODD: "33%", EVEN: "67%" },
    },
    // Totals of 3 and 18 are neither small nor big.
    {
      rounds: [
        [1, 1, 1],
        [6, 6, 6],
      ],
      shown: { RoundCount: "Last 2 Rounds", faces: ["50%", "0%", "0%", "0%", "0%", "50%"] },
      sides: { SMALL: "0%", BIG: "0%", ODD: "50%", EVEN: "50%" },
    },
  ];
  for (const { rounds, shown, sides } of cases) {
    const stats = rounds.map(([dice1, dice2, dice3]) =>
      JSON.stringify({ dice1, dice2, dice3, sum: dice1 + dice2 + dice3, matchSide: "small" }),
    );
    const { game, push } = await atTable(t);
    await push("game:cashout", { payouts: [], stats });
    await game.tapThrough("StatsOpen");
    await game.step(1);
    assert.equal(await game.text("Stats/RoundCount"), shown.RoundCount);
    const faces = [];
    for (let face = 1; face <= 6; face++) faces.push(await game.text(`Stats/Face${face}/Pct`));
    assert.deepEqual(faces, shown.faces);
    for (const [side, pct] of Object.entries(sides)) assert.equal(await game.text(`Stats/${side}/Pct`), pct, side);
  }
});

test("a result's late steps never reach the next round's board", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(1);
  await push("game:round_start", { bettingEndTime: 20_000, serverTime: 5_000 });
  await game.step(1.5);
  for (const option of ["small", "sum_9", "single_2"]) assert.ok(!(await lit(game, option)), option);
  assert.equal(await game.text("PlaceBets/Seconds"), "14");
});

test("an answer or a payout without a balance leaves the balance shown", async (t) => {
  const { game, server, push } = await atTable(t);
  server.fault("PLACE_BET", { edit: ({ payload }) => delete payload.balance, times: 1 });
  await game.tap("Area_small");
  await game.step(0.6);
  assert.equal(await game.shownBalance(), 1000);
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 2 }] });
  await game.step(0.2);
  assert.equal(await game.shownBalance(), 1000);
});

test("popups slide on their own: a message and an error both come to rest", async (t) => {
  const { game, push } = await atTable(t);
  await push("error", { message: "Insufficient balance" });
  await game.frames(3);
  await push("error", { message: "Room is closing" });
  await game.step(0.5);
  assert.equal(Math.round((await game.node("InGamePopup")).position.x), 0);
  assert.equal(Math.round((await game.node("ErrorPopup")).position.x), 0);
  assert.equal(await game.text("ErrorPopup/Message"), "Room is closing");
  assert.equal(await game.text("ErrorPopup/Ok"), "Exit");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a start that cannot be used is told in the room's own line and leaves for the lobby from its popup", async (t) => {
  for (const [fault, line] of [
    [{ edit: (init) => delete init.gameData }, "[RESPONSE] game:init missing fields — gameData:False player:True"],
    [{ malformed: true }, "[RESPONSE] game:init parse error: "],
  ]) {
    const game = await launch(t, "ML_JEVO", { ready: false, before: (server) => server.fault("game:init", fault) });
    await game.untilVisible("ErrorPopup/text=Failed to initialize game session.");
    assert.equal(await game.text("ErrorPopup/Ok"), "OK");
    const told = game.log.filter(({ text }) => /game:init (missing|parse)|Init parse failed/.test(text));
    assert.equal(told.length, 1, JSON.stringify(told));
    assert.ok(told[0].text.startsWith(line) && told[0].level === "error", told[0].text);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  }
});

test("the countdown runs on the server's stamps, and the last five seconds stand out", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
  assert.equal(await game.text("PlaceBets/Seconds"), "8");
  assert.ok(!(await game.visible("PlaceBets/LastFive")));
  await game.step(3.05);
  assert.equal(await game.text("PlaceBets/Seconds"), "5");
  assert.ok(await game.visible("PlaceBets/LastFive"));
  for (const [timeRemaining, serverTime, shown] of [
    [60_001, 0, "5"], // implausible: ignored
    [-1, 0, "5"],
    [3_000, 5_000, "3"],
    [60_000, -4_000, "12"],
  ]) {
    await push("game:betting_timer", { bettingEndTime: 8_000, serverTime, timeRemaining });
    assert.equal(await game.text("PlaceBets/Seconds"), shown, `${timeRemaining} at ${serverTime}`);
  }
  assert.ok(!(await game.visible("PlaceBets/LastFive")), "twelve seconds are not the last five");
  await push("game:bonus", { bonus: {} });
  assert.ok(await game.visible("Locked"));
  // Multipliers beyond any whole number still come down as badges.
  await push("game:bonus", { bonus: { big: [9.0072e15], small: [-9.0072e15] } });
  await game.step(1);
  assert.ok(await game.visible("BonusIndicator_big"));
  await push("game:round_end", { nextRoundStartTime: 4_000, serverTime: 0 });
  assert.equal(await game.text("NextRound/Seconds"), "4");
  // Stamps too far apart for the seconds between them: a day at most, and never below nothing.
  await push("game:cashout_timer", { cashoutEndTime: 9e15, serverTime: -9e15 });
  assert.equal(await game.text("NextRound/Seconds"), "86400");
  await push("game:cashout_timer", { cashoutEndTime: -9e15, serverTime: 9e15 });
  assert.equal(await game.text("NextRound/Seconds"), "0");
});

test("the clock ticks once as each of the last five seconds shows, and no more once the count is out", async (t) => {
  const { game, push } = await atTable(t);
  const heard = game.sounds.length;
  await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
  const shownAt = game.time;
  await game.step(10);
  assert.equal(await game.text("PlaceBets/Seconds"), "0");
  const ticks = game.sounds.slice(heard).filter(({ clip }) => clip === "tick");
  assert.equal(ticks.length, 5, JSON.stringify(ticks));
  // Five seconds are left three seconds after eight were shown, and one is left seven seconds after.
  ticks.forEach(({ time }, index) => near(time - shownAt, 3 + index, 0.05));
});

test("a press anywhere rings out to the room's own size", async (t) => {
  const { game } = await atTable(t);
  const sizes = [];
  const point = { x: 640, y: 30 };
  await game.pointer("down", point);
  await game.pointer("up", point);
  for (let frame = 0; frame < 40 && (await game.visible("Ripple")); frame++) {
    sizes.push((await game.node("Ripple")).size.x);
    await game.frames(1);
  }
  const widest = Math.max(...sizes);
  assert.ok(widest > 74 && widest <= 80, `${widest}`);
});

test("the profile, not offered yet, says so when pressed; the menu opens by name", async (t) => {
  const game = await launch(t, "ML_JEVO", { ready: false });
  await game.untilTappable("Profile");
  await game.tap("Profile");
  await game.step(0.3);
  assert.ok(await game.visible("ComingSoonPuff_0"));
  assert.ok(await game.visible("HomeScreen"), "the home screen stays");
  // The host can open the rules by name.
  await game.member("UIManager", "OpenInfoFromHome");
  await game.untilTappable("GameMenu/Close");
  // Its full-screen indicator only shows the window's state.
  assert.ok(await game.visible("GameMenu/ExpandMenu"));
  assert.ok(!(await game.visible("GameMenu/ShrinkMenu")));
  assert.ok(!(await game.tappable("GameMenu/ExpandMenu")));
});

test("full-screen reports, the host's message or the launcher's, are logged, and so is the change they make", async (t) => {
  const game = await launch(t, "ML_JEVO", { ready: false });
  await game.untilTappable("Profile");
  const lines = () => game.log.map(({ text }) => text).filter((text) => /^\[UI\] .*fullscreen/i.test(text));
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.member("GameLauncherManager", "OnFullscreenChanged", "0");
  await game.frames(1);
  assert.deepEqual(lines(), [
    "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=true",
    "[UI] Button states synced to fullscreen: EXPANDED",
    "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=true",
    "[UI] OnFullscreenChanged callback: isFullscreen=0, newState=false",
    "[UI] Button states synced to fullscreen: SHRINK",
  ]);
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.member("UIManager", "OpenInfoFromHome");
  await game.untilTappable("GameMenu/Close");
  assert.deepEqual(
    [await game.visible("GameMenu/ExpandMenu"), await game.visible("GameMenu/ShrinkMenu")],
    [false, true],
  );
});

test("on the phone the side menu drops in its five items and no full-screen one, whatever the window's state", async (t) => {
  const { game } = await atTable(t);
  for (const state of ["0", "1"]) {
    await game.member("UIManager", "OnFullscreenChanged", state);
    await game.tapThrough("MenuOpen");
    // The last item has dropped in 0.4 s after the first, in 0.5 s.
    await game.step(1);
    assert.deepEqual(await game.texts("MenuBody/Caption"), ["History", "Rules", "Sound", "Music", "Lobby"], state);
    assert.deepEqual(
      [await game.visible("MenuBody/Expand"), await game.visible("MenuBody/Shrink")],
      [false, false],
      state,
    );
    await game.tap("MenuClose");
    await game.untilHidden("MenuPanel", { within: 2 });
  }
});

test("while bets are closed nothing of the chip bar shows, in any shape of window", async (t) => {
  const { game, push } = await atTable(t);
  await game.untilTappable("MainChip");
  await push("game:bonus", { bonus: {} });
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(0.5);
    const showing = (await game.nodes("ChipArea")).filter(({ box }) => box.y < height - 0.5);
    assert.deepEqual(showing, [], `${width}x${height}`);
  }
  await push("game:round_start", { bettingEndTime: 20_000, serverTime: 5_000 });
  await game.step(0.5);
  assert.ok(await game.visible("ChipArea/Selector/MainChip"), "it comes back when the bets open");
});

test("while bets are closed the whole stake panel stands on the window's foot, in any shape of window", async (t) => {
  const { game, push } = await atTable(t);
  await game.untilTappable("MainChip");
  await push("game:bonus", { bonus: {} });
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(0.5);
    const [plate] = await game.nodes("TotalStake/Plate");
    const foot = plate.box.y + plate.box.height;
    assert.ok(foot <= height + 0.5 && foot > height - 0.1 * plate.box.height, `${width}x${height}: foot at ${foot}`);
  }
});

test("chips on their way as the window changes its shape land on their areas, and stay on them", async (t) => {
  const { game, push, place } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  await place("small", 10);
  // The dealer's chips of a stack are numbered from "PoolChip0".
  const named = async (chips) =>
    chips.endsWith("PoolChip")
      ? (await Promise.all(Array.from({ length: 25 }, (_, i) => game.nodes(`${chips}${i}`)))).flat()
      : game.nodes(chips);
  const strays = async (chips, option) => {
    const area = (await game.node(`Area_${option}`)).box;
    const found = await named(chips);
    assert.ok(found.length > 0, `no ${chips} in sight`);
    return found
      .map(({ path, box }) => [path.slice(path.indexOf("Board")), box.x + box.width / 2, box.y + box.height / 2])
      .filter(([, x, y]) => x < area.x || x > area.x + area.width || y < area.y || y > area.y + area.height)
      .map(([path, x, y]) => `${path} at ${Math.round(x)}, ${Math.round(y)}`);
  };
  /** Chips that took off in an upright window, turned wide on the way, then upright again. */
  const turnOnTheWay = async (chips, option) => {
    await game.resize(...LANDSCAPE);
    await game.step(1);
    assert.deepEqual(await strays(chips, option), [], "wide");
    await game.resize(...PORTRAIT);
    await game.step(1);
    assert.deepEqual(await strays(chips, option), [], "upright again");
  };
  await game.resize(...PORTRAIT);
  await game.step(1);

  // Other players' chips take off 0.22 s after their bets are told, and fly for 0.65 s.
  for (const username of ["ana", "bo", "cy"])
    await push("game:bet_placed", { username, betType: "main_bets", betOption: "small", amount: 5 });
  await game.step(0.3);
  await turnOnTheWay("Area_small/Opponents/OpponentChip", "small");

  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.untilVisible(`${stack("small")}/PoolChip0`, { within: 5, every: 1 / 60 });
  await game.frames(3);
  await turnOnTheWay(`${stack("small")}/PoolChip`, "small");
});

test("other players' chips leave what names an area readable: the range of totals, a single's face", async (t) => {
  const { game, push } = await atTable(t);
  // What is printed, in the area's own units from its middle (x to the right, y down): the range ("4 - 10",
  // "11 - 17") on an area of 250 by 200, the pips of the face on a single's of 212 by 100.
  const printed = {
    small: [250, -36, 36, 16, 31],
    big: [250, -36, 36, 16, 31],
    single_2: [212, -17, 17, -29, 5],
    single_5: [212, -17, 17, -29, 5],
  };
  for (const option of Object.keys(printed))
    for (const username of ["ana", "bo", "cy", "dee", "eli", "fay"])
      await push("game:bet_placed", { username, betType: "main_bets", betOption: option, amount: 5 });
  await game.step(1.5);
  for (const [option, [width, ...edges]] of Object.entries(printed)) {
    const area = (await game.node(`Area_${option}`)).box;
    const unit = area.width / width;
    const [centerX, centerY] = [area.x + area.width / 2, area.y + area.height / 2];
    const [left, right] = edges.slice(0, 2).map((x) => centerX + x * unit);
    const [top, bottom] = edges.slice(2).map((y) => centerY + y * unit);
    const chips = await game.nodes(`Area_${option}/Opponents/OpponentChip/Face`);
    assert.equal(chips.length, 6, option);
    for (const { box } of chips) {
      const radius = box.width / 2;
      const [x, y] = [box.x + radius, box.y + radius];
      const nearest = [Math.min(Math.max(x, left), right), Math.min(Math.max(y, top), bottom)];
      assert.ok(
        Math.hypot(x - nearest[0], y - nearest[1]) >= radius,
        `${option}: a chip at ${x - centerX}, ${y - centerY}`,
      );
    }
  }
});

test("the amounts on the areas, other players' and the player's own total, read at a size a player can make out", async (t) => {
  const { game, server, push } = await atTable(t);
  const options = ["sum_4", "sum_17", "specific_3_1", "specific_3_6", "small", "single_3"];
  for (const betOption of options) {
    await push("game:bet_placed", { username: "ana", betOption, amount: 25 });
    await push("game:bet_placed", { username: server.session.username, betOption, amount: 10 });
  }
  await game.step(1.5);
  // The type's height in the window's pixels: its size times the scale the label is drawn at.
  const drawn = ({ fontSize, box, size }) => (fontSize * box.height) / size.y;
  for (const [size, least] of [
    [[1280, 720], 7],
    [ODD_WINDOWS.tablet, 7],
    [ODD_WINDOWS["short portrait"], 12],
  ]) {
    await game.resize(...size);
    await game.frames(2);
    for (const option of options) {
      const [amount] = await game.nodes(`Area_${option}/Opponents/OpponentChip/Amount`);
      const [total] = await game.nodes(`PlayerBetComponent_${option}/Total`);
      assert.deepEqual([amount.text, total.text], ["25", "10"]);
      for (const [whose, label] of [
        ["others'", amount],
        ["own", total],
      ])
        assert.ok(drawn(label) >= least, `${size}, ${option}, ${whose}: ${drawn(label).toFixed(1)} px`);
    }
  }
});

test("stakes on an area leave what it prints readable, and the player's total on it, in every shape of window", async (t) => {
  const { game, server, push } = await atTable(t);
  // What is printed, in the area's own units from its middle (x to the right, y down): a total's number on an area
  // of 108 by 132, a triple's three dice on one of 112 by 200, the word on small's of 250 by 200.
  const printed = {
    sum_4: [108, -24, 24, -50, -18],
    sum_10: [108, -24, 24, -50, -18],
    sum_17: [108, -24, 24, -50, -18],
    specific_3_1: [112, -19, 19, -88, 32],
    specific_3_6: [112, -19, 19, -88, 32],
    small: [250, -83, 83, -49, -10],
  };
  const stakes = { sum_4: 5, sum_10: 250, sum_17: 12500, specific_3_1: 50, specific_3_6: 2500, small: 1000 };
  const totals = {
    sum_4: "5",
    sum_10: "250",
    sum_17: "12.5k",
    specific_3_1: "50",
    specific_3_6: "2500",
    small: "1000",
  };
  for (const [option, amount] of Object.entries(stakes))
    await push("game:bet_placed", { username: server.session.username, betOption: option, amount });
  const bettors = ["sum_10", "sum_17", "specific_3_6"];
  for (const option of bettors)
    for (const username of ["ana", "bo", "cy", "dee"])
      await push("game:bet_placed", { username, betType: "op_bets", betOption: option, amount: 25 });
  await game.step(1.5);
  const drawnIn = (nodes, found = []) => {
    for (const node of nodes) {
      if (!node.visible || node.alpha <= 0) continue;
      if ((node.sprite !== undefined || node.text) && /\/(PlayerBetComponent_|Opponents\/)/.test(node.path))
        found.push(node);
      drawnIn(node.children ?? [], found);
    }
    return found;
  };
  for (const size of [LANDSCAPE, PORTRAIT, ODD_WINDOWS.tablet]) {
    await game.resize(...size);
    await game.frames(2);
    const tree = await game.tree();
    for (const [option, [width, ...edges]] of Object.entries(printed)) {
      const area = (await game.node(`Area_${option}`)).box;
      const unit = area.width / width;
      const [centerX, centerY] = [area.x + area.width / 2, area.y + area.height / 2];
      const [left, right] = edges.slice(0, 2).map((x) => centerX + x * unit);
      const [top, bottom] = edges.slice(2).map((y) => centerY + y * unit);
      const find = (nodes) => {
        for (const node of nodes) {
          if (node.path.endsWith(`/Area_${option}`)) return node;
          const inside = find(node.children ?? []);
          if (inside) return inside;
        }
      };
      const drawn = drawnIn([find(tree)]);
      const others = drawn.filter(({ path }) => path.includes("/Opponents/") && path.endsWith("Face"));
      assert.equal(others.length, bettors.includes(option) ? 4 : 0, `${size}, ${option}: other players' chips`);
      for (const { path, box } of drawn) {
        const where = `${size}, ${option}: ${path.slice(path.indexOf("Area_"))} at ${box.x - centerX}, ${box.y - centerY}`;
        // A chip is round: only its disc counts.
        const radius = path.endsWith("Face") ? box.width / 2 : 0;
        const [x, y] = radius ? [box.x + radius, box.y + radius] : [0, 0];
        const clear = radius
          ? Math.hypot(x - Math.min(Math.max(x, left), right), y - Math.min(Math.max(y, top), bottom)) >= radius - 0.5
          : box.x + box.width <= left + 0.5 ||
            box.x >= right - 0.5 ||
            box.y + box.height <= top + 0.5 ||
            box.y >= bottom - 0.5;
        assert.ok(clear, where);
      }
      // The player's total stands whole on the area and says what was staked there.
      const [plate] = await game.nodes(`PlayerBetComponent_${option}/Plate`);
      assert.ok(
        plate.box.x >= area.x && plate.box.x + plate.box.width <= area.x + area.width && plate.box.y >= area.y,
        `${size}, ${option}: the total at ${plate.box.x - area.x}, ${plate.box.y - area.y}`,
      );
      assert.equal(await game.text(`PlayerBetComponent_${option}/Total`), totals[option], `${size}, ${option}`);
    }
  }
});

test("a timer of the last five seconds that comes once the bets are closed ticks the clock until the dice lock them again", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 12_000, serverTime: 0 });
  await game.step(1);
  await push("game:bonus", { bonus: {} });
  const heard = game.sounds.length;
  const ticks = () => game.sounds.slice(heard).filter(({ clip }) => clip === "tick").length;
  await push("game:betting_timer", { bettingEndTime: 8_000, serverTime: 5_000, timeRemaining: 3000 });
  await game.step(3.9);
  assert.ok(await game.visible("Locked"));
  assert.equal((await game.node("PlaceBets/Seconds")).text, "3", "the number is set, and no countdown runs");
  assert.equal(ticks(), 4, "a tick a second");
  await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 4, sum: 7, matchSide: "small" });
  const atDice = ticks();
  await game.step(3);
  assert.equal(ticks(), atDice);
});

test("the balance drops trailing zeros, chips and stacks are short from 10k on, and the profit pops with cents", async (t) => {
  const { game, server, push } = await atTable(t, (server) =>
    initWith(server, (data) => (data.bets.casual = [0.01, 1000, 25000])),
  );
  const balances = [
    [0, "0"],
    [0.01, "0.01"],
    [0.005, "0.01"],
    [999.995, "1000"],
    [1000, "1000"],
    [12345.678, "12345.68"],
    [1234567.89, "1234567.89"],
    [100000000, "100000000"],
  ];
  await game.checkPushedBalances(balances, { after: 0.2 });
  await game.tapThrough("MainChip");
  await game.untilTappable("ChipOption2");
  assert.deepEqual(await game.texts("ChipSelector/Options"), ["0.01", "1000", "25K"]);
  await game.tap("ChipOption2");
  await game.step(0.6);
  assert.equal(await game.text("MainChip/Value"), "25K");
  await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: 25000 });
  await game.step(0.6);
  assert.deepEqual(await chipsOn(game, "small"), ["25k"]);
  assert.equal(await game.text(`${stack("small")}/Total`), "25k");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
  await game.step(2.5);
  const payout = { username: server.session.username, win: 250000.51, balance: 100225000.01 };
  await push("game:cashout", { payouts: [payout] });
  await game.step(0.9);
  assert.deepEqual([await game.text("WinPanel/Amount"), await game.balanceText()], ["+225000.51", "100225000.01"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("win.png"));
});

describe("the room's small rules", () => {
  /** On the home screen, with the four rooms' buttons. */
  async function atHome(t, before = () => {}) {
    const game = await launch(t, "ML_JEVO", { ready: false, before });
    await game.untilHidden("LoadingScreen");
    return game;
  }

  test("details: the home screen's news runs right to left at 120 a second, from its band's right edge past its left, and again", async (t) => {
    const game = await atHome(t);
    const line = () => game.node("Ticker/Line");
    const band = (await game.node("Ticker")).box;
    const { width } = (await line()).box;
    const scale = width / (await line()).size.x;
    // Frame by frame, at 60 a second, for as long as a crossing takes.
    const seen = [];
    for (let frame = 0; frame <= (band.width + width) / scale / 2; frame++) {
      seen.push(await line());
      await game.frames(1);
    }
    const moves = seen.slice(1).map(({ position }, index) => position.x - seen[index].position.x);
    for (const move of moves.filter((move) => move < 0)) near(move, -2, 0.01);
    const turns = seen.filter((_, index) => moves[index - 1] > 0);
    assert.equal(turns.length, 1, "it comes in again once in the time of a crossing");
    near(turns[0].box.x, band.x + band.width, 2 * scale + 0.5);
    near(seen[seen.indexOf(turns[0]) - 1].box.x + width, band.x, 2 * scale + 0.5);
  });

  test("every single face's limit row shows the single match's maximum, a triple's the triples'", async (t) => {
    const { game } = await atTable(t, (server) =>
      initWith(server, (data) => {
        data.wagers.side_bets.single_match_1.max_bet_limit.casual = 111;
        data.wagers.side_bets.single_match_2.max_bet_limit.casual = 222;
        data.wagers.side_bets.single_match_3.max_bet_limit.casual = 333;
        data.wagers.side_bets.specific_3.max_bet_limit.casual = 44;
        data.wagers.side_bets.specific_2.max_bet_limit.casual = 55;
      }),
    );
    await game.tapThrough("Limits");
    await game.step(0.5);
    for (let face = 1; face <= 6; face++) {
      // The list scrolls: rows below its fold are read all the same.
      assert.equal((await game.node(`BetLimitPanel/Row_Single ${face}/Max`)).text, "111", `single ${face}`);
      assert.equal((await game.node(`BetLimitPanel/Row_Triple ${face}/Max`)).text, "44", `triple ${face}`);
    }
  });

  test("a level without chips has a minimum of 0 in the limit panel, and no range on the home screen", async (t) => {
    const game = await atHome(t, (server) => initWith(server, (data) => (data.bets.novice = [])));
    assert.equal(await game.text("Room_casual/Min"), "1");
    assert.equal(await game.text("Room_novice/Min"), "");
    assert.equal(await game.text("Room_novice/Max"), "");
    await game.tap("Room_casual");
    await game.untilHidden("LoadingScreen");
    await game.tapThrough("Limits");
    await game.step(0.5);
    assert.equal(await game.text("BetLimitPanel/Level_novice/Min"), "Min 0");
  });

  test("a cash-out count during the bets turns the banner to the next round, which counts down to 0 and rests", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
    assert.ok(await game.visible("PlaceBets"));
    await push("game:cashout_timer", { cashoutEndTime: 9_000, serverTime: 0 });
    assert.ok(await game.visible("NextRound"));
    assert.ok(!(await game.visible("PlaceBets")));
    assert.equal(await game.text("NextRound/Seconds"), "9");
    await game.step(1.02);
    assert.equal(await game.text("NextRound/Seconds"), "8");
    await push("game:round_end", { nextRoundStartTime: 5_000, serverTime: 5_000 });
    assert.equal(await game.text("NextRound/Seconds"), "0");
    await game.step(2);
    assert.equal(await game.text("NextRound/Seconds"), "0");
  });

  test("a correction to more than five seconds silences the clock until five are left again", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 3_000, serverTime: 0 });
    await game.step(0.5);
    const ticks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "tick").length;
    await push("game:betting_timer", { bettingEndTime: 12_500, serverTime: 500, timeRemaining: 12_000 });
    const corrected = game.sounds.length;
    assert.equal(await game.text("PlaceBets/Seconds"), "12");
    assert.ok(!(await game.visible("PlaceBets/LastFive")));
    await game.step(6.5);
    assert.equal(ticks(corrected), 0, "nothing ticks from 12 down to 6");
    await game.step(1);
    assert.equal(await game.text("PlaceBets/Seconds"), "5");
    assert.equal(ticks(corrected), 1);
  });

  test("effects switched off in the last five seconds stop the clock at once, without a click", async (t) => {
    const { game, push } = await atTable(t);
    await game.tapThrough("MenuOpen");
    await game.untilTappable("Sound/Button", { within: 3 });
    await game.step(1);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 5_000, serverTime: 0 });
    await game.step(1.5);
    const from = game.sounds.length;
    assert.ok(
      game.sounds.some(({ clip }) => clip === "tick"),
      "the clock ticks before",
    );
    await game.tap("Sound/Button");
    await game.step(3);
    assert.deepEqual(
      game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .filter((clip) => clip !== "music"),
      [],
    );
  });

  test("the betting banner pops to 1.2 over 0.3 s with its seconds kept their size, and a last-five second beats to 1.3", async (t) => {
    const { game, push } = await atTable(t);
    const scales = async () => [(await game.node("PlaceBets")).scale.x, (await game.node("PlaceBets/Seconds")).scale.x];
    await game.step(1);
    assert.deepEqual(await scales(), [1, 1]);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
    let peak = 0;
    for (let frame = 0; frame < 27; frame++) {
      const [panel, seconds] = await scales();
      peak = Math.max(peak, panel);
      near(panel * seconds, 1, 0.02);
      await game.frames(1);
    }
    near(peak, 1.2, 0.03);
    await game.step(0.3);
    assert.deepEqual(await scales(), [1, 1]);
    await game.step(2.1);
    assert.equal(await game.text("PlaceBets/Seconds"), "6");
    let beat = 0;
    for (let frame = 0; frame < 36; frame++) {
      beat = Math.max(beat, (await game.node("PlaceBets/Seconds")).scale.x);
      await game.frames(1);
    }
    near(beat, 1.3, 0.03);
    assert.equal(await game.text("PlaceBets/Seconds"), "5");
  });

  test("the betting banner's pop falls back to its size over half its 0.3 s, easing in and out", async (t) => {
    const { game, push } = await atTable(t);
    const scale = async () => (await game.node("PlaceBets")).scale.x;
    await game.step(1);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
    const start = game.time - 2 / 60;
    const trace = [];
    for (let frame = 0; frame < 36; frame++) {
      trace.push([game.time - start, await scale()]);
      await game.frames(1);
    }
    // At 0.3 s it stands at 1.2; at 0.375 s, halfway down on in-out-quad, at 1.1; from 0.45 s at 1.
    const at = (seconds) =>
      trace.reduce((best, each) => (Math.abs(each[0] - seconds) < Math.abs(best[0] - seconds) ? each : best))[1];
    near(at(0.3), 1.2, 0.02);
    near(at(0.375), 1.1, 0.03);
    near(at(0.47), 1, 0.001);
  });

  test("the next round's count of its last five seconds has no beat, no tick and no highlight", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_end", { nextRoundStartTime: 5_000, serverTime: 0 });
    const heard = game.sounds.length;
    let largest = 0;
    for (let frame = 0; frame < 240; frame++) {
      largest = Math.max(largest, (await game.node("NextRound/Seconds")).scale.x);
      await game.frames(1);
    }
    assert.equal(await game.text("NextRound/Seconds"), "1");
    assert.equal(largest, 1);
    assert.deepEqual(
      game.sounds.slice(heard).filter(({ clip }) => clip === "tick"),
      [],
    );
    assert.ok(!(await game.visible("PlaceBets/LastFive")));
  });

  test("the closed bets' banner pops as the bets close, and not again as the dice come", async (t) => {
    const { game, push } = await atTable(t);
    const peak = async (seconds) => {
      let largest = 0;
      for (let frame = 0; frame < Math.round(seconds * 60); frame++) {
        largest = Math.max(largest, (await game.node("Locked")).scale.x);
        await game.frames(1);
      }
      return largest;
    };
    await push("game:bonus", { bonus: {} });
    assert.ok((await peak(0.5)) > 1.1, "it swells as it shows");
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 4, sum: 7, matchSide: "small" });
    assert.equal(await peak(0.5), 1, "a second lock in the same round keeps it still");
  });

  test("a tie for the busiest room marks none hot; a room alone at the top is hot", async (t) => {
    const game = await atHome(t);
    const rooms = ["casual", "novice", "expert", "high_roller"];
    const look = async () => {
      const seen = [];
      for (const room of rooms) {
        const counted = await game.visible(`Room_${room}/CountBg`);
        seen.push([
          await game.visible(`Room_${room}/Hot`),
          counted && (await game.node(`Room_${room}/CountBg`)).sprite,
          counted && (await game.text(`Room_${room}/Count`)),
        ]);
      }
      return seen;
    };
    await game.server.push("game:lobby_count", { lobby: { casual: 3, novice: 3, expert: 1, high_roller: 0 } });
    await game.frames(2);
    assert.deepEqual(await look(), [
      [false, "lobby/count", "3 "],
      [false, "lobby/count", "3 "],
      [false, "lobby/count", "1 "],
      [false, false, false],
    ]);
    await game.server.push("game:lobby_count", { lobby: { casual: 0, novice: 5, expert: 2, high_roller: 0 } });
    await game.frames(2);
    assert.deepEqual(await look(), [
      [false, false, false],
      [true, "lobby/count-hot", "5 "],
      [false, "lobby/count", "2 "],
      [false, false, false],
    ]);
  });

  test("a count of players without the rooms' counts changes nothing on the home screen", async (t) => {
    const game = await atHome(t);
    await game.server.push("game:lobby_count", {
      lobby: { casual: 0, novice: 5, expert: 2, high_roller: 0 },
      totalCount: 7,
    });
    await game.frames(2);
    const shown = async () => [
      await game.text("Player/Online"),
      await game.visible("Room_novice/Hot"),
      await game.text("Room_novice/Count"),
      await game.visible("Room_expert/CountBg"),
    ];
    assert.deepEqual(await shown(), ["7", true, "5 ", true]);
    await game.server.push("game:lobby_count", { totalCount: 99 });
    await game.frames(2);
    assert.deepEqual(await shown(), ["7", true, "5 ", true]);
  });

  test("a face at 18 % of the dice is red in the statistics, one at 17 % black", async (t) => {
    // 150 dice: face 1 27 times (18 %), face 2 26 times (17 %).
    const faces = [27, 26, 25, 24, 24, 24].flatMap((count, index) => Array(count).fill(index + 1));
    const stats = [];
    for (let die = 0; die < faces.length; die += 3) {
      const [dice1, dice2, dice3] = faces.slice(die, die + 3);
      stats.push(JSON.stringify({ dice1, dice2, dice3, sum: dice1 + dice2 + dice3 }));
    }
    const { game, push } = await atTable(t);
    await push("game:cashout", { payouts: [], stats });
    await game.tapThrough("StatsOpen");
    await game.step(1);
    const shown = [];
    for (let face = 1; face <= 6; face++) {
      const pct = await game.node(`Stats/Face${face}/Pct`);
      shown.push([pct.text, pct.color.slice(0, 7)]);
    }
    assert.deepEqual(shown, [
      ["18%", "#ff0000"],
      ["17%", "#000000"],
      ["17%", "#000000"],
      ["16%", "#000000"],
      ["16%", "#000000"],
      ["16%", "#000000"],
    ]);
  });

  test("a second short message takes the first one's place and stays its own second", async (t) => {
    const { game, server } = await atTable(t);
    server.fault("PLACE_BET", { refuse: "Insufficient balance", times: 1 });
    await game.tap("Area_small");
    await game.step(0.6);
    server.fault("PLACE_BET", { refuse: "Betting is locked", times: 1 });
    await game.tap("Area_big");
    await game.frames(2);
    assert.equal(await game.text("InGamePopup/Message"), "Betting is locked");
    await game.step(0.9);
    assert.ok(await game.visible("InGamePopup"), "1.5 s after the first, 0.9 s after the second");
    assert.equal(Math.round((await game.node("InGamePopup")).position.x), 0);
    await game.step(0.5);
    assert.ok(!(await game.visible("InGamePopup")), "gone once its second and its slide are over");
  });

  test("the history writes a round's time on the day's clock, and one it cannot read as Unknown", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 3);
    server.fault("BET_HISTORY", {
      times: 1,
      edit: ({ payload }) => {
        payload.history[0].created_at = "2026-12-28T15:55:00.000Z";
        payload.history[1].created_at = "2026-03-01T00:05:00.000Z";
        payload.history[2].created_at = "yesterday";
        payload.history[0].bet_amount = 10;
        payload.history[0].win_amount = 25;
        payload.history[1].bet_amount = 10;
        payload.history[1].win_amount = 0;
        payload.history[2].bet_amount = 10;
        payload.history[2].win_amount = 10;
      },
    });
    await game.tapThrough("MenuOpen", "HistoryGame/Button");
    await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
    const rows = [];
    for (let row = 0; row < 3; row++) {
      const pl = await game.node(`Row${row}/PL`);
      rows.push([await game.text(`Row${row}/Date`), pl.text, pl.color.slice(0, 7)]);
    }
    assert.deepEqual(rows, [
      ["28/12/2026 03:55 PM", "+15", "#00ff00"],
      ["01/03/2026 12:05 AM", "-10", "#ff0000"],
      ["Unknown", "+0", "#ffffff"],
    ]);
  });

  test("the profit pop writes cents only where there are some, and a loss by its own sign", async (t) => {
    for (const [stake, win, shown] of [
      [10, 22.5, "+12.50"],
      [10, 22, "+12"],
      [7, 0, "-7"],
      [10, 9.5, "-0.50"],
      [10, 10, "+0"],
    ]) {
      const { game, server, push } = await atTable(t);
      await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: stake });
      await game.step(0.6);
      await push("game:bonus", { bonus: {} });
      await game.step(0.5);
      await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
      await game.step(2.5);
      await push("game:cashout", { payouts: [{ username: server.session.username, win, balance: 1000 }] });
      await game.step(0.9);
      assert.equal(await game.text("WinPanel/Amount"), shown, `${win} on ${stake}`);
    }
  });

  test("the rules' bonus demonstration plays once an opening, and afresh after the menu is closed", async (t) => {
    const { game } = await atTable(t);
    const plate = async () => (await game.node("SingleExample/Plate")).sprite;
    await game.tapThrough("MenuOpen", "SettingsGame/Button");
    await game.frames(2);
    assert.equal(await plate(), "bonus/brown/plate");
    await game.step(2);
    assert.equal(await plate(), "bonus/green/plate");
    await game.tapThrough("GameMenu/HistoryTab");
    await game.tapThrough("GameMenu/InfoTab");
    await game.frames(2);
    assert.equal(await plate(), "bonus/green/plate", "not played again in the same opening");
    await game.tapThrough("GameMenu/Close");
    await game.untilHidden("GameMenu", { within: 2 });
    await game.tapThrough("MenuOpen", "SettingsGame/Button");
    await game.frames(2);
    assert.equal(await plate(), "bonus/brown/plate", "a new opening plays it again");
    await game.step(2);
    assert.equal(await plate(), "bonus/green/plate");
  });

  test("a pressed button springs back as the pointer leaves it, before any release", async (t) => {
    const { game } = await atTable(t);
    await game.tap("MenuOpen");
    await game.untilTappable("SettingsGame/Button");
    const on = await game.aim("SettingsGame/Button");
    await game.pointer("move", on);
    await game.pointer("down", on);
    assert.equal((await game.node("SettingsGame/Button")).scale.x, 0.95);
    await game.pointer("move", { x: on.x, y: on.y + 300 });
    assert.equal((await game.node("SettingsGame/Button")).scale.x, 1);
    await game.pointer("up", { x: on.x, y: on.y + 300 });
  });

  test("the menu's tabs and close shrink to 0.95 under a press and its page arrows swell to 1.2, all back at 1 on release", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("MenuOpen", "SettingsGame/Button");
    await game.untilTappable("GameMenu/InfoRight");
    await game.step(1);
    for (const [button, pressed] of [
      ["GameMenu/InfoRight", 1.2],
      ["GameMenu/InfoLeft", 1.2],
      ["GameMenu/HistoryTab", 0.95],
      ["GameMenu/Close", 0.95],
    ]) {
      const on = await game.aim(button);
      await game.pointer("move", on);
      await game.pointer("down", on);
      const scale = (await game.node(button)).scale;
      assert.deepEqual([scale.x, scale.y], [pressed, pressed], button);
      // A release elsewhere keeps the press from landing and closing the menu.
      await game.pointer("move", { x: on.x, y: on.y + 400 });
      await game.pointer("up", { x: on.x, y: on.y + 400 });
      assert.equal((await game.node(button)).scale.x, 1, button);
    }
  });

  test("the menu closed while it opens swells from its full size before it shrinks", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("MenuOpen", "SettingsGame/Button");
    await game.frames(6);
    const opening = (await game.node("GameMenu/MainArea")).scale.x;
    assert.ok(opening > 0 && opening < 0.9, `${opening} part of the way open`);
    await game.tap("GameMenu/Close");
    await game.frames(4);
    const closing = (await game.node("GameMenu/MainArea")).scale.x;
    assert.ok(closing > 1 && closing <= 1.1, `${closing}: the bounce starts from full size`);
    await game.untilHidden("GameMenu", { within: 2 });
  });

  test("a room found in the next round's countdown counts its seconds by the time left, halves to even, in any letter case", async (t) => {
    const { game, push } = await atTable(t);
    for (const [roundState, shown] of [
      [{ phase: "NextRound", timeRemaining: 2500, bettingEndTime: 9000, serverTime: 0 }, "2"],
      [{ phase: "nextround", timeRemaining: 3500, bettingEndTime: 9000, serverTime: 0 }, "4"],
      [{ phase: "nextround", timeRemaining: 0, bettingEndTime: 7000, serverTime: 0 }, "7"],
    ]) {
      // The same as the answer to a join.
      await push("room:joined", { roundState: { roundId: "R9", startedAt: 0, ...roundState } });
      assert.ok(await game.visible("NextRound"), roundState.phase);
      assert.equal(await game.text("NextRound/Seconds"), shown, JSON.stringify(roundState));
    }
  });

  test("a refusal is told in the room's words: no message, a locked room, a limit on a total", async (t) => {
    const { game, server } = await atTable(t);
    for (const [refusal, area, shown] of [
      [{ body: { success: false } }, "Area_small", "Bet action failed"],
      [{ refuse: "Room locked for maintenance" }, "Area_big", "Betting is locked"],
      [{ refuse: "Limit reached" }, "Area_sum_10", "Max bet for Sum 10 is 200"],
    ]) {
      server.fault("PLACE_BET", { ...refusal, times: 1 });
      await game.tap(area);
      await game.frames(3);
      assert.equal(await game.text("InGamePopup/Message"), shown);
      await game.step(1.5);
    }
  });

  test("a payout to a player who staked nothing shows the balance and no profit", async (t) => {
    const { game, server, push } = await atTable(t);
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
    await game.step(2.5);
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 0, balance: 987.5 }] });
    await game.step(2);
    assert.equal(await game.balanceText(), "987.5");
    assert.ok(!(await game.visible("WinPanel")));
  });

  test("each init enters the game again", async (t) => {
    let init;
    const { game, server } = await atTable(t, (server) =>
      server.fault("game:init", { times: 1, edit: (message) => (init = structuredClone(message)) }),
    );
    const before = game.entered.length;
    server.push("game:init", init);
    await game.frames(3);
    assert.equal(game.entered.length, before + 1);
  });

  test("a request that finds the link gone is dropped without a word, and the room still cannot be switched", async (t) => {
    const { game, server } = await atTable(t);
    server.fault("HOME", { silence: true });
    await game.tapThrough("MenuOpen");
    await game.step(1.2);
    await game.tapThrough("ExitGame/Button");
    await game.until(() => server.requests.some(({ type }) => type === "HOME"), { within: 2 });
    server.drop();
    await game.untilVisible("DisconnectPopup");
    // Its three tries are 0.75 s apart, the last two into no link.
    await game.step(3);
    assert.equal(await game.text("ErrorPopup/Message"), "Failed to switch room. Please refresh the game.");
    const told = game.log.map(({ text }) => text).filter((text) => text.startsWith("[EMIT] Failed"));
    assert.deepEqual(told, []);
    game.takeFaults();
  });

  test("its debug lines are off as it starts: the link's comings and goings, each request, answer and broadcast go untold", async (t) => {
    const { game, server, push } = await atTable(t);
    await push("game:bet_placed", { username: "Rohan", betOption: "big", amount: 5 });
    await push("room:left", { roomId: "N00000", playerCount: 40 });
    server.push("error", "Insufficient balance");
    server.push("balance:sync", { balance: 1234.5 });
    await game.frames(3);
    server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 35 });
    server.drop();
    await game.frames(3);
    const lines = game.log.map(({ text }) => text);
    const debug =
      /^\[(SOCKET\] (Connected|Disconnected|Force)|PING-PONG\]|RESPONSE\] (?!game:init (missing|parse))|EMIT\]|ACK\])/;
    assert.deepEqual(
      lines.filter((text) => debug.test(text)),
      [],
    );
    assert.ok(lines.includes('[SOCKET] balance:sync {"balance":1234.5}'), "a pushed balance is always told");
    assert.deepEqual(
      lines.filter((text) => /namespace selected|^nameSpace: /.test(text)),
      ["[AUTH] Multiplayer namespace selected: playground-multiplayer (requested: playground)"],
    );
    game.takeFaults();
  });

  test("the player's chips wear the badge of the board the player leads, the richest first, and keep it through the dice", async (t) => {
    const { game, server, push, place } = await atTable(t);
    const me = server.session.username;
    const boards = (richest, winners) => ({
      richest: richest.map((username, index) => ({ username, balance: 100 - index, totalWins: 0, rank: index + 1 })),
      winners: winners.map((username, index) => ({ username, balance: 0, totalWins: 50 - index, rank: index + 1 })),
    });
    const badges = async () => [
      await game.visible(`${stack("small")}/RichestBadge`),
      await game.visible(`${stack("small")}/WinnerBadge`),
    ];
    await push("game:leaderboard_update", { leaderboards: boards(["Rohan", me], [me, "Rohan"]), playerCount: 2 });
    await place("small", 1);
    assert.deepEqual(await badges(), [false, true], "second of the richest, first of the winners");
    await push("game:leaderboard_update", { leaderboards: boards([me, "Rohan"], [me, "Rohan"]), playerCount: 2 });
    await game.frames(2);
    assert.deepEqual(await badges(), [true, false], "first of both");
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
    await game.step(0.5);
    await push("game:leaderboard_update", { leaderboards: boards(["Rohan"], ["Rohan"]), playerCount: 2 });
    await game.frames(2);
    assert.deepEqual(await badges(), [true, false], "the dice lock the badges");
  });

  test("dice whose total is not their sum are passed over, and said so", async (t) => {
    const { game, push } = await atTable(t);
    const strip = async () => (await game.nodes("Strip/Sum")).map(({ text }) => text);
    const before = await strip();
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 7, matchSide: "small" });
    await game.step(3);
    assert.deepEqual(await strip(), before, "the strip gains nothing");
    assert.ok(!(await lit(game, "small")));
    const told = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
    assert.deepEqual(told, ["[GameManager] Dice sum mismatch. Expected 6, got 7"]);
  });
});

describe("the room's finer points", () => {
  test("an error from the room about bets or limits is a short message; any other stops the game with its own words", async (t) => {
    const { game, server } = await atTable(t);
    for (const [text, shown] of [
      ["Invalid bet amount", "Invalid bet amount"],
      [JSON.stringify({ message: null, error: "Betting window over" }), "Betting window over"],
      [JSON.stringify({ message: "Seat not found" }), "Seat not found"],
    ]) {
      server.push("error", text);
      await game.frames(3);
      assert.equal(await game.text("InGamePopup/Message"), shown, text);
      assert.ok(!(await game.visible("ErrorPopup/Message")));
      await game.step(1.5);
    }
    server.push("error", JSON.stringify({ error: "Table closed" }));
    await game.step(0.5);
    assert.deepEqual(
      [await game.text("ErrorPopup/Title"), await game.text("ErrorPopup/Message"), await game.text("ErrorPopup/Ok")],
      ["Error", "Table closed", "Exit"],
    );
  });

  test("an error from the room without words stops the game with the room's own", async (t) => {
    const { game, server } = await atTable(t);
    server.push("error", "");
    await game.step(0.5);
    assert.deepEqual(
      [await game.text("ErrorPopup/Message"), await game.text("ErrorPopup/Ok")],
      ["An error occurred. Please refresh.", "Exit"],
    );
  });

  test("a correction of the countdown is taken only with a time left from 0 to 60 s, and counts by the stamps", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
    assert.equal(await game.text("PlaceBets/Seconds"), "14");
    await push("game:betting_timer", { bettingEndTime: 20_000, serverTime: 0, timeRemaining: 60_001 });
    assert.equal(await game.text("PlaceBets/Seconds"), "14", "60001 ms is ignored");
    await push("game:betting_timer", { bettingEndTime: 20_000, serverTime: 0, timeRemaining: -1 });
    assert.equal(await game.text("PlaceBets/Seconds"), "14", "-1 ms is ignored");
    await push("game:betting_timer", { bettingEndTime: 20_000, serverTime: 0, timeRemaining: 60_000 });
    assert.equal(await game.text("PlaceBets/Seconds"), "20", "60000 ms is taken, its seconds from the stamps");
  });

  test("the round is named in the top bar, a room waiting for one says so, and one met in the dealing is closed", async (t) => {
    const { game, server, push } = await atTable(t);
    assert.equal(await game.text("TopBar/Id"), `ID: ${server.session.username}`);
    await push("game:round_start", { roundId: "R-77", startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
    assert.equal(await game.text("TopBar/RoundId"), "RoundID : R-77");
    await push("room:joined", { roundState: { roundId: "" } });
    assert.equal(await game.text("TopBar/RoundId"), "Waiting...");
    assert.ok(!(await game.visible("PlaceBets")) && !(await game.visible("Locked")), "no timer while waiting");
    await push("room:joined", { roundState: { roundId: "R-78", phase: "dealing", serverTime: 0, timeRemaining: 0 } });
    assert.ok(await game.visible("Locked"), "dealing shows the bets locked");
    await game.tap("Area_big");
    await game.frames(2);
    assert.equal(await game.text("InGamePopup/Message"), "This Round is already closed. Please wait for next round");
  });

  test("the result panel colours its total by parity and gives a triple no small or big, in any letter case", async (t) => {
    const { game, push } = await atTable(t);
    for (const [dice, matchSide, shown, color] of [
      [[4, 4, 4], "triple", { Small: false, Big: false, Odd: false, Even: true }, "#000000"],
      [[1, 2, 4], undefined, { Small: true, Big: false, Odd: true, Even: false }, "#ff0000"],
      [[5, 6, 6], "BIG", { Small: false, Big: true, Odd: true, Even: false }, "#ff0000"],
    ]) {
      await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
      await push("game:bonus", { bonus: {} });
      const [dice1, dice2, dice3] = dice;
      await push("game:dice_result", { dice1, dice2, dice3, sum: dice1 + dice2 + dice3, matchSide });
      await game.step(2.8);
      const sum = await game.node("ResultPanel/Sum");
      assert.equal(sum.text, String(dice1 + dice2 + dice3));
      assert.equal(sum.color.slice(0, 7), color, dice.join());
      for (const [name, wanted] of Object.entries(shown))
        assert.equal(await game.visible(`ResultPanel/${name}`), wanted, `${dice.join()} ${name}`);
      await game.step(4);
    }
  });

  test("the strip fills from the left with the results given, a side it cannot read by the total, a total it cannot by the dice", async (t) => {
    const { game, push } = await atTable(t);
    const stats = [
      { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "odd" },
      { dice1: 5, dice2: 5, dice3: 6, sum: 25, matchSide: "big" },
      { dice1: 6, dice2: 6, dice3: 5, sum: 17 },
      { dice1: 2, dice2: 2, dice3: 2, sum: 6, matchSide: "triple" },
    ].map((entry) => JSON.stringify(entry));
    await push("room:joined", { stats });
    const rows = [];
    for (let slot = 0; slot < 10; slot++) {
      const row = `Strip/Result${slot}`;
      if (!(await game.visible(row))) {
        rows.push(null);
        continue;
      }
      rows.push([await game.text(`${row}/Sum`), await game.visible(`${row}/Small`), await game.visible(`${row}/Big`)]);
    }
    assert.deepEqual(rows, [
      ["6", false, false],
      ["17", false, true],
      ["16", false, true],
      ["6", true, false],
      null,
      null,
      null,
      null,
      null,
      null,
    ]);
  });

  test("each area prints its payout as the server gives it, the triples share one line, and a missing one reads 1 : 1", async (t) => {
    const { game } = await atTable(t, (server) =>
      initWith(server, (data) => {
        data.wagers.main_bets.small.payout = [1, 1.5];
        data.wagers.main_bets.big.payout = [1];
        data.wagers.op_bets.sum_4.payout = [1, 50];
        data.wagers.side_bets.specific_2.payout = [1, 8];
        data.wagers.side_bets.specific_3.payout = [1, 150];
        delete data.wagers.side_bets.single_match_3;
      }),
    );
    assert.equal(await game.text("Area_small/Ratio"), "1 : 1.5");
    assert.equal(await game.text("Area_big/Ratio"), "1 : 1");
    assert.equal(await game.text("Area_sum_4/Ratio"), "1 : 50");
    assert.equal(await game.text("TripleRatio"), "2 HIT PAYS 1 : 8   3 HIT PAYS 1 : 150");
    assert.equal((await game.node("Stats/WRMain/Ratio")).text, "1 : 1.5");
    assert.equal((await game.node("Stats/WRSingle3/Ratio")).text, "1 : 1");
    assert.equal((await game.node("Stats/WRSpecific2/Ratio")).text, "1 : 8");
  });

  test("the boards mask names of five letters or more and write values short from 10k on", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:leaderboard_update", {
      leaderboards: {
        richest: [
          { username: "Ravi", balance: 12500, totalWins: 0, rank: 1 },
          { username: "Rohan", balance: 9999, totalWins: 0, rank: 2 },
        ],
        winners: [{ username: "Annabel", balance: 0, totalWins: 10250, rank: 1 }],
      },
      playerCount: 3,
    });
    await game.step(1);
    const board = async (side) => {
      const shown = {};
      for (let block = 0; block < 3; block++) {
        const at = `${side}${block}/Container`;
        if (!(await game.visible(at))) continue;
        shown[(await game.node(`${at}/Texts/Name`)).text] = [
          (await game.node(`${at}/Texts/Value`)).text,
          await game.visible(`${at}/Crown`),
        ];
      }
      return shown;
    };
    assert.deepEqual(await board("Richest"), { Ravi: ["12.5k", true], "R***han": ["9999", false] });
    assert.deepEqual(await board("Winner"), { "A***bel": ["10.25k", true] });
    assert.equal(await game.text("TopBar/PlayerCount"), "3");
  });

  test("bonus badges drop 0.06 s one after the other, an option announced without multipliers taking no turn", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
    await game.step(1);
    const shownAt = {};
    await push("game:bonus", { bonus: { small: [2], big: [], odd: [3], sum_9: [4] } });
    for (let frame = 0; frame < 20; frame++) {
      for (const option of ["small", "big", "odd", "sum_9"])
        if (!(option in shownAt) && (await game.visible(`BonusIndicator_${option}`))) shownAt[option] = frame;
      await game.frames(1);
    }
    assert.ok(!("big" in shownAt), "an empty list shows nothing");
    // 0.06 s a step, counted in whole frames: 0.06 s is 4 frames, 0.12 s 8; the empty list takes no step.
    assert.equal(shownAt.sum_9 - shownAt.odd, 4, JSON.stringify(shownAt));
    assert.ok(shownAt.odd - shownAt.small <= 4, JSON.stringify(shownAt));
  });

  test("the profit pops 0.75 s after the cash-out and is gone 2 s later", async (t) => {
    const { game, server, push } = await atTable(t);
    await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: 10 });
    await game.step(0.6);
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
    await game.step(2.5);
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 20, balance: 1010 }] });
    near(await game.timeUntil(() => game.visible("WinPanel/Amount"), { within: 2 }), 0.75 - 2 / 60, 0.05);
    // It grows for 0.4 s, holds 1.2 s and has faded 0.4 s into its 0.5 s flight.
    near(await game.timeUntil(async () => !(await game.visible("WinPanel/Amount")), { within: 4 }), 2.0, 0.04);
  });

  test("a winning stake counts up in whole amounts and ends on its win, cents and all", async (t) => {
    const { game, server, push } = await atTable(t, (server) =>
      initWith(server, (data) => (data.wagers.main_bets.small.payout = [1, 0.5])),
    );
    await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: 25 });
    await game.step(0.6);
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
    await game.step(2.5);
    const seen = new Set();
    for (let frame = 0; frame < 150; frame++) {
      seen.add(await game.text(`${stack("small")}/Total`));
      await game.frames(1);
    }
    const texts = [...seen];
    assert.equal(texts.at(-1), "37.5", texts.join());
    assert.ok(
      texts.slice(0, -1).every((text) => /^\d+$/.test(text)),
      texts.join(),
    );
  });

  test("a winning stake counts up over 1.5 s on an out-quad ease", async (t) => {
    const { game, server, push } = await atTable(t, (server) =>
      initWith(server, (data) => (data.wagers.main_bets.small.payout = [1, 0.5])),
    );
    await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: 25 });
    await game.step(0.6);
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 2, dice3: 3, sum: 6, matchSide: "small" });
    const frames = [];
    while (frames.at(-1)?.text !== "37.5" && frames.length < 600) {
      frames.push({ time: game.time, text: await game.text(`${stack("small")}/Total`) });
      await game.frames(1);
    }
    // The exact win stands from the end of the count: the count is read back from there, in whole amounts of 25 to 37.
    const end = frames.at(-1).time;
    const shownAt = (seconds) => Number(frames.findLast(({ time }) => time <= end - 1.5 + seconds + 1e-6).text);
    for (const part of [0.25, 0.5, 0.75]) {
      // An even count would show 28, 31 and 34.
      near(shownAt(1.5 * part), Math.floor(25 + 12 * (1 - (1 - part) ** 2)), 1);
    }
  });

  test("the limit panel writes a level's range short from 10K on", async (t) => {
    const { game } = await atTable(t, (server) =>
      initWith(server, (data) => {
        data.bets.expert = [2500, 5000];
        data.wagers.main_bets.small.max_bet_limit.expert = 12500;
      }),
    );
    await game.tapThrough("Limits");
    await game.step(0.5);
    assert.equal(await game.text("BetLimitPanel/Level_expert/Min"), "Min 2500");
    assert.equal(await game.text("BetLimitPanel/Level_expert/Max"), "Max 12.5K");
  });

  test("the one upright design follows a wide window by its height and a tall one by its width", async (t) => {
    const { game } = await atTable(t);
    await checkFitsByMatch(
      game,
      "TopBar/Balance",
      [1080, 1920],
      [
        [1920, 1080],
        [1080, 1920],
        [1080, 2400],
      ],
    );
  });

  test("a new window shape is followed 0.2 s after it is told, by the width when upright and the height when wide", async (t) => {
    const { game } = await atTable(t);
    await game.resize(...LANDSCAPE);
    await game.step(1);
    const scale = async () => (await game.node("TopBar/Balance")).box.height;
    const wide = await scale();
    await game.resize(...PORTRAIT);
    await game.frames(1);
    const first = await scale();
    await game.step(0.15);
    const early = await scale();
    await game.step(0.5);
    const late = await scale();
    // The balance is 56 units high: a wide window follows its height, an upright one its width.
    near(wide, (56 * 720) / 1920, 0.05);
    near(first, (56 * 1560) / 1920, 0.05);
    assert.equal(early, first, "the new size waits 0.2 s");
    near(late, (56 * 720) / 1080, 0.05);
  });

  test("leaving, switching and exiting each say so on the loading screen", async (t) => {
    const { game, server } = await atTable(t);
    // Answered within the 0.75 s that a HOME is given.
    server.fault("HOME", { delay: 500 });
    await game.tapThrough("MenuOpen");
    await game.step(1.2);
    await game.tapThrough("ExitGame/Button");
    await game.untilVisible("LoadingScreen/Message", { within: 3 });
    assert.equal(await game.text("LoadingScreen/Message"), "Returning to Lobby...");
    await game.untilHidden("LoadingScreen", { within: 3 });
    assert.equal((await game.node("TopBar/RoundId")).text, "---");
    await game.tapThrough("Room_novice");
    await game.untilHidden("LoadingScreen", { within: 3 });
    for (const button of ["Limits", "BetLimitPanel/Level_expert", "BetLimitPanel/Confirm"]) {
      await game.untilTappable(button);
      await game.tap(button);
    }
    await game.frames(2);
    assert.equal(await game.text("LoadingScreen/Message"), "Joining Room...");
    await game.untilHidden("LoadingScreen", { within: 4 });
    await game.tapThrough("MenuOpen");
    await game.step(1.2);
    await game.back();
    await game.untilTappable("QuitPopup/Yes", { within: 2 });
    await game.tap("QuitPopup/Yes");
    await game.frames(2);
    assert.equal(await game.text("LoadingScreen/Message"), "Exiting Game...");
    await game.untilLeft();
  });

  test("the rules pages turn between the first and the third, each arrow resting at its end", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("MenuOpen", "SettingsGame/Button");
    await game.step(1);
    const state = async () => [
      (await game.node("InfoLeft")).interactable,
      (await game.node("InfoRight")).interactable,
      await game.visible("InfoPage1"),
      await game.visible("InfoPage2"),
      await game.visible("InfoPage3"),
    ];
    assert.deepEqual(await state(), [false, true, true, false, false]);
    await game.tap("InfoRight");
    await game.step(0.3);
    await game.tap("InfoRight");
    await game.step(0.3);
    assert.deepEqual(await state(), [true, false, false, false, true]);
    await game.tap("InfoLeft");
    await game.step(0.3);
    assert.deepEqual(await state(), [true, true, false, true, false]);
  });

  test("three ones light no total, odd by their total of 3, the single 1 and its triple", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:bonus", { bonus: {} });
    await push("game:dice_result", { dice1: 1, dice2: 1, dice3: 1, sum: 3, matchSide: "triple" });
    await game.step(2.3);
    const litAreas = [];
    for (const option of ["small", "big", "odd", "even", "single_1", "specific_3_1", "sum_4", "sum_10"])
      if (await lit(game, option)) litAreas.push(option);
    assert.deepEqual(litAreas, ["odd", "single_1", "specific_3_1"]);
  });

  test("a history page shorter than the list leaves the rows below it hidden", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 3);
    await game.tapThrough("MenuOpen", "HistoryGame/Button");
    await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
    const shown = [];
    for (let row = 0; row < 10; row++) shown.push(await game.visible(`GameMenu/HistoryPanel/Row${row}`));
    assert.deepEqual(shown, [true, true, true, ...Array(7).fill(false)]);
    assert.equal(await game.text("PageInfo"), "1 / 1");
  });
});

describe("the dice room's bet history, looked at again", () => {
  test("the history's rows are numbered by its own rows a page, and five pages at a time stop at the ends", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 65);
    // The room's page says 5 rows, but the panel numbers by the ten rows it has.
    server.fault("BET_HISTORY", { edit: ({ payload }) => (payload.meta.limit = 5) });
    const pages = () => server.requests.filter(({ type }) => type === "BET_HISTORY").map(({ payload }) => payload.page);
    const shown = async () => [await game.text("HistoryPanel/PageInfo"), await game.text("HistoryPanel/Row0/No")];
    const usable = async () =>
      Promise.all(["Prev5", "Previous", "Next", "Next5"].map((name) => game.tappable(`HistoryPanel/${name}`)));
    await game.tapThrough("MenuOpen", "HistoryGame/Button");
    await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
    assert.deepEqual(await usable(), [false, false, true, true]);
    await game.tapThrough("HistoryPanel/Next5");
    await game.until(async () => (await shown())[0] === "6 / 7", { within: 3 });
    assert.deepEqual(await shown(), ["6 / 7", "51"]);
    assert.deepEqual(await usable(), [true, true, true, false]);
    await game.tapThrough("HistoryPanel/Next");
    await game.until(async () => (await shown())[0] === "7 / 7", { within: 3 });
    assert.deepEqual(await shown(), ["7 / 7", "61"]);
    assert.equal(await game.visible("HistoryPanel/Row5"), false, "a short page leaves its other rows hidden");
    await game.tapThrough("HistoryPanel/Prev5");
    await game.until(async () => (await shown())[0] === "2 / 7", { within: 3 });
    assert.deepEqual(pages(), [1, 6, 7, 2]);
  });

  test("a page button swells to 1.2 while held, springs back as the pointer leaves it, and turns the page to the arrow's sound", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 25);
    await game.tapThrough("MenuOpen", "HistoryGame/Button");
    await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
    await game.untilTappable("HistoryPanel/Next");
    await game.step(1);
    const scale = async () => (await game.node("HistoryPanel/Next")).scale.x;
    const on = await game.aim("HistoryPanel/Next");
    const away = { x: on.x, y: on.y - 300 };
    await game.pointer("move", on);
    await game.pointer("down", on);
    assert.equal(await scale(), 1.2);
    await game.pointer("move", away);
    assert.equal(await scale(), 1, "the pointer left it");
    await game.pointer("up", away);
    const heard = game.sounds.length;
    await game.pointer("move", on);
    await game.pointer("down", on);
    assert.equal(await scale(), 1.2);
    await game.pointer("up", on);
    assert.equal(await scale(), 1, "released");
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["arrow"],
    );
    await game.until(async () => (await game.text("HistoryPanel/PageInfo")) === "2 / 3", { within: 3 });
  });
});

describe("the sound switches, the coming-soon puffs and a bad size", () => {
  test("out of focus the room plays no effect through a whole round, and plays them again once back", async (t) => {
    const game = await launch(t, "ML_JEVO", { ready: false, before: (server) => (server.balance = 1000) });
    await game.player.enter(game);
    await game.step(2);
    const room = game.server.session.shared.room("casual");
    const { roundId } = room;
    const from = game.sounds.length;
    await game.focus(false);
    await game.step(40);
    assert.notEqual(room.roundId, roundId, "a round has gone by");
    assert.deepEqual(game.sounds.slice(from), []);
    await game.focus(true);
    await game.step(40);
    assert.ok(game.sounds.length > from, "the room is heard again");
  });

  test("music switched on clicks only while effects are on, and the home switches show on the game menu's", async (t) => {
    const game = await launch(t, "ML_JEVO", { ready: false });
    await game.untilTappable("HomeButtons/Sound");
    const musicBackOn = async () => {
      await game.tap("HomeButtons/Music");
      await game.step(0.2);
      const from = game.sounds.length;
      await game.tap("HomeButtons/Music");
      await game.step(0.2);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    assert.deepEqual(await musicBackOn(), ["click"]);
    await game.tap("HomeButtons/Sound");
    assert.deepEqual(await musicBackOn(), []);
    const shown = (at) => Promise.all(["Sound", "Music"].map(async (name) => (await game.node(`${at}/${name}`)).on));
    assert.deepEqual(await shown("HomeButtons"), [true, false]);
    assert.deepEqual(
      [(await game.node("MenuBody/Sound/Button")).on, (await game.node("MenuBody/Music/Button")).on],
      [true, false],
    );
  });

  test("a coming-soon press sends up four puffs one after the other, each gone 0.9 s after it came", async (t) => {
    const game = await launch(t, "ML_JEVO", { ready: false });
    await game.untilTappable("Profile");
    await game.tap("Profile");
    const came = [],
      went = [];
    for (let frame = 0; frame < 90; frame++) {
      for (let puff = 0; puff < 5; puff++) {
        const shown = await game.visible(`ComingSoonPuff_${puff}`);
        if (shown && came[puff] === undefined) came[puff] = game.time;
        if (!shown && came[puff] !== undefined && went[puff] === undefined) went[puff] = game.time;
      }
      await game.frames(1);
    }
    assert.equal(came.length, 4);
    for (let puff = 1; puff < 4; puff++) assert.ok(came[puff] - came[puff - 1] < 0.1, `puff ${puff}`);
    for (let puff = 0; puff < 4; puff++) near(went[puff] - came[puff], 0.9, 0.05);
  });

  test("a size report that is not two positive whole numbers is warned of in the room's words", async (t) => {
    const game = await launch(t, "ML_JEVO", { ready: false });
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920,1");
    await game.step(0.3);
    assert.deepEqual(
      game.log.filter(({ text }) => /Invalid dimensions/.test(text)).map(({ text, level }) => [level, text]),
      [["warning", "[OrientationChange] Invalid dimensions: 1080,1920,1"]],
    );
  });
});

describe("the limit panel, looked at again", () => {
  test("a level picked and closed without confirming is forgotten: the panel reopens on the level played", async (t) => {
    const { game } = await atTable(t);
    const marked = async () =>
      Promise.all(["expert", "casual"].map((level) => game.visible(`BetLimitPanel/Level_${level}/Selected`)));
    await game.tapThrough("Limits", "BetLimitPanel/Level_expert");
    await game.step(0.4);
    assert.deepEqual(await marked(), [true, false]);
    await game.tap("BetLimitPanel/Close");
    await game.step(0.5);
    await game.tap("Limits");
    await game.step(0.5);
    assert.deepEqual(await marked(), [false, true]);
  });
});

describe("the dice room, a second look at its kept switches, its menu and its limit list", () => {
  test("effects kept as 2 and music as 0 are off: the switches say so and the room is silent", async (t) => {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ SfxEnabled: 2, BgMusicEnabled: 0 }));
    const game = await launch(t, "ML_JEVO", { ready: false, dataDir });
    await game.untilTappable("HomeButtons/Sound");
    assert.deepEqual(
      [(await game.node("HomeButtons/Sound")).on, (await game.node("HomeButtons/Music")).on],
      [true, true],
    );
    await game.tap("Profile");
    await game.step(1);
    assert.deepEqual(
      (await game.playing()).filter(({ volume }) => volume > 0),
      [],
    );
  });

  test("a page arrow swells to 1.2 while it is held, the close button shrinks to 0.95", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("MenuOpen", "SettingsGame/Button");
    await game.step(1);
    for (const [button, scale] of [
      ["InfoRight", 1.2],
      ["GameMenu/Close", 0.95],
    ]) {
      const on = await game.aim(button);
      await game.pointer("move", on);
      await game.pointer("down", on);
      assert.equal((await game.node(button)).scale.x, scale, button);
      await game.pointer("up", on);
      await game.step(0.1);
    }
  });

  test("the limit list opens with its scrollbar hidden, which a scroll shows until 1.5 s after the list stops, fading evenly over 0.3 s", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("Limits");
    await game.step(0.5);
    const alpha = async () => (await game.node("BetLimitPanel/Rows/Scrollbar")).alpha;
    assert.equal(await alpha(), 0);
    await game.wheel("BetLimitPanel/Rows", -3);
    await game.frames(1);
    assert.equal(await alpha(), 1);
    // The list glides on a little; the wait starts again at each of its moves, then the fade takes 0.3 s, half of it
    // gone at half its time.
    const waited = await game.timeUntil(async () => (await alpha()) < 1, { every: 1 / 60 });
    assert.ok(waited >= 1.5, `${waited} s before the fade`);
    await game.step(0.15 - 1 / 60);
    near(await alpha(), 0.5, 0.06);
    near(await game.timeUntil(async () => (await alpha()) === 0, { every: 1 / 60 }), 0.15, 0.04);
  });

  test("the boards seat players by rank: a rank of 0 first, one above 3 last, and a fourth is left out", async (t) => {
    const { game, push } = await atTable(t);
    const entry = (username, rank) => ({ username, balance: 10 * rank + 10, totalWins: 0, rank });
    await push("game:leaderboard_update", {
      playerCount: 5,
      leaderboards: { richest: [entry("Abe", 5), entry("Bob", 0), entry("Cy", 2), entry("Dee", 3)], winners: [] },
    });
    await game.step(1);
    // Slot 0 rests highest; the names read from the top down.
    const seated = [];
    for (const block of ["Richest0", "Richest1", "Richest2"])
      if (await game.visible(`${block}/Name`))
        seated.push([(await game.node(block)).position.y, await game.text(`${block}/Name`)]);
    assert.deepEqual(
      seated.sort(([a], [b]) => b - a).map(([, name]) => name),
      ["Bob", "Cy", "Dee"],
    );
  });

  test("two players who swap places slide to each other's seat and wear the badge and crown of the seat they reach", async (t) => {
    const { game, push } = await atTable(t);
    const entry = (username, rank) => ({ username, balance: 100 - rank, totalWins: 0, rank });
    const seats = async () => {
      const seen = {};
      for (const block of ["Richest0", "Richest1"])
        seen[await game.text(`${block}/Name`)] = [
          (await game.node(`${block}/Position`)).sprite,
          Math.round((await game.node(block)).position.y),
          // The crown of the first seat pops every 1.6 s; the others' stays at nothing.
          (await game.node(`${block}/Crown`)).scale.x > 0,
        ];
      return seen;
    };
    await push("game:leaderboard_update", {
      playerCount: 2,
      leaderboards: { richest: [entry("Abe", 1), entry("Bob", 2)], winners: [] },
    });
    await game.step(1);
    const before = await seats();
    assert.deepEqual([before.Abe[0], before.Bob[0]], ["position/richest/0", "position/richest/1"]);
    await push("game:leaderboard_update", {
      playerCount: 2,
      leaderboards: { richest: [entry("Abe", 2), entry("Bob", 1)], winners: [] },
    });
    await game.step(1);
    assert.deepEqual([before.Abe[2], before.Bob[2]], [true, false], "the crown stands on the first seat alone");
    assert.deepEqual(await seats(), {
      Abe: ["position/richest/1", before.Bob[1], false],
      Bob: ["position/richest/0", before.Abe[1], true],
    });
  });

  test("a player who takes another's seat starts in from hiding 0.47 s after the update and rests at 0.82 s", async (t) => {
    const { game, push } = await atTable(t);
    const board = (username) => ({
      playerCount: 1,
      leaderboards: { richest: [{ username, balance: 500, totalWins: 0, rank: 1 }], winners: [] },
    });
    await push("game:leaderboard_update", board("Abe"));
    await game.step(1);
    const x = async () => (await game.node("Richest0")).position.x;
    const rest = await x();
    await push("game:leaderboard_update", board("Bob"));
    // The leaving block is the one that enters: it drops its exit at once and waits out the exit's time and the delay.
    assert.equal(await game.text("Richest0/Name"), "Bob");
    const hidden = await x();
    assert.ok(Math.abs(hidden - rest) > 50, `${hidden} is off the board`);
    const starts = await game.timeUntil(async () => (await x()) !== hidden);
    // Timed from the frames after the push, to the frame.
    near(starts, 0.47, 0.03);
    const rests = await game.timeUntil(async () => Math.abs((await x()) - rest) < 0.5);
    near(rests, 0.35, 0.03);
    near(starts + rests, 0.82, 0.04);
  });

  test("a name falls away over 0.3 s on an in-back ease of the even time, and its amount rises on an out-back one", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:leaderboard_update", {
      playerCount: 1,
      leaderboards: { richest: [{ username: "Ravi", balance: 12500, totalWins: 0, rank: 1 }], winners: [] },
    });
    const texts = "Richest0/Container/Texts";
    const alphas = async () => [(await game.node(`${texts}/Name`)).alpha, (await game.node(`${texts}/Value`)).alpha];
    await game.until(async () => (await alphas())[0] < 1, { within: 5, every: 0 });
    const frames = [];
    while (frames.length < 40) {
      frames.push(await alphas());
      await game.frames(1);
    }
    // The name is gone 18 frames after it began to fall, and its amount starts on that frame.
    const gone = frames.findIndex(([name]) => name === 0);
    assert.ok(gone > 0, `${frames}`);
    const c1 = 1.70158;
    const c3 = c1 + 1;
    const inBack = (x) => c3 * x ** 3 - c1 * x ** 2;
    const outBack = (x) => 1 + c3 * (x - 1) ** 3 + c1 * (x - 1) ** 2;
    const clamp = (x) => Math.min(1, Math.max(0, x));
    // An out-quad pace under the curve would show 0.22 where the name stands at 0.76 four frames before its end.
    for (let k = 1; k <= 4; k++) near(frames[gone - k][0], 1 - clamp(inBack((18 - k) / 18)), 0.03);
    for (let k = 1; k <= 4; k++) near(frames[gone + k][1], clamp(outBack(k / 18)), 0.03);
  });
});

test("details: a name falls 24 units down its board as it fades, and is hidden at its place once gone", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:leaderboard_update", {
    playerCount: 1,
    leaderboards: { richest: [{ username: "Ravi", balance: 12500, totalWins: 0, rank: 1 }], winners: [] },
  });
  const name = "Richest0/Container/Texts/Name";
  const start = await game.node(name);
  await game.until(async () => (await game.node(name)).alpha < 1, { within: 5, every: 0 });
  let lowest = start.box.y;
  let last = start;
  while ((await game.visible(name)) && last.alpha > 0) {
    last = await game.node(name);
    lowest = Math.max(lowest, last.box.y);
    await game.frames(1);
  }
  assert.ok(lowest > start.box.y, "the name goes down the screen as it fades");
  await game.frames(1);
  assert.equal(await game.visible(name), false);
  assert.deepEqual((await game.node(name)).position, start.position);
});

describe("the dice room's result as it comes", () => {
  test("the dice sound their faces a second apart from 0.5 s, and the result panel fades in at 2 s and out 3 s later", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:bonus", { bonus: {} });
    const from = game.sounds.length;
    await push("game:dice_result", { dice1: 2, dice2: 6, dice3: 5, sum: 13, matchSide: "big" });
    const start = game.time;
    const panel = async () => {
      const shown = (await game.nodes("ResultPanel")).find(({ path }) => path.endsWith("ResultPanel/ResultPanel"));
      return shown?.active ? shown.alpha : 0;
    };
    const at = (seconds) => game.step(start + seconds - game.time);
    await at(1.95);
    assert.equal(await panel(), 0);
    await at(2.3);
    near(await panel(), 0.75, 0.1);
    await at(4.9);
    assert.equal(await panel(), 1);
    await at(5.7);
    assert.equal(await panel(), 0);
    const faces = game.sounds
      .slice(from)
      .filter(({ clip }) => clip.startsWith("face/"))
      .map(({ clip, time }) => `${clip} at ${Math.round((time - start) * 10) / 10}`);
    // The box's own dice-show frame sounds the faces once more, in a run of its own.
    for (const face of ["face/2 at 0.5", "face/6 at 1.5", "face/5 at 2.5"])
      assert.ok(faces.includes(face), faces.join());
  });
});

describe("a fourth look at the dice room's history", () => {
  test("each history arrow sounds the arrow as it is pressed and swells to 1.2 while held", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 130);
    await game.tapThrough("MenuOpen", "HistoryGame/Button");
    await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
    await game.step(1);
    for (const name of ["Next5", "Next", "Previous", "Prev5"]) {
      const button = `HistoryPanel/${name}`;
      await game.untilTappable(button, { within: 3 });
      const from = game.sounds.length;
      const on = await game.aim(button);
      await game.pointer("move", on);
      await game.pointer("down", on);
      assert.equal((await game.node(button)).scale.x, 1.2, name);
      await game.pointer("up", on);
      await game.step(0.5);
      assert.deepEqual(
        game.sounds.slice(from).map(({ clip }) => clip),
        ["arrow"],
        name,
      );
      await game.pointer("move", { x: 0, y: 0 });
      await game.step(0.1);
      assert.equal((await game.node(button)).scale.x, 1, name);
    }
    assert.deepEqual(
      server.requests.filter(({ type }) => type === "BET_HISTORY").map(({ payload }) => payload.page),
      [1, 6, 7, 6, 1],
    );
  });
});

describe("the dice room's history with no rounds", () => {
  test("a history with no rounds shows its page count over no rows, and nothing else", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 0);
    await game.tapThrough("MenuOpen", "HistoryGame/Button");
    await game.until(() => server.requests.some(({ type }) => type === "BET_HISTORY"), { within: 3 });
    await game.step(1);
    const rows = [];
    for (let row = 0; row < 10; row++) rows.push(await game.visible(`GameMenu/HistoryPanel/Row${row}`));
    assert.deepEqual(rows, Array(10).fill(false));
    assert.equal(await game.text("HistoryPanel/PageInfo"), "1 / 1");
    assert.deepEqual(
      await game.texts("GameMenu/HistoryPanel"),
      ["No", "Round", "Date", "Bet", "Win", "P/L", "Dice", "1 / 1"],
      "the headings and the page count, and no text of its own over the empty rows",
    );
  });
});

describe("a fourth look at the dice room's limit panel", () => {
  test("the limit panel grows over 0.3 s, easing in, and confirming the level played only shrinks it away, asking nothing", async (t) => {
    const { game, server } = await atTable(t);
    const scale = async () => (await game.node("BetLimitPanel/MainArea")).scale.x;
    await game.tapThrough("Limits");
    // It eases in: over its first frames each step is larger than the one before.
    const early = [];
    for (let frame = 0; frame < 3; frame++) {
      await game.frames(1);
      early.push(await scale());
    }
    assert.ok(early[2] - early[1] > 1.2 * (early[1] - early[0]) && early[2] < 0.3, `${early}`);
    await game.step(0.15 - 3 / 60);
    const halfway = await scale();
    assert.ok(halfway > 0.3 && halfway < 0.7, `${halfway}`);
    await game.step(0.2);
    assert.equal(await scale(), 1);
    const asked = server.requests.length;
    await game.tap("BetLimitPanel/Confirm");
    await game.step(0.15);
    assert.ok(await game.visible("BetLimitPanel"), "it shrinks away");
    await game.step(0.3);
    assert.equal(await game.visible("BetLimitPanel"), false);
    assert.deepEqual(server.requests.slice(asked), []);
  });

  test("a level button shrinks to 0.95 while held, and the level already chosen stays chosen", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("Limits");
    await game.step(0.5);
    const button = "BetLimitPanel/Level_novice";
    const on = await game.aim(button);
    await game.pointer("move", on);
    await game.pointer("down", on);
    assert.equal((await game.node(button)).scale.x, 0.95);
    await game.pointer("up", on);
    await game.step(0.1);
    assert.equal((await game.node(button)).scale.x, 1);
    await game.tap("BetLimitPanel/Level_casual");
    await game.step(0.1);
    assert.deepEqual(
      await Promise.all(["casual", "novice"].map((level) => game.visible(`BetLimitPanel/Level_${level}/Selected`))),
      [true, false],
    );
  });
});

describe("the dice room, a fresh look at its bonus badges", () => {
  test("a badge writes its multipliers digit by digit: three rows at most, four digits, a decimal by its dot", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
    await game.step(1);
    await push("game:bonus", { bonus: { small: [2, 3, 4, 5], big: [12345], odd: [2.5], even: [7, 8] } });
    await game.step(1);
    const row = async (option, index) => {
      const [{ children }] = await game.tree(`BonusIndicator_${option}/NumberHolder/Row${index}`);
      return children
        .filter(({ active, visible }) => active ?? visible ?? true)
        .map(({ name, sprite }) => `${name}:${String(sprite).split("/").at(-1)}`);
    };
    const shown = async (option) => {
      const rows = [];
      for (let index = 1; index <= 3; index++)
        if (await game.visible(`BonusIndicator_${option}/NumberHolder/Row${index}`))
          rows.push(await row(option, index));
      return rows;
    };
    const table = {};
    for (const option of ["small", "big", "odd", "even"]) table[option] = await shown(option);
    const heights = [];
    for (const option of ["small", "even", "big"])
      heights.push((await game.node(`BonusIndicator_${option}/NumberHolder`)).box.height);
    // Boxes are measured in the window, so the two shortenings, 5 and 10, are compared with each other.
    const [two, one] = [heights[0] - heights[1], heights[0] - heights[2]];
    assert.ok(two > 0 && Math.abs(one - 2 * two) < 0.01, `${heights}`);
    assert.deepEqual(table, {
      small: [
        ["Sign:x", "Number1:2"],
        ["Sign:x", "Number1:3"],
        ["Sign:x", "Number1:4"],
      ],
      big: [["Number1:1", "Number2:2", "Number3:3", "Number4:4", "Sign:x"]],
      odd: [["Number1:2", "Number2:dot", "Number3:5", "Sign:x"]],
      even: [
        ["Sign:x", "Number1:7"],
        ["Sign:x", "Number1:8"],
      ],
    });
  });
  test("details: a badge set up round after round keeps the height its first set-up took, never shrinking further", async (t) => {
    const { game, push } = await atTable(t);
    const height = async (option) => (await game.node(`BonusIndicator_${option}/NumberHolder`)).box.height;
    const heights = [];
    for (let round = 0; round < 3; round++) {
      await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
      await game.step(1);
      await push("game:bonus", { bonus: { big: [100], small: [2, 4, 6] } });
      await game.step(1);
      heights.push([await height("big"), await height("small")]);
      await game.step(20);
    }
    assert.ok(heights[0][0] < heights[0][1], `${JSON.stringify(heights)}`);
    for (const later of heights.slice(1)) assert.deepEqual(later, heights[0]);
  });

  test("a decimal multiplier keeps one decimal, a half rounding up", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
    await game.step(1);
    await push("game:bonus", { bonus: { odd: [2.25], even: [10.75] } });
    await game.step(1);
    const digits = async (option) => {
      const [{ children }] = await game.tree(`BonusIndicator_${option}/NumberHolder/Row1`);
      return children
        .filter(({ name, active, visible }) => name !== "Sign" && (active ?? visible ?? true))
        .map(({ sprite }) => String(sprite).split("/").at(-1))
        .join(" ");
    };
    assert.deepEqual([await digits("odd"), await digits("even")], ["2 dot 3", "1 0 dot 8"]);
  });
  test("at the result a winning badge turns green behind its shrunk numbers and rests 1.5 s, a losing one goes at once", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
    await game.step(1);
    await push("game:bonus", { bonus: { small: [2], big: [3] } });
    await game.step(2);
    const heard = game.sounds.length;
    await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
    const digit = async () => (await game.node("BonusIndicator_small/NumberHolder/Row1/Number1")).sprite;
    await game.until(async () => !(await game.visible("BonusIndicator_big")), { within: 4, every: 1 / 60 });
    assert.equal(await digit(), "bonus/brown/digit/2");
    assert.ok(await game.visible("BonusIndicator_small/Glow"));
    const shrunkAt = game.time;
    await game.until(async () => (await digit()) === "bonus/green/digit/2", { within: 1, every: 1 / 60 });
    near(game.time - shrunkAt, 0.18, 0.05);
    assert.deepEqual(game.sounds.slice(heard).filter(({ clip }) => clip === "bonus-hit").length, 1);
    await game.step(1.5);
    assert.ok(await game.visible("BonusIndicator_small"), "the won badge rests before it leaves");
  });
});

test("the chip selector fans out over 0.5 s as the main chip rises 30 in 0.3 s, and folds in over 0.4 s; its press sounds twice", async (t) => {
  const { game } = await atTable(t);
  await game.untilTappable("MainChip");
  const rest = (await game.node("MainChip")).position.y;
  const from = game.sounds.length;
  await game.tap("MainChip");
  const frame = async () => ({
    turn: (await game.node("ChipOption1")).rotation,
    rise: (await game.node("MainChip")).position.y - rest,
  });
  const opening = [await frame()];
  for (let at = 1; at < 30; at++) {
    await game.frames(1);
    opening.push(await frame());
  }
  const outQuad = (t) => 1 - (1 - t) ** 2;
  // The tap's own frame is the first of both.
  for (const [index, { turn, rise }] of opening.entries()) {
    const seconds = (index + 1) / 60;
    near(turn, 180 * (1 - outQuad(Math.min(seconds / 0.5, 1))), 0.5);
    near(rise, 30 * outQuad(Math.min(seconds / 0.3, 1)), 0.2);
  }
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["chip-selection", "chip-selection"],
  );
  const picked = game.sounds.length;
  await game.tap("ChipOption1");
  near(await game.timeUntil(async () => !(await game.visible("ChipSelector")), { every: 0 }), 0.4 - 1 / 60, 0.02);
  assert.equal((await game.node("ChipOption1")).rotation, 180);
  assert.deepEqual(game.sounds.slice(picked), [], "a chip chosen sounds nothing of its own");
});

test("the history's page buttons stay as the last page left them while a page is awaited: a press sounds the arrow and sends nothing", async (t) => {
  const { game, server } = await atTable(t);
  server.session.shared.fillHistory(server.session, 65);
  const pages = () => server.requests.filter(({ type }) => type === "BET_HISTORY").map(({ payload }) => payload.page);
  const usable = async () =>
    Promise.all(["Prev5", "Previous", "Next", "Next5"].map((name) => game.tappable(`HistoryPanel/${name}`)));
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
  server.fault("BET_HISTORY", { delay: 2000, times: 1 });
  const from = game.sounds.length;
  await game.tap("HistoryPanel/Next");
  await game.step(0.3);
  assert.deepEqual(await usable(), [false, false, true, true], "as page 1 of 7 left them");
  for (const name of ["Next", "Next5", "Next"]) {
    await game.tap(`HistoryPanel/${name}`);
    await game.step(0.1);
  }
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["arrow", "arrow", "arrow", "arrow"],
  );
  await game.until(async () => (await game.text("HistoryPanel/PageInfo")) === "2 / 7", { within: 4 });
  assert.deepEqual(pages(), [1, 2]);
  assert.deepEqual(await usable(), [false, true, true, true], "page 2 of 7 sets them");
});

test("the losing stacks leave the table at once as the payout starts, the winning ones staying for the dealer's chips", async (t) => {
  const { game, push } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  await game.tapThrough("Area_small", "Area_big");
  await game.step(0.6);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  let before;
  for (let frame = 0; frame < 240 && !(await lit(game, "small")); frame++) {
    before = [await chipsOn(game, "small"), await chipsOn(game, "big")];
    await game.frames(1);
  }
  assert.deepEqual(before, [["10"], ["10"]]);
  assert.deepEqual([await chipsOn(game, "small"), await chipsOn(game, "big")], [["10"], []]);
});

test("the dice box's light turns from red to green, blue, yellow and magenta, one every 2 s", async (t) => {
  const { game } = await atTable(t);
  const seen = [];
  for (let look = 0; look < 540; look++, await game.step(1 / 60)) {
    const rgb = (await game.node("DiscoLight")).color.slice(0, 7);
    if (rgb !== seen.at(-1)?.rgb) seen.push({ rgb, at: game.time });
  }
  assert.deepEqual(
    seen.map(({ rgb }) => rgb),
    ["#ff3333", "#33ff33", "#3333ff", "#ffff33", "#ff33ff"],
  );
  // Each turn waits 2 s, and the frame that reaches them.
  for (let turn = 2; turn < seen.length; turn++) near(seen[turn].at - seen[turn - 1].at, 2, 1 / 60 + 0.001);
});

test("each winning stack gets its win's chips, eight at most, and under them as many of the stake's as the win allows", async (t) => {
  const { game, push, place } = await atTable(t);
  // Casual chips: 1, 5, 10, 25, 50, 100. Three at 2, 2, 5 (small, odd, a total of 9).
  await place("small", 10); //     wins 10: one chip; two returned, but the stake is one chip
  await place("sum_9", 15); //     wins 90: 50 + 25 + 10 + 5; three returned, but the stake is two chips
  await place("single_5", 199); // wins 199 in nine chips: eight; three returned
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(4);
  const landed = {};
  for (const option of ["small", "sum_9", "single_5"]) {
    const [{ children }] = await game.tree(stack(option), { inactive: true });
    const pool = children.filter(({ path }) => /\/PoolChip\d+$/.test(path));
    const shown = pool.filter(({ visible }) => visible);
    const values = shown.map(({ children }) => children.find(({ name }) => name === "Value").text);
    landed[option] = { shown: values.sort((a, b) => b - a), held: pool.length - shown.length };
  }
  assert.deepEqual(landed, {
    small: { shown: ["10"], held: 1 },
    sum_9: { shown: ["50", "25", "10", "5"], held: 2 },
    single_5: { shown: ["100", "50", "25", "10", "10", "1", "1", "1"], held: 3 },
  });
});

test("an undo flies the undone bet's chips from its area, a cancel each area's own chips from it", async (t) => {
  const { game, place } = await atTable(t);
  const flying = async () => {
    const [{ children }] = await game.tree("ChipFlights", { inactive: true });
    return children
      .filter(({ path, visible }) => visible && /\/PoolChip\d+$/.test(path))
      .map(({ box, children: parts }) => ({ box, value: parts.find(({ name }) => name === "Value").text }));
  };
  const from = async (chips) => {
    const areas = {};
    for (const option of ["small", "sum_10", "big"]) areas[option] = (await game.node(`Area_${option}`)).box;
    return chips
      .map(({ box, value }) => {
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        const [area] = Object.entries(areas).find(
          ([, a]) => x >= a.x && x <= a.x + a.width && y >= a.y && y <= a.y + a.height,
        ) ?? ["nowhere"];
        return `${area} ${value}`;
      })
      .sort();
  };
  await place("sum_10", 1);
  await place("big", 25);
  await place("small", 15);
  await place("small", 16);
  await game.tap("Undo/Button");
  await game.until(async () => (await flying()).length > 0, { within: 2, every: 1 / 60 });
  assert.deepEqual(await from(await flying()), ["small 1", "small 10", "small 5"], "the undone 16, as chips");
  assert.deepEqual(await chipsOn(game, "small"), ["10", "5"]);
  await game.step(1);
  assert.deepEqual(await flying(), []);
  await game.tap("Cancel/Button");
  await game.until(async () => (await flying()).length > 0, { within: 2, every: 1 / 60 });
  assert.deepEqual(await from(await flying()), ["big 25", "small 10", "small 5", "sum_10 1"]);
  for (const option of ["small", "sum_10", "big"]) assert.deepEqual(await chipsOn(game, option), [], option);
});

test("the sweep takes a winning stack off its area a quarter of the way to the header, and lands every chip in 0.75 s", async (t) => {
  const { game, server, push, place } = await atTable(t);
  await place("small", 10);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(4);
  const swept = async () => {
    const [{ children }] = await game.tree("ChipFlights", { inactive: true });
    return children.filter(({ path, visible }) => visible && /\/PoolChip\d+$/.test(path)).length;
  };
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 20, balance: 1010 }] });
  await game.until(async () => (await swept()) > 0, { within: 4, every: 1 / 60 });
  const start = game.time;
  assert.equal(await swept(), 2, "the paid chip and the stake's");
  assert.deepEqual(await chipsOn(game, "small"), ["10"]);
  await game.until(async () => (await chipsOn(game, "small")).length === 0, { within: 1, every: 1 / 60 });
  near(game.time - start, 0.225 * 0.75, 1 / 60 + 0.001);
  await game.until(async () => (await swept()) === 0, { within: 2, every: 1 / 60 });
  near(game.time - start, 0.75, 1 / 60 + 0.001);
});

test("a winning stake's total starts its count 0.39 s into the dealer's flight, on the real clock", async (t) => {
  const { game, push, place } = await atTable(t);
  // A count from 500 to 1000 moves its whole number at its first frame.
  await place("small", 500);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  const total = async () => (await game.node(`${stack("small")}/Total`)).text;
  const landing = async () => {
    const [{ children }] = await game.tree(stack("small"), { inactive: true });
    return children.some(({ path, visible }) => visible && /\/PoolChip\d+$/.test(path));
  };
  await game.until(landing, { within: 4, every: 1 / 60 });
  const start = game.time;
  assert.equal(await total(), "500");
  await game.until(async () => (await total()) !== "500", { within: 2, every: 1 / 60 });
  // Its first step shows on the frame after the one that starts it.
  near(game.time - start, 0.65 * 0.6, 2 / 60 + 0.001);
});

test("a wager whose payout list has one entry pays the stake itself on the table", async (t) => {
  const { game, push, place } = await atTable(t, (server) =>
    initWith(server, (data) => (data.wagers.main_bets.small.payout = [3])),
  );
  await place("small", 10);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(5);
  const [{ children }] = await game.tree(stack("small"), { inactive: true });
  const paid = children
    .filter(({ path, visible }) => visible && /\/PoolChip\d+$/.test(path))
    .map(({ children: parts }) => parts.find(({ name }) => name === "Value").text);
  assert.deepEqual(paid, ["10"]);
  assert.equal((await game.node(`${stack("small")}/Total`)).text, "20");
});

test("the dealer's pool of 25 chips is all a payout shows: the area whose turn comes after it runs out gets what is left", async (t) => {
  const { game, push, place } = await atTable(t);
  // Each wins at least 199 in nine chips or more: eight paid and three returned, eleven of the pool each.
  for (const option of ["small", "sum_9", "single_5"]) await place(option, 199);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(5);
  const taken = [];
  for (const option of ["small", "sum_9", "single_5"]) {
    const [{ children }] = await game.tree(stack(option), { inactive: true });
    const pool = children.filter(({ path }) => /\/PoolChip\d+$/.test(path));
    taken.push([pool.filter(({ visible }) => visible).length, pool.filter(({ visible }) => !visible).length]);
  }
  assert.deepEqual(
    taken.sort((a, b) => b[0] + b[1] - (a[0] + a[1])),
    [
      [8, 3],
      [8, 3],
      [3, 0],
    ],
  );
  assert.equal((await game.node(`${stack("single_5")}/Total`)).text, "398", "the areas count their wins all the same");
});

test("of two size reports within 0.2 s only the second is applied, and every report that is not two sizes above 0 is warned of", async (t) => {
  const { game } = await atTable(t);
  await game.resize(...LANDSCAPE);
  await game.step(1);
  const scale = async () => (await game.node("TopBar/Balance")).box.height;
  const wide = await scale();
  // An upright report would have the wide window follow its width, and grow everything.
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  for (let frame = 0; frame < 40; frame++) {
    await game.frames(1);
    near(await scale(), wide, 0.05);
  }
  const warned = () => game.log.filter(({ text }) => /Invalid dimensions/.test(text)).map(({ text }) => text);
  for (const text of ["0,1920", "1080", "10a0,1920", "-1080,1920"]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.3);
    assert.equal(warned().at(-1), `[OrientationChange] Invalid dimensions: ${text}`);
    near(await scale(), wide, 0.05);
  }
  assert.equal(warned().length, 4);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.5);
  assert.ok((await scale()) > wide * 2, "alone, the upright report is applied");
});

test("the locked panel pops once in a lock: the dice result shows it again without a pop", async (t) => {
  const { game, push } = await atTable(t);
  await game.step(0.6);
  const scales = async () => {
    const seen = [];
    for (let at = 0; at < 0.6; at += 0.05) {
      await game.step(0.05);
      seen.push((await game.node("Locked")).scale.x);
    }
    return seen;
  };
  await push("game:bonus", { bonus: { sum_9: [2, 4, 6], big: [10] } });
  const first = await scales();
  assert.ok(Math.max(...first) > 1.05, JSON.stringify(first));
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  const second = await scales();
  assert.ok(
    second.every((scale) => Math.abs(scale - 1) < 0.001),
    JSON.stringify(second),
  );
});

test("the launcher locks the screen upright for this portrait-only game", async (t) => {
  const { game } = await atTable(t);
  const plain = game.log.map(({ text }) => text.replace(/<[^>]*>/g, ""));
  const read = plain.findIndex((text) => text.includes("Active Game Orientation Settings"));
  assert.ok(read >= 0);
  const locks = plain.slice(read).filter((text) => text.includes("Screen orientation"));
  assert.deepEqual(locks, ["[GameLauncherManager] Screen orientation locked to Portrait."]);
});

test("a round that starts while the box opens on the dice runs the box's hold and close three times as fast", async (t) => {
  // Zoomed in after 0.8 s, the box opens over 2.3 s, holds open 2 s and closes over 1.5 s; the sped up hold and close
  // take a third of that.
  for (const [early, closed] of [
    [false, 1.6 + 2 + 1.5],
    [true, 1.6 + (2 + 1.5) / 3],
  ]) {
    const { game, push } = await atTable(t);
    await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
    await game.step(1.5);
    const opening = game.time;
    if (early) await push("game:round_start", { bettingEndTime: 20_000, serverTime: 5_000 });
    await game.until(async () => !(await game.visible("Lid")), { within: 10 });
    near(game.time - opening, closed, 0.1);
    await game.close();
  }
});

test("a new result waits 0.3 s, then slides the strip one slot left over 0.3 s, easing out", async (t) => {
  const { game, push } = await atTable(t);
  const stats = [1, 2, 3, 4, 5, 6, 1, 2, 3, 4].map((face) =>
    JSON.stringify({ dice1: face, dice2: 1, dice3: 1, sum: face + 2 }),
  );
  await push("room:joined", { stats });
  const x = async () => (await game.node("Strip/Result0")).position.x;
  const rest = await x();
  const width = (await game.node("Strip/Result1")).position.x - rest;
  await push("game:bonus", { bonus: {} });
  const told = game.time;
  await push("game:dice_result", { dice1: 4, dice2: 5, dice3: 6, sum: 15, matchSide: "big" });
  await game.until(async () => (await x()) < rest, { every: 0 });
  // The first frame that shows it moving is up to a frame after the wait's end.
  near(game.time - told, 0.3 + 1 / 60, 1 / 60 + 0.005);
  const moved = [];
  for (const seconds of [0.15 - 1 / 60, 0.15]) {
    await game.step(seconds);
    moved.push((rest - (await x())) / width);
  }
  // Out-cubic is seven eighths of the way at half its time.
  near(moved[0], 0.875, 0.06);
  near(moved[1], 1, 0.001);
});

test("the history opened again starts from its first page", async (t) => {
  const { game, server } = await atTable(t);
  server.session.shared.fillHistory(server.session, 35);
  const pages = () => server.requests.filter(({ type }) => type === "BET_HISTORY").map(({ payload }) => payload.page);
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
  await game.tap("HistoryPanel/Next");
  await game.until(async () => (await game.text("HistoryPanel/PageInfo")) === "2 / 4", { within: 3 });
  await game.tap("GameMenu/Close");
  await game.step(0.5);
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.until(async () => (await game.text("HistoryPanel/PageInfo")) === "1 / 4", { within: 3 });
  assert.deepEqual(pages(), [1, 2, 1]);
});

test("effects turned off in the last five seconds stop the clock's tick at once, without a click; turned on, they click", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
  await game.step(3.2);
  await game.tap("MenuOpen");
  await game.untilTappable("MenuBody/Sound/Button", { within: 1.5 });
  const heard = (from, clip) => game.sounds.slice(from).filter((sound) => sound.clip === clip && sound.volume > 0);
  let from = game.sounds.length;
  await game.tap("MenuBody/Sound/Button");
  assert.deepEqual(heard(from, "click"), [], "no click as they go off");
  assert.deepEqual(
    (await game.playing()).filter(({ clip, volume }) => clip === "tick" && volume > 0),
    [],
    "the tick stops at once",
  );
  await game.step(2);
  assert.deepEqual(heard(from, "tick"), [], "nor ticks again");
  from = game.sounds.length;
  await game.tap("MenuBody/Sound/Button");
  assert.equal(heard(from, "click").length, 1, "a click as they come on");
});

test("an area's own stack shows with its first bet without a swell of its plate", async (t) => {
  const { game, place } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  await place("small", 10);
  const scales = [];
  for (let frame = 0; frame < 40; frame++) {
    const [plate] = await game.nodes("PlayerBetComponent_small/Plate");
    if (plate?.visible) scales.push(plate.scale.x);
    await game.frames(1);
  }
  assert.ok(scales.length > 0, "the plate shows");
  const rest = scales.at(-1);
  assert.ok(Math.max(...scales) < rest * 1.01, `the plate swelled to ${Math.max(...scales)} over its ${rest}`);
});

test("leaving the room in the midst of a result's slide empties the strip, each row back at its slot and at full size", async (t) => {
  const { game, push } = await atTable(t);
  const stats = [1, 2, 3, 4].map((face) => JSON.stringify({ dice1: face, dice2: face, dice3: 6, sum: face * 2 + 6 }));
  await push("room:joined", { stats });
  const rows = () => Promise.all(Array.from({ length: 11 }, (_, slot) => game.node(`Strip/Result${slot}`)));
  const slots = (await rows()).map(({ position }) => position.x);
  await game.tapThrough("MenuOpen");
  await game.step(1.2);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(0.45);
  const moving = (await rows()).map(({ position }) => position.x);
  assert.notDeepEqual(moving, slots, "the slide is under way");
  await game.tapThrough("ExitGame/Button");
  await game.untilHidden("LoadingScreen", { within: 3 });
  const left = await rows();
  assert.deepEqual(
    left.map(({ active }) => active),
    Array(11).fill(false),
  );
  assert.deepEqual(
    left.map(({ position }) => position.x),
    slots,
  );
  for (let slot = 0; slot < 11; slot++)
    for (const part of ["Sum", "Dice1", "Dice2", "Dice3"]) {
      const [node] = await game.nodes(`Strip/Result${slot}/${part}`);
      if (node) assert.equal(node.scale.x, 1, `Result${slot}/${part}`);
    }
});

test("details: launched full screen, the indicators show it from the start, without a report logged", async (t) => {
  const game = await launch(t, "ML_JEVO", { ready: false, args: ["--fullscreen"] });
  await game.untilTappable("Profile");
  assert.deepEqual([await game.visible("ExpandHome"), await game.visible("ShrinkHome")], [false, true]);
  assert.deepEqual(
    game.log.map(({ text }) => text).filter((text) => /^\[UI\] .*fullscreen/i.test(text)),
    [],
  );
});

test("details: joining during the bets starts no round of its own: no round-start sound, until the next round starts", async (t) => {
  const { game, push } = await atTable(t, (server) => server.force("join to standing bets"));
  await game.step(0.5);
  const starts = () => game.sounds.filter(({ clip }) => clip === "round-start").length;
  assert.equal(starts(), 0);
  assert.deepEqual(await chipsOn(game, "small"), ["10"]);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
  assert.equal(starts(), 1);
});

test("details: dice that come to a table without the player's bets snapshot nothing, and the chip flight's list is rebuilt empty", async (t) => {
  const { game, push } = await atTable(t);
  const from = game.log.length;
  await push("game:bonus", { bonus: {} });
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(3);
  const told = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => text.startsWith("[BetControllerAnim]") || text.startsWith("[GameManagerAnim]"));
  assert.deepEqual(told, [
    "[BetControllerAnim] CacheWinningAreasData: SNAPSHOTTING winning areas while areaBets count=0. Dice: side=small, " +
      "sum=9. Winning options from dice: small, sum_9, single_2, single_5",
    "[BetControllerAnim] CacheWinningAreasData finished: 0 winning area(s) snapshotted.",
    "[BetControllerAnim] GetWinningAreasData (fallback): diceResult side=small, sum=9. Active player areaBets count: 0. " +
      "Winning options from dice: small, sum_9, single_2, single_5",
    "[BetControllerAnim] GetWinningAreasData finished: 0 winning area(s) compiled for chip flight.",
    "[GameManagerAnim] ShowResultEffects: Local player has no winning bets. Skipping dealer->bet-area chip flight for player.",
  ]);
  for (const option of ["small", "sum_9", "single_2"]) assert.ok(await lit(game, option), option);
});

test("the winning options of a result are its side in small letters, its total, each face once in the dice's order, and a triple", async (t) => {
  const { game, push } = await atTable(t);
  const listed = (from) =>
    game.log
      .slice(from)
      .map(({ text }) => text.match(/CacheWinningAreasData: SNAPSHOTTING.*Winning options from dice: (.*)$/)?.[1])
      .filter((options) => options !== undefined);
  for (const [dice, side, options] of [
    [[5, 2, 5], "BIG", "big, sum_12, single_5, single_2"],
    [[3, 3, 3], "Odd", "odd, sum_9, single_3, specific_3_3"],
    [[1, 6, 2], "", "sum_9, single_1, single_6, single_2"],
  ]) {
    await push("game:bonus", { bonus: {} });
    await game.step(0.5);
    const from = game.log.length;
    const [dice1, dice2, dice3] = dice;
    await push("game:dice_result", { dice1, dice2, dice3, sum: dice1 + dice2 + dice3, matchSide: side });
    await game.step(0.5);
    assert.deepEqual(listed(from), [options], dice.join());
    await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
    await game.step(1);
  }
});

test("details: three announced bonuses start to drop 0 s, 0.06 s and 0.12 s after the announcement, each with its sound", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
  await game.step(1);
  const [heard, since] = [game.sounds.length, game.time];
  await push("game:bonus", { bonus: { small: [2], big: [], odd: [3], sum_9: [4] } });
  await game.step(0.5);
  const drops = game.sounds.slice(heard).filter(({ clip }) => clip === "bonus-spawn");
  assert.equal(drops.length, 3);
  const after = drops.map(({ time }) => time - drops[0].time);
  near(after[1], 0.06, 1 / 60);
  near(after[2], 0.12, 1 / 60);
  assert.ok(drops[0].time - since <= 2.5 / 60, `the first drop ${drops[0].time - since} s after the announcement`);
});

test("details: a rebuild of the strip in the midst of a result's slide stops it and shows the list alone, each row at its slot", async (t) => {
  const { game, push } = await atTable(t);
  const stats = (faces) =>
    faces.map((face) => JSON.stringify({ dice1: face, dice2: face, dice3: 6, sum: face * 2 + 6 }));
  await push("room:joined", { stats: stats([1, 2, 3, 4]) });
  const rows = () => Promise.all(Array.from({ length: 11 }, (_, slot) => game.node(`Strip/Result${slot}`)));
  const slots = (await rows()).map(({ position }) => position.x);
  await push("game:dice_result", { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(0.45);
  assert.notDeepEqual(
    (await rows()).map(({ position }) => position.x),
    slots,
    "the slide is under way",
  );
  await push("room:joined", { stats: stats([5, 1, 2]) });
  await game.step(1);
  const after = await rows();
  assert.deepEqual(
    after.map(({ position }) => position.x),
    slots,
  );
  assert.deepEqual(
    after.map(({ active }) => active),
    [true, true, true, ...Array(8).fill(false)],
  );
  const sums = [];
  for (let slot = 0; slot < 3; slot++) {
    sums.push(await game.text(`Strip/Result${slot}/Sum`));
    for (const part of ["Sum", "Die1", "Die2", "Die3"])
      assert.equal((await game.node(`Strip/Result${slot}/${part}`)).scale.x, 1, `Result${slot}/${part}`);
  }
  assert.deepEqual(sums, ["10", "8", "16"]);
});

test("the betting count moves on the game's time, and a correction while the bets are locked shows its number but counts nothing", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 8_000, serverTime: 0 });
  const shown = [];
  for (const wait of [0.9, 0.15]) {
    await game.step(wait);
    shown.push(await game.text("PlaceBets/Seconds"));
  }
  // A machine that sleeps moves the game's time by one frame alone.
  await game.suspend(3);
  await game.frames(1);
  shown.push(await game.text("PlaceBets/Seconds"));
  assert.deepEqual(shown, ["8", "7", "7"]);
  await push("game:bonus", { bonus: {} });
  await game.step(3);
  await push("game:betting_timer", { bettingEndTime: 8_000, serverTime: 4_000, timeRemaining: 4_000 });
  // The betting panel is hidden while the bets are locked: its number is read from the node.
  const seconds = async () => (await game.node("PlaceBets/Seconds")).text;
  const corrected = await seconds();
  await game.step(2);
  assert.deepEqual([corrected, await seconds(), await game.visible("Locked")], ["4", "4", true]);
});

test("the home screen's history and rules buttons open the menu on their own section, and its close takes it away", async (t) => {
  const game = await launch(t, "ML_JEVO", { ready: false });
  for (const [button, shown, hidden] of [
    ["HomeButtons/History", "GameMenu/HistoryPanel", "GameMenu/InfoPanel"],
    ["HomeButtons/Rules", "GameMenu/InfoPanel", "GameMenu/HistoryPanel"],
  ]) {
    await game.untilTappable(button, { within: 10 });
    await game.tap(button);
    await game.untilVisible(shown, { within: 2 });
    assert.equal(await game.visible(hidden), false, button);
    if (shown.endsWith("InfoPanel")) {
      // The rules open on their first page, even after a later one was shown.
      assert.equal(await game.visible("GameMenu/InfoPage1"), true);
      await game.step(0.5);
      await game.tap("GameMenu/InfoRight");
      await game.untilVisible("GameMenu/InfoPage2", { within: 1 });
      await game.tap("GameMenu/Close");
      await game.untilHidden("GameMenu", { within: 2 });
      await game.untilTappable(button, { within: 10 });
      await game.tap(button);
      await game.untilVisible("GameMenu/InfoPage1", { within: 2 });
    }
    await game.step(0.5);
    await game.tap("GameMenu/Close");
    await game.untilHidden("GameMenu", { within: 2 });
  }
});

describe("details: the table's bets and answers, looked at again", () => {
  test("details: a limit refusal of a double, no bet waiting, says only that the limit is reached", async (t) => {
    const { game, server, place } = await atTable(t);
    await place("small", 1);
    server.fault("DOUBLE_BET", { refuse: "Limit reached", times: 1 });
    await game.tap("Double/Button");
    await game.step(0.2);
    assert.equal(await game.text("InGamePopup/Message"), "Max bet limit reached");
  });

  test("details: an undo answered without its bet takes no chip off, and the stake follows the answer's total", async (t) => {
    const { game, server, place } = await atTable(t);
    await place("small", 1);
    await place("big", 5);
    server.fault("UNDO_BET", { edit: ({ payload }) => delete payload.bet, times: 1 });
    await game.tap("Undo/Button");
    await game.step(1);
    assert.deepEqual(await chipsOn(game, "big"), ["5"]);
    assert.equal((await game.node("TotalStake/Total")).text, "1");
  });

  test("details: an undo answered with no refund takes its bet's own amount back, and flies it home", async (t) => {
    const { game, server, place } = await atTable(t);
    await place("small", 1);
    await place("big", 5);
    server.fault("UNDO_BET", { edit: ({ payload }) => (payload.refundAmount = 0), times: 1 });
    await game.tap("Undo/Button");
    await game.step(0.2);
    assert.ok(await game.visible("ChipFlights/PoolChip0"), "the refund flies");
    assert.deepEqual(await chipsOn(game, "big"), []);
    assert.equal((await game.node("TotalStake/Total")).text, "1");
  });

  test("details: a bet told without a name is the player's own", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:bet_placed", { betOption: "odd", amount: 5 });
    await game.step(0.6);
    assert.deepEqual(await chipsOn(game, "odd"), ["5"]);
    assert.equal((await game.node("TotalStake/Total")).text, "5");
    assert.ok(await game.visible("Undo/Button"), "the bet actions show");
  });

  test("details: the bet actions slide in from 300 to the left over 0.3 s with the round's first bet", async (t) => {
    const { game, server, push } = await atTable(t);
    const offset = async () => {
      const [panel, holder] = [await game.node("BetActions/Panel"), await game.node("BetActions")];
      return ((panel.box.x - holder.box.x) * 420) / holder.box.width;
    };
    await push("game:bet_placed", { username: server.session.username, betOption: "small", amount: 1 });
    near(await offset(), -300, 40);
    await game.step(0.15);
    const midway = await offset();
    assert.ok(midway > -260 && midway < -40, `${midway} on its way`);
    await game.step(0.2);
    near(await offset(), 0, 0.5);
  });

  test("details: a cancel that leaves nothing staked offers the last round's bets again; repeat slides them away", async (t) => {
    const { game, room, place } = await atTable(t);
    await place("small", 1);
    room.stepUntil(() => room.isOpen && room.bets.length === 0);
    await game.step(1);
    await game.untilTappable("RepeatButton");
    await place("big", 1);
    assert.ok(!(await game.visible("RepeatButton")), "the actions take its place");
    await game.tap("Cancel/Button");
    await game.step(0.6);
    assert.ok(await game.tappable("RepeatButton"), "offered again");
    await game.tap("RepeatButton");
    await game.step(0.15);
    assert.ok(await game.visible("RepeatButton"), "sliding out");
    await game.step(0.25);
    assert.ok(!(await game.visible("RepeatButton")), "gone once out");
  });

  test("details: chips are labelled short from 10K on, a half kept, and the minimum is the list's first", async (t) => {
    const { game } = await atTable(t, (server) =>
      initWith(server, (data) => (data.bets.casual = [999.5, 2.5, 10000, 12500])),
    );
    await game.tapThrough("MainChip");
    await game.untilTappable("ChipOption2");
    assert.deepEqual(await game.texts("ChipSelector/Options"), ["999.5", "2.5", "10K", "12.5K"]);
    assert.equal(await game.text("MainChip/Value"), "999.5");
  });

  test("details: a level picked in the limit panel shows its own minimum and maxima on the rows", async (t) => {
    const { game } = await atTable(t, (server) =>
      initWith(server, (data) => {
        data.bets.novice = [20, 40];
        data.wagers.main_bets.small.max_bet_limit.novice = 700;
        data.wagers.op_bets.sum_10.max_bet_limit.novice = 300;
      }),
    );
    await game.tapThrough("Limits", "BetLimitPanel/Level_novice");
    await game.step(0.5);
    const row = async (name) =>
      Promise.all(["Min", "Max"].map(async (part) => (await game.node(`BetLimitPanel/Row_${name}/${part}`)).text));
    assert.deepEqual(await row("Small"), ["20", "700"]);
    assert.deepEqual(await row("Sum 10"), ["20", "300"]);
  });

  test("details: a double's answer sets the stake to the total it gives", async (t) => {
    const { game, server, place } = await atTable(t);
    await place("small", 1);
    server.fault("DOUBLE_BET", { edit: ({ payload }) => (payload.totalBet = 7), times: 1 });
    await game.tap("Double/Button");
    await game.step(0.6);
    assert.equal((await game.node("TotalStake/Total")).text, "7");
  });
});

test("the last five seconds of betting stand out, from 5 down to 1, and not at 6 or at 0", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 7_000, serverTime: 0 });
  const seen = [];
  for (let second = 0; second <= 8; second++) {
    seen.push([await game.text("PlaceBets/Seconds"), await game.visible("PlaceBets/LastFive")]);
    await game.step(1);
  }
  const shown = Object.fromEntries(seen);
  assert.deepEqual(
    ["7", "6", "5", "4", "3", "2", "1", "0"].map((seconds) => shown[seconds]),
    [false, false, true, true, true, true, true, false],
  );
});

test("details: the menu closes through a swell to 1.1 and back over 0.15 s, then shrinks away over 0.3 s", async (t) => {
  const { game } = await atTable(t);
  await game.tapThrough("MenuOpen", "SettingsGame/Button");
  await game.step(1);
  await game.tap("GameMenu/Close");
  const start = game.time;
  const scaleAt = async (at) => {
    await game.step(at - (game.time - start));
    return (await game.node("GameMenu/MainArea")).scale.x;
  };
  near(await scaleAt(0.075), 1.1, 0.01);
  near(await scaleAt(0.15), 1, 0.01);
  near(await scaleAt(0.3), 0.5, 0.03);
  await game.step(0.17);
  assert.equal(await game.visible("GameMenu"), false);
});

test("coming-soon puffs drift to alternate sides: the odd ones left, the even ones right", async (t) => {
  const game = await launch(t, "ML_JEVO", { ready: false });
  await game.untilTappable("Profile");
  await game.tap("Profile");
  await game.step(0.05);
  const origin = (await game.node("ComingSoonPuff_0")).position.x;
  await game.step(0.4);
  const drift = [];
  for (let puff = 0; puff < 4; puff++) drift.push((await game.node(`ComingSoonPuff_${puff}`)).position.x - origin);
  assert.deepEqual(
    drift.map((x) => Math.sign(x)),
    [1, -1, 1, -1],
    `${drift}`,
  );
});

test("details: a bonus announced again in the midst of its drop drops once more from its new turn, and the first drop is gone", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { startedAt: 0, bettingEndTime: 14_000, serverTime: 0 });
  await game.step(1);
  await push("game:bonus", { bonus: { small: [2], odd: [3] } });
  await game.step(0.2);
  const heard = game.sounds.length;
  await push("game:bonus", { bonus: { odd: [5], small: [4] } });
  const badge = () => game.node("BonusIndicator_small");
  assert.equal(await game.visible("BonusIndicator_small"), false, "hidden until its turn comes");
  await game.until(() => game.visible("BonusIndicator_small"), { within: 0.2 });
  near((await badge()).scale.x, 3.5, 0.3);
  await game.step(0.45 + 0.3 + 0.1);
  const rest = await badge();
  assert.deepEqual([rest.scale.x, rest.position.x, rest.position.y], [1, 0, 0]);
  const drops = game.sounds.slice(heard).filter(({ clip }) => clip === "bonus-spawn");
  assert.equal(drops.length, 2);
  near(drops[1].time - drops[0].time, 0.06, 1 / 60);
});

test("a dice result told again while the payout flies is refused: the stack keeps the chips of the first", async (t) => {
  const { game, push } = await atTable(t);
  await game.tapThrough("MainChip", "ChipOption2");
  await game.step(0.6);
  await game.tapThrough("Area_small", "Area_small");
  await game.step(0.6);
  await push("game:bonus", { bonus: {} });
  await game.step(0.5);
  const result = { dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" };
  await push("game:dice_result", result);
  await game.step(0.1);
  await push("game:dice_result", result);
  const chips = async () => {
    let shown = 0;
    for (let index = 0; index < 25; index++)
      shown += (await game.nodes(`${stack("small")}/PoolChip${index}`)).filter(({ visible }) => visible).length;
    return shown;
  };
  await game.step(2.5);
  const paid = await chips();
  assert.ok(paid > 0, "the first result pays");
  await game.step(1.5);
  assert.equal(await chips(), paid);
  const refused = game.log.filter(({ text }) => text.includes("A payout is still flying"));
  assert.equal(refused.length, 1);
  game.takeFaults();
});
