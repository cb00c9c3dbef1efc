// What every Andar-Bahar table must do. A game's test file runs them with its code, and adds where it differs.
import { describe } from "node:test";
import { assert, launch, prepare, test } from "../../tests/support/game.mjs";
import { join, roomOf, toLevelPage } from "./player.mjs";
import { ODD_WINDOWS, PORTRAIT } from "../../tests/support/Client.mjs";
import { checkFitsByMatch } from "../live_room/testing.mjs";

const CLOSED = "This Round is already closed.\nPlease wait for next round.";
const near = (seconds, wanted) => assert.ok(Math.abs(seconds - wanted) < 0.07, `${seconds} s, not ${wanted} s`);
const chipsOn = (game, layer) => game.texts(`${layer}/Chip`);
const heard = (game, clip) => game.sounds.some((sound) => sound.clip === clip);
const spriteOf = async (game, selector) => (await game.node(selector)).sprite;
const types = ({ server }) => server.requests.map(({ type }) => type);
const card = (rank, suit) => ({ rank, suit, color: /HEARTS|DIAMONDS/.test(suit) ? "red" : "black" });

/** On the level page, with the casual room asleep. Once woken it moves only when it is stepped, and nobody else bets. */
export async function atLevelPage(t, code, options) {
  const game = await launch(t, code, { ready: false, ...options });
  await toLevelPage(game);
  const room = game.server.session.shared.room("casual");
  room.botsPlay = false;
  room.pause();
  return { game, room, server: game.server };
}

/** How many links the server has after a second hand-off, made as one text. */
export async function linksAfterTextHandOff(t, code) {
  const { game, server } = await atLevelPage(t, code);
  const handOff = { cookie: await server.launchToken(code), socketURL: server.url, nameSpace: "playground" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(0.5);
  assert.equal(server.received("connect /playground-multiplayer").length, 2);
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  return server.world.host.sessions.size;
}

/**
 * The own and total stakes that andar and first-card andar show during a payout of 300 to the player, who bet 10 on
 * each, for an andar win on the second card.
 */
export async function firstCardWinStakes(t, code) {
  const { game, room, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
  await join(game);
  await bet(game, "andar", "first_1_andar");
  room.stepUntil(() => !room.isOpen);
  const middleCard = room.state.middleCard;
  await andarWinsOnSecondCard(game, server, middleCard);
  assert.ok(await game.visible("first_1_andar/HighlightedBG"));
  server.push("game:cashout", { payouts: [{ username: "demo", win: 300, balance: 1280 }] });
  await game.step(4.4);
  const stakes = async (tile) => [await game.text(`${tile}/MyBet`), await game.text(`${tile}/TotalBet`)];
  return { andar: await stakes("andar"), first_1_andar: await stakes("first_1_andar") };
}

/**
 * The chip of a bet the player places pops to 1.15 and back to its size in 0.23 s, from its own size with `fromOwnSize`
 * and from nothing otherwise, and takes the player's colour as the pop ends.
 */
export async function checkOwnChipPop(t, code, { fromOwnSize }) {
  const { game } = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/andar");
  await game.until(async () => (await game.nodes("PlayerChips/Chip")).length > 0, { within: 1, every: 0 });
  const scales = [];
  const sprites = [];
  for (let frame = 0; frame < 16; frame++) {
    const { scale, sprite } = await game.node("PlayerChips/Chip");
    scales.push(scale.x);
    sprites.push(sprite);
    await game.frames(1);
  }
  assert.deepEqual([sprites[0], sprites.at(-1)], ["chip/casual/other/0", "chip/casual/player/0"]);
  assert.ok(fromOwnSize ? scales[0] >= 1 : scales[0] < 0.9, `${scales}`);
  // The swell takes 0.15 s, the first frame's sixtieth of a second included.
  assert.ok(Math.abs(scales[8] - 1.15) < 1e-6, `${scales}`);
  assert.equal(scales.at(-1), 1);
}

/**
 * A round that `side` wins on card `dealt`, with nobody's stake on it, paid out to another player: the tiles that show
 * a total once the winnings have landed, each with its total.
 */
export async function unstakedWinningsLand(t, code, side, dealt) {
  const { game, room, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
  await join(game);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const other = middleCard.rank === "2" ? "3" : "2";
  const cards = [...Array(dealt - 1).fill(["andar", other]), [side, middleCard.rank]];
  cards.forEach(([by, rank], index) =>
    server.push("game:card_dealt", { cardsDealt: index + 1, side: by, card: card(rank, "CLUBS"), middleCard }),
  );
  await game.step(1);
  server.push("game:round_end", { matchSide: side, middleCard });
  await game.step(1.5);
  server.push("game:cashout", { payouts: [{ username: "someone", win: 300, balance: 5000 }] });
  await game.step(4.4);
  const totals = {};
  for (const node of await game.nodes("TotalBet")) {
    const tile = node.path.split("/").at(-2);
    totals[tile] = await game.text(`${tile}/TotalBet`);
  }
  return totals;
}

async function atTable(t, code, outcome) {
  const table = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
  if (outcome) table.server.force(outcome);
  await join(table.game);
  return table;
}

async function stepUntil(game, room, condition) {
  room.stepUntil(condition);
  await game.frames(2);
}

/**
 * Deals on to the round's last card, the `cards`-th, watches it `watch` seconds, and runs the pause after it and the
 * round's end: what the server tells next is the payout.
 */
async function toRoundEnd(game, room, cards, watch = 0) {
  await stepUntil(game, room, () => room.state.cardsDealt === cards);
  if (watch) await game.step(watch);
  room.step();
  room.step();
  await game.step(1.5);
}

async function bet(game, ...tiles) {
  for (const tile of tiles) await game.tap(`Board/${tile}`);
  await game.step(0.4);
}

async function chooseChip(game, value) {
  await game.tap("CoinSelector");
  await game.step(0.7);
  await game.tap(`ChipPanel/text=${value}`);
  await game.step(0.4);
}

/**
 * The bahar side's first card misses and andar's matches the middle card, and the round ends for andar.
 */
export async function andarWinsOnSecondCard(game, server, middleCard) {
  server.push("game:card_dealt", { cardsDealt: 1, side: "bahar", card: card("2", "CLUBS"), middleCard });
  server.push("game:card_dealt", { cardsDealt: 2, side: "andar", card: card(middleCard.rank, "HEARTS"), middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
}

/**
 * A player at `code`'s table stakes a chip on each of `sides`, andar's second card matches and wins, and the round
 * ends: the table as the server's cashout comes, with the own chips on it.
 */
export async function toCashout(t, code, sides = ["andar", "bahar"]) {
  const { game, room, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
  await join(game);
  for (const side of sides) {
    await game.tap(`Board/${side}`);
    await game.step(0.4);
  }
  room.stepUntil(() => !room.isOpen);
  room.pause();
  await andarWinsOnSecondCard(game, server, room.state.middleCard);
  return { game, room, server };
}

/**
 * At the high rollers' table with 900k, its room paused and without bots, open for bets, and the 100k chip chosen.
 */
export async function atHighRollers(t, code) {
  const { game, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 900_000) });
  const room = server.session.shared.room("high_roller");
  room.botsPlay = false;
  room.pause();
  await join(game, "high_roller");
  await stepUntil(game, room, () => room.isOpen);
  await chooseChip(game, "100k");
  return { game, server, room };
}

/**
 * The bet-limit rows 0, 1, 5 and 13 at the casual level, then at the novice level, when the init lists andar and bahar
 * the other way round, ends on a key the table lacks, gives one option a fractional casual maximum and puts the novice
 * minimum in thousands.
 */
export async function limitRowsOutOfOrder(t, code) {
  const edit = ({ gameData }) => {
    const { betOptions, wagers, levelBetLimit } = gameData;
    [betOptions[0], betOptions[1]] = [betOptions[1], betOptions[0]];
    betOptions[13] = "s_54_60";
    wagers.main_bets.bahar.max_bet_limit.casual = 4000;
    wagers.side_bets.s_1_5.max_bet_limit.casual = 1234.5;
    levelBetLimit.novice.min_bet_limit = 15_000;
  };
  const { game } = await atLevelPage(t, code, { before: (server) => server.fault("game:init", { edit }) });
  await join(game);
  await game.tap("BetLimitBtn");
  await game.step(0.7);
  const rows = async () => {
    const texts = [];
    for (const row of [0, 1, 5, 13]) texts.push(await game.text(`BetLimitPanel/Row[${row}]`));
    return texts;
  };
  const casual = await rows();
  const noviceButton = await game.text("BetLimitPanel/novice");
  await game.tap("BetLimitPanel/novice");
  await game.frames(2);
  return { casual, noviceButton, novice: await rows(), notice: await game.visible("BetLimitPanel/Disclamer") };
}

export function tableScenarios(code, interfaceClass) {
  test("the level page marks the busiest level, and joins one behind the loading page", async (t) => {
    const { game, server } = await atLevelPage(t, code);
    assert.deepEqual(Object.keys(server.received("connect /playground-multiplayer")[0].auth), ["token"]);
    const counts = async (casual, novice, expert) => {
      server.push("game:lobby_count", { lobby: { casual, novice, expert, high_roller: 0 }, totalCount: 17 });
      await game.frames(2);
    };
    await counts(5, 9, 9);
    assert.ok(!(await game.visible("Hot")));
    await counts(5, 9, 3);
    assert.ok(await game.visible("novice/Hot"));
    assert.deepEqual(
      (await game.nodes("HomePage/Count")).map(({ sprite }) => sprite),
      ["count/green", "count/red", "count/green"],
    );
    // The tables to come only say so, and join nothing.
    await game.tap("MoreTables/CommingSoonBtn[1]");
    await game.step(0.1);
    assert.ok((await game.node("ComingSoon")).alpha > 0.5);
    await game.step(0.6);
    assert.deepEqual([(await game.node("ComingSoon")).alpha, server.requests], [0, []]);

    server.fault("JOIN_LEVEL", { refuse: "Full", times: 1 });
    await game.tap("HomePage/novice");
    assert.equal(await game.text("LoadingPage"), "Joining a table");
    near(await game.timeUntil(() => server.requests.length === 1), 0.5);
    assert.deepEqual([server.requests[0].payload.level, server.requests[0].payload.bets], ["novice", []]);
    await game.untilHidden("LoadingPage", { within: 0.2 });
    assert.ok(await game.visible("HomePage"));
    await join(game, "novice");
    assert.equal(await game.text("Rayid"), `R.ID: ${roomOf(game).roomId}`);
  });

  test("counts and leaderboards that do not read, or lack their records, are told in the table's own words", async (t) => {
    const { game, server } = await atLevelPage(t, code);
    const from = game.log.length;
    server.push("game:lobby_count", "not a record");
    server.push("game:lobby_count", { totalCount: 4 });
    server.push("game:leaderboard_update", "not a record");
    server.push("game:leaderboard_update", { playerCount: 3 });
    await game.step(0.5);
    const told = game.log.slice(from).filter(({ level }) => level !== "info");
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      [
        ["error", "[BROADCAST] game:lobby_count parse error."],
        ["warning", "[BROADCAST] game:lobby_count : lobby object is null."],
        ["error", "[BROADCAST] game:leaderboard_update parse error."],
        ["warning", "[BROADCAST] game:leaderboard_update : leaderboards object is null."],
      ],
    );
    game.takeFaults();
  });

  test("a level chosen while a slow join waits seats the player with the chips of the level the server answers for", async (t) => {
    const { game, room, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
    server.fault("JOIN_LEVEL", { delay: 8000, times: 1 });
    await game.tap("HomePage/casual");
    // A pong ends the loading page's wait, and the level page is there to be used again.
    await game.untilHidden("LoadingPage");
    await game.tap("HomePage/novice");
    await game.step(9);
    assert.equal(roomOf(game).level, "casual");
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    await game.tap("CoinSelector");
    await game.step(0.7);
    assert.deepEqual(await game.texts("ChipPanel"), ["50", "100", "500", "1000", "2000", "10"]);
    await game.tap("CoinSelector");
    await game.step(0.7);
    await bet(game, "andar");
    const own = room.bets.filter(({ username }) => username === server.session.username);
    assert.deepEqual([own.map(({ amount }) => amount), await game.text("andar/MyBet")], [[10], "10"]);
  });

  test("the ticks open and lock the bets, and a stake is offered again", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    assert.deepEqual([await game.text("andar/Ratio"), await game.text("bahar/Ratio")], ["1 : 0.9", "1 : 1"]);
    await bet(game, "bahar");
    await stepUntil(game, room, () => room.timeRemaining === 5);
    assert.ok(heard(game, "timeisrunning"));
    await stepUntil(game, room, () => room.timeRemaining === 1);
    // The tick of the last second changes nothing at once: the count stays on 2 until the lock.
    assert.match(await game.text("RoundInfo"), /^Place Bet Now\s+2$/);
    near(await game.timeUntil(async () => (await game.text("RoundInfo")) === "BET LOCKED!"), 0.98);
    assert.ok(heard(game, "nomorebets"));

    await stepUntil(game, room, () => room.state.phase === "cashout");
    assert.match(await game.text("RoundInfo"), /^Next Round\s+9$/);
    await game.step(8.1);
    assert.ok(!(await game.visible("WinFloat")), "a player without a payout row sees no float");
    server.force("red middle card, bahar wins");
    await stepUntil(game, room, () => room.state.phase === "waiting");
    await game.tap("BetBlocker");
    await game.step(0.6);
    assert.equal(await game.text("Message"), CLOSED);
    near(await game.timeUntil(async () => (await game.node("NewRound")).active === false), 3.06);

    await stepUntil(game, room, () => room.isOpen);
    assert.match(await game.text("RoundInfo"), /^Place Bet Now\s+25$/);
    assert.ok(heard(game, "placeyourbet"));
    assert.deepEqual([await game.text("andar/Ratio"), await game.text("bahar/Ratio")], ["1 : 1", "1 : 0.9"]);
    await game.tap("Repeat");
    await game.step(0.3);
    assert.equal(await game.text("bahar/MyBet"), "10");
    await game.checkBalance();
  });

  test("the new round's sweep empties the caption as it lies on the board, 2.71 s in", async (t) => {
    const { game, room, server } = await atTable(t, code);
    await stepUntil(game, room, () => room.state.phase === "cashout");
    await game.step(2);
    await stepUntil(game, room, () => room.state.phase === "waiting");
    // A server that opens the bets at once: its first tick comes inside the sweep.
    await game.step(1);
    server.push("game:betting_timer", { timeRemaining: 30, middleCard: room.state.middleCard });
    await game.step(1.6);
    assert.deepEqual(
      [await game.text("RoundInfo/Caption"), await game.text("RoundInfo/Count")],
      ["Place Bet Now\n ", "30"],
    );
    await game.step(0.15);
    assert.deepEqual([await game.text("RoundInfo/Caption"), await game.text("RoundInfo/Count")], ["", "30"]);
  });

  test("the new round's sweep calls the new round, and its spark shows from 2.91 s until the sweep ends at 3.71 s", async (t) => {
    const { game, room } = await atTable(t, code);
    await stepUntil(game, room, () => room.state.phase === "cashout");
    await game.step(9);
    room.stepUntil(() => room.state.phase === "waiting");
    const start = game.time;
    const spark = async () => (await game.node("NewRound/Spark")).active;
    await game.timeUntil(spark, { every: 1 / 60 });
    near(game.time - start, 2.91);
    await game.timeUntil(async () => !(await spark()), { every: 1 / 60 });
    near(game.time - start, 3.71);
    const voices = game.sounds.filter(({ clip, time }) => clip === "newround" && time >= start);
    assert.deepEqual(
      voices.map(({ time }) => time - start < 0.05),
      [true],
    );
  });

  test("a round started while the new round's words still turn stops them, and they turn again from their first picture 2.71 s in", async (t) => {
    const { game, room, server } = await atTable(t, code);
    await stepUntil(game, room, () => room.state.phase === "cashout");
    await game.step(9);
    room.stepUntil(() => room.state.phase === "waiting");
    const words = async () => (await game.node("NewRound/Words")).frame;
    await game.step(3.2);
    assert.ok((await words()) > 0);
    const start = game.time;
    server.push("game:round_start", { roundId: "again", middleCard: card("7", "SPADES"), playerCount: 3 });
    const shown = [];
    while (game.time - start < 3) {
      const now = (await game.visible("NewRound/Words")) ? await words() : -1;
      if (now !== shown.at(-1)?.frame) shown.push({ frame: now, at: game.time - start });
      await game.frames(1);
    }
    // What stands as the start is pushed still turns; the start reaches the table a frame later.
    const after = shown.slice(1);
    const turning = after.findIndex(({ frame }) => frame > 0);
    assert.ok(turning > 0 && after.slice(0, turning).every(({ frame }) => frame <= 0), JSON.stringify(shown));
    assert.ok(after[turning].at > 2.71 && after[turning].at < 2.81, JSON.stringify(shown));
  });

  test("a round's end without its middle card's rank skips the statistics with a warning", async (t) => {
    const { game, server } = await atTable(t, code);
    server.push("game:round_end", { roundId: "R", matchSide: "andar", cardsDealt: 3 });
    await game.step(1.5);
    const warned = game.log.filter(({ level }) => level === "warning").map(({ text }) => text);
    assert.deepEqual(warned, ["Middle card or rank is null in round_end data - skipping UpdateStats"]);
  });

  test("a round without a stake at its lock leaves the repeat offer of the round before standing", async (t) => {
    const { game, room } = await atTable(t, code);
    await stepUntil(game, room, () => room.isOpen && room.timeRemaining > 10);
    await bet(game, "andar");
    for (const round of [2, 3]) {
      await stepUntil(game, room, () => room.timeRemaining === 1);
      await game.step(1.2);
      await stepUntil(game, room, () => room.state.phase === "cashout");
      await game.step(8.5);
      await stepUntil(game, room, () => room.isOpen && room.timeRemaining === 25);
      assert.ok(await game.visible("RepeatPanel"), `round ${round}`);
    }
  });

  test("chips follow the answers to bet, undo, double and cancel", async (t) => {
    const { game, server } = await atTable(t, code);
    server.fault("PLACE_BET", { delay: 500, times: 1, edit: ({ payload }) => (payload.amount = 350) });
    await bet(game, "andar");
    assert.equal(
      server.received("request").at(-1).payload,
      '{"type":"PLACE_BET","payload":{"amountIndex":0,"betType":"main_bets","betOption":"andar"}}',
    );
    assert.deepEqual(await chipsOn(game, "PlayerChips"), []);
    await game.step(0.4);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["100", "100", "100", "50"]);

    await game.tap("Undo");
    await game.step(0.4);
    const sent = server.record.filter(({ kind, name }) => kind === "event" && name !== "ping").slice(-2);
    assert.deepEqual([sent[0].name, sent[1].name, sent[0].payload], ["Undo Send", "request", sent[1].payload]);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), []);
    assert.ok(!(await game.visible("BetOptions")));

    server.fault("PLACE_BET", { refuse: "<b>No</b> more", times: 1 });
    await bet(game, "andar");
    assert.equal(await game.text("Message"), "<b>No</b> more");
    assert.deepEqual(await chipsOn(game, "PlayerChips"), []);

    await chooseChip(game, 100);
    await bet(game, "s_6_10");
    await game.tap("Double");
    await game.step(0.3);
    assert.equal(await game.text("s_6_10/TotalBet"), "200");
    await game.tap("Cancel");
    await bet(game, "bahar");
    await game.step(0.3);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["100"], "a bet placed during the cancel stays");
    assert.equal(await game.shownBalance(), 900);

    await chooseChip(game, 2000);
    await bet(game, "andar");
    assert.equal(await game.text("Message"), "Low Balance");
    assert.equal(types(game).filter((type) => type === "PLACE_BET").length, 4);
  });

  test("an undone bet's chips fly to the player's row in 0.25 s, and the stake drops as they arrive", async (t) => {
    const { game, server } = await atTable(t, code);
    server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.amount = 150) });
    await bet(game, "andar");
    await game.step(0.4);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["100", "50"]);
    assert.deepEqual([await game.visible("andar/MyBet"), await game.text("andar/MyBet")], [true, "150"]);
    await game.tap("Undo");
    await game.until(() => server.received("request").at(-1).payload.includes("UNDO_BET"), { every: 0 });
    const asked = game.time;
    await game.until(async () => (await chipsOn(game, "PlayerChips")).length === 0, { within: 2, every: 0 });
    // The answer comes a frame after the request, and the flight takes a quarter of a second from it.
    assert.ok(Math.abs(game.time - asked - (1 / 60 + 0.25)) < 0.04, `${game.time - asked} s`);
    assert.ok(!(await game.visible("andar/MyBet")), "the own stake is gone with the chips");
  });

  test("a refusal without words still sends the message plaque across the table, empty", async (t) => {
    const { game, server } = await atTable(t, code);
    server.fault("PLACE_BET", { refuse: "", times: 1 });
    await game.tap("Board/andar");
    await game.untilVisible("Message", { within: 1 });
    assert.equal(await game.text("Message"), "");
    await game.untilHidden("Message", { within: 3 });
    assert.deepEqual(await chipsOn(game, "PlayerChips"), []);
  });

  test("the seventh chip doubled adds to the own stake without a chip of its own, within the option's limit, and is undone", async (t) => {
    const { game } = await atLevelPage(t, code, { before: (server) => (server.balance = 900_000) });
    await join(game, "high_roller");
    await chooseChip(game, "100k");
    await bet(game, "andar");
    await game.tap("Double");
    await game.step(0.3);
    assert.deepEqual(
      await chipsOn(game, "PlayerChips"),
      ["100k"],
      "a doubled piece past the sixth value lies as no chip",
    );
    assert.equal(await game.text("andar/MyBet"), "200k", "the own stake counts it");
    // The tile's total counts the chips alone, the others' beside the player's one.
    assert.ok(parseFloat(await game.text("andar/TotalBet")) < 200, await game.text("andar/TotalBet"));
    await game.tap("Double");
    await game.step(0.6);
    assert.equal(await game.text("Message"), "Limit reached");
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["100k"]);
    await game.tap("Undo");
    await game.step(0.4);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), []);
    assert.equal(await game.visible("andar/MyBet"), false, "the stake goes with its bet");
    assert.equal(await game.shownBalance(), 900_000);
  });

  test("a repeat of a stake past the sixth chip value, pressed while a cancel runs, stays on the table with its bet", async (t) => {
    const { game, room } = await atHighRollers(t, code);
    await bet(game, "andar");
    // The lock, a second after the last tick, offers the stake again for the next round.
    await stepUntil(game, room, () => !room.isOpen);
    await game.step(1.5);
    await stepUntil(game, room, () => room.state.phase === "cashout");
    await stepUntil(game, room, () => room.isOpen);
    await game.step(0.5);
    await bet(game, "andar");
    await game.tap("Cancel");
    await game.step(0.1);
    await game.tap("Repeat");
    await game.step(0.8);
    assert.equal(await game.text("andar/MyBet"), "100k", "the repeated stake stands, as the server holds it");
  });

  test("a double that grows a bet by less than 1 adds nothing to the table, and still sounds", async (t) => {
    const { game, server } = await atTable(t, code);
    await bet(game, "andar");
    const own = async () => [await chipsOn(game, "PlayerChips"), await game.text("andar/MyBet")];
    const before = await own();
    const doubles = () => game.sounds.filter(({ clip }) => clip === "double").length;
    const sounded = doubles();
    server.fault("DOUBLE_BET", { edit: ({ payload }) => payload.bets.forEach((bet) => (bet.delta = 0.5)), times: 1 });
    await game.tap("Double");
    await game.step(0.3);
    assert.deepEqual(await own(), before);
    assert.equal(doubles(), sounded + 1);
  });

  test("each first-card row of the paytable is named for the side and middle card that its payout is for", async (t) => {
    // Four payouts apart, so that a row that shows one under another side or colour is seen.
    const first = { andar: [14, 16], bahar: [13, 18] };
    const { game, room, server } = await atLevelPage(t, code, {
      before: (server) =>
        server.fault("game:init", {
          edit: ({ gameData }) => {
            for (const side of ["andar", "bahar"]) gameData.wagers.op_bets[`first_1_${side}`].payout = first[side];
          },
        }),
    });
    const paid = {};
    const readTiles = async (colour) => {
      for (const side of ["Andar", "Bahar"]) {
        const ratio = await game.text(`first_1_${side.toLowerCase()}/Ratio`);
        paid[`1st ${side}, ${colour} card`] = ratio.replace("1 : ", "");
      }
    };
    server.force("black middle card, andar wins");
    await join(game);
    await readTiles("black");
    await stepUntil(game, room, () => room.state.phase === "cashout");
    server.force("red middle card, bahar wins");
    await stepUntil(game, room, () => room.state.phase === "waiting");
    await stepUntil(game, room, () => room.isOpen);
    await readTiles("red");
    assert.deepEqual(paid, {
      "1st Andar, black card": "14",
      "1st Bahar, black card": "18",
      "1st Andar, red card": "16",
      "1st Bahar, red card": "13",
    });

    await game.tapThrough("Menu", "MenuPanel/Paytable");
    await game.untilVisible("PaytablePopup", { within: 3 });
    const labels = [];
    for (const row of [3, 4, 5, 6]) {
      const [label, payout] = await game.texts(`PaytablePopup/Row[${row}]`);
      assert.ok(label in paid, `row ${row}, "${label}"`);
      assert.equal(payout, paid[label], `row ${row}, "${label}"`);
      labels.push(label);
    }
    assert.deepEqual(labels.sort(), Object.keys(paid).sort(), "each side and colour in a row of its own");
  });

  test("cards are paced, counted into bands, and the first three are shown", async (t) => {
    const { game, server } = await atTable(t, code);
    const deal = (cardsDealt, rank) =>
      server.push("game:card_dealt", { cardsDealt, side: "andar", card: card(rank, "CLUBS") });
    const shows = (face) => game.timeUntil(async () => (await spriteOf(game, "LeftCard")) === face);
    ["2", "3", "4"].forEach((rank, index) => deal(index + 4, rank));
    await shows("card/2C");
    near(await shows("card/3C"), 0.35);
    near(await shows("card/4C"), 0.35);
    assert.equal(await game.text("CardCount"), "6\nCards");
    assert.ok(await game.visible("s_6_10/HighlightedBG"));
    deal(49, "5");
    await game.frames(2);
    assert.deepEqual(
      (await game.nodes("HighlightedBG")).map(({ path }) => path.split("/").at(-2)),
      ["s_41_53"],
    );

    server.push("game:flush_result", { firstThreeResult: 9 });
    near(await game.timeUntil(() => game.visible("first_3/HighlightedBG")), 1);
    assert.equal(await spriteOf(game, "FirstThree/Drop"), "burst/yellow");
    assert.equal(await spriteOf(game, "FirstThree/Caption"), "words/straight-flush");
    near(await game.timeUntil(async () => !(await game.visible("FirstThree"))), 4);
  });

  test("a first three told while another still shows starts its caption and backdrop again from their first pictures", async (t) => {
    const { game, server } = await atTable(t, code);
    const frames = async () => [
      (await game.node("FirstThree/Caption")).frame,
      (await game.node("FirstThree/Drop")).frame,
    ];
    server.push("game:flush_result", { firstThreeResult: 9 });
    await game.untilVisible("FirstThree", { within: 2 });
    await game.step(0.5);
    const far = await frames();
    assert.ok(
      far.every((frame) => frame > 0),
      `${far}`,
    );
    server.push("game:flush_result", { firstThreeResult: 6 });
    await game.until(async () => (await spriteOf(game, "FirstThree/Caption")).startsWith("words/flush"), {
      every: 1 / 60,
      within: 1,
    });
    assert.deepEqual(await frames(), [0, 0]);
  });

  test("the next round's middle card stops the glow of the last, and starts it again from its first picture", async (t) => {
    const { game, room } = await atTable(t, code);
    const glow = async () => ((await game.visible("MiddleEffect")) ? (await game.node("MiddleEffect")).frame : -1);
    const nextMiddleCard = async () => {
      room.stepUntil(() => room.state.phase === "waiting");
      room.stepUntil(() => room.state.phase !== "waiting");
      await game.frames(1);
    };
    await nextMiddleCard();
    await game.until(async () => (await glow()) >= 0, { every: 1 / 60, within: 5 });
    await game.step(1);
    assert.ok((await glow()) > 0);
    await nextMiddleCard();
    await game.until(async () => (await game.node("MiddleCard"))?.scale.x === 0, { every: 1 / 60, within: 5 });
    // From the card's landing the glow stands still until it turns again, from its first picture.
    const shown = [];
    for (let frame = 0; frame < 3 * 60; frame++) {
      const now = await glow();
      if (now !== shown.at(-1)) shown.push(now);
      await game.frames(1);
    }
    const turning = shown.findIndex((frame) => frame > 0);
    assert.ok(turning > 0, `${shown}`);
    assert.ok(
      shown.slice(0, turning).every((frame) => frame <= 0),
      `${shown}`,
    );
    assert.equal(shown[turning - 1], 0, `${shown}`);
  });

  describe("every frame sequence of the table shows its first picture for two steps from a start", () => {
    /**
     * Seconds from the frame in which `started` first holds, plus `lead`, to the first that shows frame 1 of each: two
     * steps of `step`, and less than a frame more.
     */
    async function firstStep(game, selectors, started, lead = 0, step = 1 / 24) {
      await game.until(started, { every: 1 / 60, within: 10 });
      const start = game.time + lead;
      const turned = {};
      while (Object.keys(turned).length < selectors.length && game.time - start < 1) {
        for (const selector of game.time >= start ? selectors : []) {
          const { frame } = await game.node(selector);
          if (selector in turned) continue;
          if (frame >= 1) turned[selector] = game.time - start;
          else assert.equal(frame, 0, `${selector} before its frame 1`);
        }
        await game.frames(1);
      }
      for (const selector of selectors)
        assert.ok(
          turned[selector] > 2 * step - 1e-3 && turned[selector] < 2 * step + 1 / 60 + 1e-3,
          `${selector}: ${turned[selector]} s`,
        );
    }
    const cases = [
      [
        "the loading chip as the page shows",
        async (t) => {
          const { game, server } = await atLevelPage(t, code);
          server.fault("JOIN_LEVEL", { delay: 20000, times: 1 });
          await game.tap("HomePage/casual");
          await firstStep(game, ["LoadingPage/Chip"], () => game.visible("LoadingPage"));
        },
      ],
      [
        "the middle card's glow",
        async (t) => {
          const { game, room } = await atTable(t, code);
          room.stepUntil(() => room.state.phase === "waiting");
          room.stepUntil(() => room.state.phase !== "waiting");
          await firstStep(game, ["MiddleEffect"], () => game.visible("MiddleEffect"));
        },
      ],
      [
        "the new round's words, 2.71 s into the sweep",
        async (t) => {
          const { game, server } = await atTable(t, code);
          server.push("game:card_dealt", { cardsDealt: 3, side: "andar", card: card("2", "CLUBS") });
          await game.until(async () => (await game.text("CardCount")) === "3\nCards", { every: 1 / 60 });
          server.push("game:round_start", { roundId: "next", middleCard: card("7", "SPADES"), playerCount: 3 });
          // The count is cleared in the step that starts the words.
          await firstStep(game, ["NewRound/Words"], async () => (await game.text("CardCount")) === "");
        },
      ],
      [
        "the first three's caption and backdrop",
        async (t) => {
          const { game, server } = await atTable(t, code);
          server.push("game:flush_result", { firstThreeResult: 6 });
          await firstStep(game, ["FirstThree/Caption", "FirstThree/Drop"], () => game.visible("FirstThree"));
        },
      ],
      [
        "a winning side's tile at the round's end",
        async (t) => {
          const { game, server } = await atTable(t, code);
          server.push("game:round_end", { matchSide: "bahar", middleCard: card("7", "SPADES") });
          const won = () => game.log.some(({ text }) => text === "Playing Bahar win sound");
          await firstStep(game, ["bahar/Win"], won);
        },
      ],
      [
        "the quit popup's opening, drawn at 60 a second",
        async (t) => {
          const { game } = await atTable(t, code);
          await game.tapThrough("Menu", "MenuPanel/Home");
          await firstStep(game, ["QuitPopup/Card"], () => game.visible("QuitPopup/Card"), 0, 1 / 60);
        },
      ],
    ];
    for (const [name, run] of cases) test(name, run);
  });

  test("a card is drawn whatever the letter case of its rank and suit, and one of no named side is bahar's", async (t) => {
    const { game, server } = await atTable(t, code);
    server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card: { rank: "a", suit: "hearts", color: "red" } });
    server.push("game:card_dealt", { cardsDealt: 2, side: "", card: { rank: "10", suit: "Spades", color: "black" } });
    await game.step(1.5);
    assert.deepEqual([await spriteOf(game, "LeftCard"), await spriteOf(game, "RightCard")], ["card/AH", "card/10S"]);
  });

  test("a middle card of no colour pays the andar options as a red one does", async (t) => {
    const { game, server } = await atTable(t, code, "black middle card, andar wins");
    const ratios = async () => [await game.text("andar/Ratio"), await game.text("bahar/Ratio")];
    assert.deepEqual(await ratios(), ["1 : 0.9", "1 : 1"]);
    const middleCard = { rank: "7", suit: "SPADES" };
    server.push("game:round_start", { roundId: "uncoloured", middleCard, playerCount: 3 });
    await game.step(0.5);
    const heardBefore = game.sounds.length;
    // Joined a second late, the player sees the odds without the call to place bets.
    server.push("game:betting_timer", { timeRemaining: 24, middleCard });
    await game.step(0.5);
    assert.deepEqual(await ratios(), ["1 : 1", "1 : 0.9"]);
    assert.ok(!game.sounds.slice(heardBefore).some(({ clip }) => clip === "placeyourbet"));
  });

  test("the side of the newest card stays lit, however fast the first cards come", async (t) => {
    const { game, server } = await atTable(t, code);
    const lit = async () => [await game.visible("AndarHighLight"), await game.visible("BaharHighLight")];
    for (const [cardsDealt, side, rank] of [
      [1, "andar", "2"],
      [2, "bahar", "3"],
      [3, "andar", "4"],
    ])
      server.push("game:card_dealt", { cardsDealt, side, card: card(rank, "CLUBS") });
    // The third card is laid 0.7 s in and lights its side at once; the second's mark would come at 1.35 s.
    await game.step(1);
    assert.deepEqual(await lit(), [true, false]);
    await game.step(1);
    assert.deepEqual(await lit(), [true, false]);
    // A mark still waiting when the table is cleared does not come back either.
    server.push("game:card_dealt", { cardsDealt: 1, side: "bahar", card: card("5", "CLUBS") });
    await game.frames(2);
    server.push("game:betting_timer", { timeRemaining: 20 });
    await game.step(1.5);
    assert.deepEqual(await lit(), [false, false]);
  });

  test("a leaderboard update without richest players hides the richest and leaves the winners as they were", async (t) => {
    const { game, server } = await atTable(t, code);
    const update = (leaderboards) => server.push("game:leaderboard_update", { leaderboards });
    const richest = [{ username: "Rosalind", balance: 9000 }];
    update({ richest, winners: [{ username: "Quentin", totalWins: 77 }] });
    await game.frames(2);
    assert.deepEqual(await game.texts("Richest"), ["RICHEST", "R***ind", "9000"]);
    assert.deepEqual(await game.texts("Winners"), ["WINNERS", "Q***tin", "77"]);
    update({ richest: [], winners: [{ username: "Ursula", totalWins: 5 }] });
    await game.frames(2);
    assert.deepEqual(await game.texts("Richest"), ["RICHEST"]);
    assert.deepEqual(await game.texts("Winners"), ["WINNERS", "Q***tin", "77"]);
    // With richest players, the winners follow the update, none included.
    update({ richest, winners: [] });
    await game.frames(2);
    assert.deepEqual(await game.texts("Richest"), ["RICHEST", "R***ind", "9000"]);
    assert.deepEqual(await game.texts("Winners"), ["WINNERS"]);
  });

  test("a payout takes its six steps", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    await chooseChip(game, 50);
    await bet(game, "andar", "bahar");
    await toRoundEnd(game, room, 7, 3);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 250, balance: 1150 }] });
    const start = game.time;
    const at = (seconds) => game.step(start + seconds - game.time);

    await at(1.1);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["50"]);
    await at(2.9);
    assert.equal(await game.text("andar/MyBet"), "50");
    await at(4.4);
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["50", "100", "100", "50"]);
    assert.equal(await game.text("andar/MyBet"), "250");
    await at(5.7);
    const [chip, avatar] = [await game.node("PlayerChips/Chip[0]"), await game.node("MainPlayer/Avatar")];
    assert.ok(Math.abs(chip.box.x - avatar.box.x) < 40, "the chips have come to the player");
    assert.equal(await game.shownBalance(), 900);
    await at(5.95);
    assert.deepEqual([await game.text("WinFloat"), await game.shownBalance()], ["+150", 1150]);
    await at(8.1);
    assert.deepEqual([await game.texts("Chips"), await game.nodes("TotalBet")], [[], []]);
  });

  test("the win's float takes every chip off at once, those still fading at the player's row too", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    await bet(game, "andar");
    room.place(room.bots[0], "andar", 100);
    await toRoundEnd(game, room, 7, 3);
    const { username } = room.bots[0];
    server.push("game:cashout", {
      payouts: [
        { username: "demo", win: 30, balance: 1020 },
        { username, win: 200, balance: 5000 },
      ],
    });
    // The others' chips reach their rows 0.1 s before the player's, and are fading when the float comes.
    const shown = async () => (await game.nodes("Chips/Chip")).map(({ alpha }) => alpha < 1);
    await game.step(5.75);
    assert.ok((await shown()).includes(true), "the others' chips are fading");
    await game.untilVisible("WinFloat", { within: 1, every: 0 });
    assert.deepEqual(await shown(), []);
  });

  test("a winning option's stakes clear halfway through the flight of its last chip to the player", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    await chooseChip(game, 50);
    await bet(game, "andar");
    await toRoundEnd(game, room, 7, 3);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 100, balance: 1050 }] });
    const start = game.time;
    const at = (seconds) => game.step(start + seconds - game.time);
    // The chips leave for the player 4.5 s in, and take 1.3 s; the option's texts go at 0.65 s of it.
    await at(5.1);
    assert.deepEqual([await game.visible("andar/MyBet"), await game.text("andar/MyBet")], [true, "100"]);
    await at(5.2);
    assert.equal(await game.visible("andar/MyBet"), false);
  });

  test("a winning option clears with the flight of the last chip of the last payout row that has chips on it", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    // The player stakes on andar and another player on the count of 6 to 10 cards, which both win.
    await bet(game, "andar");
    const [other] = room.bots;
    room.place(other, "s_6_10", 100);
    await game.step(1.2);
    await toRoundEnd(game, room, 7, 3);
    // The other player's winnings go to andar, the player's to the count: andar's last chip to leave is the
    // player's own stake, as the player's row comes last, and it takes 1.3 s to the player's row.
    server.push("game:cashout", {
      payouts: [
        { username: other.username, win: 10, balance: 5000 },
        { username: "demo", win: 10, balance: 1000 },
      ],
    });
    const start = game.time;
    const at = (seconds) => game.step(start + seconds - game.time);
    await at(5.125);
    assert.deepEqual([await game.visible("andar/MyBet"), await game.text("andar/MyBet")], [true, "10"]);
    await at(5.2);
    assert.equal(await game.visible("andar/MyBet"), false);
  });

  test("another player's stake on a winning option that no winnings reach is gone as the flights start, and its texts stand until the reset", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    const [other] = room.bots;
    room.place(other, "andar", 100);
    await game.step(1.2);
    await toRoundEnd(game, room, 7, 3);
    // A stake's chips are that bet's, not the player's name: the row that pays nothing flies none of them.
    server.push("game:cashout", { payouts: [{ username: other.username, win: 0, balance: 5000 }] });
    const start = game.time;
    const at = (seconds) => game.step(start + seconds - game.time);
    await at(4.45);
    const chips = async () => (await game.nodes("Chips/Chip")).length;
    assert.deepEqual([(await chips()) > 0, await game.text("andar/TotalBet")], [true, "100"]);
    await at(4.55);
    assert.deepEqual([await chips(), await game.text("andar/TotalBet")], [0, "100"]);
    await at(7.9);
    assert.equal(await game.visible("andar/TotalBet"), true);
    await at(8.1);
    assert.equal(await game.visible("andar/TotalBet"), false);
  });

  test("a net result in part of a unit is written rounded down to whole units, a loss too", async (t) => {
    const outcome = "black middle card, andar wins";
    const { game, room, server } = await atTable(t, code, outcome);
    await chooseChip(game, 50);
    // A stake of 100 that brings back 59.5 loses 40.5, one that brings back 250.7 wins 150.7, and one that brings back
    // 99.5 loses half a unit. Each is its round's payout.
    const floats = [];
    for (const [win, balance] of [
      [59.5, 959.5],
      [250.7, 1150.7],
      [99.5, 999.5],
    ]) {
      await bet(game, "andar", "bahar");
      await toRoundEnd(game, room, 7);
      server.push("game:cashout", { payouts: [{ username: "demo", win, balance }] });
      await game.step(5.95);
      floats.push((await game.visible("WinFloat")) ? await game.text("WinFloat") : null);
      await game.step(3);
      server.force(outcome);
      await stepUntil(game, room, () => room.isOpen);
      await game.step(0.5);
    }
    assert.deepEqual(floats, ["-41", "+150", "-1"]);
  });

  test("a round that ends before any card of it reaches the player records the count it ended at", async (t) => {
    const { game, room, server } = await atLevelPage(t, code);
    const counted = async () => [
      (await game.texts("GridStats/Row/Count")).at(-1),
      (await game.texts("LineStats/Rank"))[0],
    ];
    // Joined on the last card of a round of 7: no card has come at all.
    server.force("black middle card, andar wins");
    room.wake();
    room.stepUntil(() => room.state.cardsDealt === 7);
    await join(game);
    await toRoundEnd(game, room, 7);
    assert.deepEqual(await counted(), ["7", "7"]);
    // A whole round of 2 watched, then the last card of a round of 3 at another table: the count is that round's own.
    server.force("match on card 2");
    await stepUntil(game, room, () => room.state.phase === "dealing");
    await toRoundEnd(game, room, 2);
    assert.deepEqual(await counted(), ["2", "5"]);
    await game.tapThrough("Menu", "MenuPanel/Home", "QuitPopup/Yes");
    await game.untilTappable("HomePage/novice");
    const novice = server.session.shared.room("novice");
    novice.botsPlay = false;
    novice.pause();
    server.force("red middle card, bahar wins");
    novice.wake();
    novice.stepUntil(() => novice.state.cardsDealt === 3);
    await join(game, "novice");
    await toRoundEnd(game, novice, 3);
    assert.deepEqual(await counted(), ["3", "Q"]);
  });

  test("a round's end and its payout told twice are each taken once", async (t) => {
    const { game, room, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
    const middleCard = card("K", "SPADES");
    room.stats = ["andar", ...Array(6).fill("bahar")].map((matchSide) => ({ middleCard, matchSide, cardsDealt: 3 }));
    server.force("bahar wins, its end and payout told twice");
    await join(game);
    await chooseChip(game, 50);
    await bet(game, "bahar");
    await toRoundEnd(game, room, 3, 3);
    // The seven rounds shown and this one, a bahar win with a queen in the middle.
    const ranks = await game.texts("LineStats/Rank");
    const queens = ranks.filter((rank) => rank === "Q").length;
    assert.deepEqual([ranks.length, queens, await game.text("Shares")], [8, 1, "12% 88%"]);
    room.step();
    await game.step(4.4);
    // The stake of 50 and one payout of 95.
    assert.deepEqual(await chipsOn(game, "PlayerChips"), ["50", "50", "10", "10", "10", "10", "5"]);
    await game.step(1.55);
    assert.deepEqual([await game.text("WinFloat"), await game.shownBalance()], ["+45", 1045]);
    await game.step(2.5);
    assert.deepEqual(await game.texts("Chips"), []);
    assert.ok(game.log.some(({ text }) => text === "game:cashout again within the round - ignored"));
  });

  test("a balance pushed after the round's end waits for the player's own payout", async (t) => {
    const { game, room, server } = await atTable(t, code, "black middle card, andar wins");
    await chooseChip(game, 50);
    await bet(game, "andar", "bahar");
    await toRoundEnd(game, room, 7, 3);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 250, balance: 1150 }] });
    // What the server tells once it has paid the round, while the chips are still on their way.
    server.push("balance:sync", { balance: 1150 });
    await game.step(1);
    assert.equal(await game.shownBalance(), 900);
    await game.step(5);
    assert.deepEqual([await game.text("WinFloat"), await game.shownBalance()], ["+150", 1150]);
    await game.step(3);
    server.push("balance:sync", { balance: 1200 });
    await game.step(0.2);
    assert.equal(await game.shownBalance(), 1200);
  });

  test("the player's balance reads in full after a bet and a sync, and in the amount format after a payout", async (t) => {
    const { game, room, server } = await atLevelPage(t, code, { before: (server) => (server.balance = 11_500) });
    server.force("black middle card, andar wins");
    await join(game);
    const shown = () => game.text("MainPlayer/Balance");
    assert.equal(await shown(), "11500");
    await chooseChip(game, 50);
    await bet(game, "andar");
    assert.equal(await shown(), "11450");
    server.syncBalance(11_435);
    await game.step(0.3);
    assert.equal(await shown(), "11435");
    // Up to the round's end: the payout is the one below.
    await toRoundEnd(game, room, 7);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 100, balance: 12_500 }] });
    await game.step(8);
    assert.equal(await shown(), "12.5k");
    server.syncBalance(12_450);
    await game.step(0.3);
    assert.equal(await shown(), "12450");
  });

  test("the level page writes the balance with two decimals, the table as it is, and stakes short from 10k on", async (t) => {
    const edit = ({ gameData }) => (gameData.levelBetLimit.casual = { min_bet_limit: 0.01, max_bet_limit: 1234567.89 });
    const { game, server } = await atLevelPage(t, code, { before: (server) => server.fault("game:init", { edit }) });
    // The highest level, whose limits take a stake of 25k.
    const room = server.session.shared.room("high_roller");
    room.botsPlay = false;
    room.pause();
    const limits = async () => [await game.text("casual/MinBet"), await game.text("casual/MaxBet")];
    assert.deepEqual(await limits(), ["0.01", "1234.57k"]);
    const balances = [
      [0, "0.00", "0"],
      [0.01, "0.01", "0.01"],
      [0.005, "0.01", "0.005"],
      [999.995, "1000.00", "999.995"],
      [1000, "1000.00", "1000"],
      [12345.678, "12345.68", "12345.678"],
      [1234567.89, "1234567.89", "1234567.89"],
      [100000000, "100000000.00", "100000000"],
    ];
    const shown = [];
    for (const [balance] of balances) {
      server.syncBalance(balance);
      await game.step(0.2);
      shown.push(await game.text("Profile/Balance"));
    }
    await join(game, "high_roller");
    for (const [balance] of balances.slice(0, -1)) {
      server.syncBalance(balance);
      await game.step(0.2);
      shown.push(await game.text("MainPlayer/Balance"));
    }
    server.syncBalance(100_000_000);
    await game.step(0.2);
    shown.push(await game.text("MainPlayer/Balance"));
    const [levelPage, table] = [balances.map(([, text]) => text), balances.map(([, , text]) => text)];
    assert.deepEqual(shown, [...levelPage, ...table]);
    assert.deepEqual(await game.overflows(), []);

    server.force("black middle card, andar wins");
    await stepUntil(game, room, () => room.isOpen);
    await chooseChip(game, "25k");
    await bet(game, "andar");
    assert.equal(await game.text("andar/MyBet"), "25k");
    await game.screenshot(t.shot("widest.png"));
    await toRoundEnd(game, room, 7);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 250_000, balance: 100_225_000 }] });
    await game.step(5.95);
    const texts = ["WinFloat", "MainPlayer/Balance", "NetBetPanel/Value"].map((name) => game.text(name));
    // The own row writes a payout's balance in the amount format.
    assert.deepEqual(await Promise.all(texts), ["+225000", "100225k", "25k"]);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot("win.png"));
  });

  test("a player who comes back finds the round and everybody's chips", async (t) => {
    const { game, room, server } = await atTable(t, code);
    await bet(game, "andar");
    await chooseChip(game, 50);
    await bet(game, "andar");
    room.place(room.bots[0], "bahar", 100);
    const leave = async () => {
      await game.tapThrough("Menu", "MenuPanel/Home", "QuitPopup/Yes");
      await game.untilTappable("HomePage/casual");
    };
    server.fault("HOME", { refuse: "No", times: 1 });
    await leave();
    assert.equal(await game.text("Profile/Balance"), "940.00");

    room.stepUntil(() => room.timeRemaining === 4);
    await join(game);
    assert.match(await game.text("RoundInfo"), /^Place Bet Now\s+4$/);
    assert.ok((await game.node("RoundInfo/Count")).scale.x > 1);
    await game.step(0.2);
    assert.deepEqual([await chipsOn(game, "PlayerChips"), await game.text("andar/MyBet")], [["10", "50"], "60"]);
    const flying = await game.node("OtherChips/Chip");
    await game.step(1);
    assert.notDeepEqual((await game.node("OtherChips/Chip")).position, flying.position);

    await leave();
    room.stepUntil(() => room.state.phase === "dealing");
    await join(game);
    await game.step(0.3);
    assert.equal(await game.text("RoundInfo"), "BET LOCKED!");
    assert.equal((await game.texts("Chips")).length, 3);

    // No card has been seen, and no winning tile is known.
    server.push("game:cashout", { payouts: [{ username: "demo", win: 114, balance: 1054 }] });
    await game.step(4.4);
    assert.deepEqual(await game.texts("Chips"), []);
    await game.step(1.6);
    assert.equal(await game.shownBalance(), 1054);
  });

  test("two players at one table see each other's bets", async (t) => {
    const { game, server } = await atTable(t, code);
    const other = await prepare(t, code, { server });
    server.world.accounts.current = server.world.accounts.named("guest");
    await other.enter();
    await bet(other, "bahar");
    assert.deepEqual([await chipsOn(game, "OtherChips"), await chipsOn(other, "OtherChips")], [["10"], []]);
    assert.equal(await game.text("PlayerCount"), "8");
    await other.tap("Undo");
    await game.frames(3);
    assert.deepEqual([await chipsOn(game, "OtherChips"), await game.nodes("TotalBet")], [[], []]);
  });

  test("in every window shape a tile's chips leave its odds and both stakes readable", async (t) => {
    const tiles = ["andar", "first_1_andar", "first_1_bahar", "first_3", "s_1_5", "s_41_53"];
    const overlap = (a, b) =>
      Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x) > 1 &&
      Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y) > 1;
    const { game, room } = await atLevelPage(t, code, { before: (server) => (server.balance = 100_000) });
    await game.resize(...PORTRAIT);
    await join(game);
    for (const tile of tiles) await bet(game, tile, tile, tile);
    for (const tile of tiles) room.place(room.bots[0], tile, 60);
    // The chips that lie on the table when the window changes its shape are laid out again.
    for (const window of [PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
      await game.resize(...window);
      await game.step(1.5);
      const chips = [...(await game.nodes("PlayerChips/Chip")), ...(await game.nodes("OtherChips/Chip"))];
      assert.equal(chips.length, tiles.length * 5);
      for (const tile of tiles) {
        const covered = [];
        for (const part of ["Ratio", "MyBet", "TotalBet"]) {
          const [shown] = await game.nodes(`Board/${tile}/${part}`);
          if (shown && chips.some((chip) => overlap(chip.box, shown.box))) covered.push(part);
        }
        assert.deepEqual(covered, [], `${tile} in ${window.join("x")}`);
      }
    }
  });

  test("the one wide table follows a tall window by its width and a wider one by its height, never rearranged", async (t) => {
    const { game } = await atLevelPage(t, code);
    await join(game);
    await checkFitsByMatch(
      game,
      "Board/andar",
      [1920, 1080],
      [
        [1080, 2400],
        [2400, 1080],
        [1920, 1080],
      ],
    );
  });

  test("the limits panel changes the level without showing the level page", async (t) => {
    const { game } = await atTable(t, code);
    await game.tapThrough("BetLimitBtn", "BetLimitPanel/Confirm");
    await game.step(0.7);
    assert.deepEqual(types(game), ["JOIN_LEVEL"]);
    await game.tapThrough("BetLimitBtn", "BetLimitPanel/expert");
    assert.equal(await game.text("BetLimitPanel/Row[0]"), "Andar 200 - 50k");
    await game.tap("BetLimitPanel/Confirm");
    assert.equal(await game.text("LoadingPage"), "Leaving table");
    await game.timeUntil(async () => {
      assert.ok(!(await game.node("HomePage")).active);
      return (await game.text("BetLimitBtn/MinBet")) === "200";
    });
    assert.deepEqual(types(game), ["JOIN_LEVEL", "HOME", "JOIN_LEVEL"]);
    assert.equal(roomOf(game).level, "expert");
  });

  test("another level chosen at the table takes the bonus marker and the middle card away before home is answered", async (t) => {
    const { game, room, server } = await atTable(t, code);
    await stepUntil(game, room, () => room.isOpen && room.timeRemaining < 20);
    server.push("game:bonus", { bonus: "s_6_10" });
    await game.step(0.5);
    assert.deepEqual([await game.visible("Bonus"), await game.visible("MiddleCard")], [true, true]);
    server.fault("HOME", { delay: 3000, times: 1 });
    await game.tapThrough("BetLimitBtn", "BetLimitPanel/expert");
    await game.tap("BetLimitPanel/Confirm");
    await game.step(0.1);
    assert.deepEqual([await game.visible("Bonus"), await game.visible("MiddleCard")], [false, false]);
    await game.step(4);
    assert.equal(roomOf(game).level, "expert");
  });

  test("statistics and the paged history", async (t) => {
    const { game, room, server } = await atLevelPage(t, code);
    const middleCard = card("K", "SPADES");
    room.stats = ["andar", ...Array(6).fill("bahar")].map((matchSide) => ({ middleCard, matchSide, cardsDealt: 3 }));
    await join(game);
    // The rounds listed show at once; their shares wait for the next round's end.
    assert.equal(await game.text("Shares"), "0% 0%");
    assert.equal((await game.node("LineStats/Rank[6]")).color, "#0db3eeff");
    server.push("game:round_end", { matchSide: "bahar", middleCard });
    await game.frames(2);
    assert.equal(await game.text("Shares"), "12% 88%");

    server.session.shared.fillHistory(server.session, 24);
    Object.assign(server.session.saved.history[20], { bet_amount: 100, win_amount: 250 });
    await game.tapThrough("Menu", "MenuPanel/History", "HistoryNext1");
    assert.ok(!(await game.visible("LoadingPage")));
    await game.frames(2);
    await game.tap("HistoryNext1");
    await game.frames(2);
    assert.equal(await game.text("HistoryNav"), "3/3");
    assert.deepEqual(await game.texts("HistoryPopup/Index"), ["21", "22", "23", "24"]);
    assert.equal(await game.text("HistoryPopup/PL[0]"), "+150");
    assert.ok(!(await game.tappable("HistoryNext1")));
  });

  test("the level page's history opens over the side menu and leaves it open; the menu's own entry takes its place", async (t) => {
    const { game, server } = await atLevelPage(t, code);
    server.session.shared.fillHistory(server.session, 4);
    const menuShown = async () => (await game.node("MenuPanel")).active;
    await game.tap("Menu");
    await game.step(0.6);
    await game.tap("Profile/History");
    await game.step(0.6);
    assert.ok(await game.visible("HistoryPopup"));
    assert.ok(await menuShown(), "the menu beside the level page's history");
    await game.tap("HistoryPopup/Close");
    await game.step(0.6);
    await game.tapThrough("Menu", "MenuPanel/History");
    await game.step(0.6);
    assert.ok(await game.visible("HistoryPopup"));
    assert.ok(!(await menuShown()), "the menu after its own history entry");
  });

  test("a round's end gives the shares of all rounds, and the next middle card the shares of its rank", async (t) => {
    const { game, room, server } = await atLevelPage(t, code);
    room.wake();
    const { rank } = room.state.middleCard;
    const other = rank === "K" ? "Q" : "K";
    // Two of seven rounds went to andar; two of the three whose middle card had the table's rank.
    room.stats = [
      [rank, "andar"],
      [other, "bahar"],
      [rank, "bahar"],
      [other, "bahar"],
      [rank, "andar"],
      [other, "bahar"],
      [other, "bahar"],
    ].map(([middle, matchSide]) => ({ middleCard: card(middle, "CLUBS"), matchSide, cardsDealt: 5 }));
    const rankShares = async () => [
      await game.text("RankShare/Rank"),
      await game.text("RankShare/Andar/Value"),
      await game.text("RankShare/Bahar/Value"),
    ];
    await join(game);
    assert.deepEqual([await game.text("Shares"), ...(await rankShares())], ["0% 0%", "-", "0%", "0%"]);
    server.push("game:round_end", { matchSide: "bahar", middleCard: room.state.middleCard });
    await game.frames(2);
    assert.deepEqual([await game.text("Shares"), ...(await rankShares())], ["25% 75%", "-", "0%", "0%"]);
    server.push("game:round_start", { roundId: "next", middleCard: room.state.middleCard, playerCount: 1 });
    await game.frames(2);
    assert.deepEqual(await rankShares(), [rank, "50%", "50%"]);
  });

  test("a music switch turned while the window is away is heard at once, and stands when focus returns", async (t) => {
    const game = await launch(t, code, { ready: false });
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.tapThrough("DontShow", "Intropage/Close", "Menu", "MenuPanel/Music");
    await game.step(0.5);
    const heard = [await music()];
    await game.focus(false);
    await game.step(0.3);
    heard.push(await music());
    await game.tap("MenuPanel/Music");
    await game.step(0.5);
    heard.push(await music());
    await game.focus(true);
    await game.step(0.3);
    heard.push(await music());
    await game.focus(false);
    await game.step(0.3);
    await game.tap("MenuPanel/Music");
    await game.focus(true);
    await game.step(0.3);
    heard.push(await music());
    assert.deepEqual(heard, [false, false, true, true, false]);
  });

  test("each word of focus or pause sets the mute by itself, the host's alike, and a second word of being away changes nothing", async (t) => {
    const game = await launch(t, code, { ready: false });
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    const host = (text) => game.member(interfaceClass, "OnFocusChanged", text);
    const after = async (action, heard, what) => {
      await action();
      await game.step(0.3);
      assert.equal(await music(), heard, what);
    };
    await game.tapThrough("DontShow", "Intropage/Close", "Menu");
    await after(() => game.step(0.2), true, "at the start");
    await after(() => game.focus(false), false, "focus lost");
    await after(() => game.minimize(true), false, "paused");
    await after(() => game.minimize(false), true, "resumed while the focus is still away");
    await after(() => game.focus(true), true, "focus back");
    await after(() => host("true"), false, "the host's word other than 1");
    await after(() => host("1"), true, "the host's 1");
    await game.tap("MenuPanel/Music");
    await after(() => game.focus(false), false, "switched off, then away");
    await after(() => game.tap("MenuPanel/Music"), true, "switched on while away");
    await after(() => host("0"), true, "a second word of being away");
    await after(() => game.focus(true), true, "focus back at last");
  });

  test("the mutes and the choice to skip the intro are kept", async (t) => {
    const game = await launch(t, code, { ready: false });
    await game.tapThrough("DontShow", "Intropage/Close", "Menu", "MenuPanel/Music", "MenuPanel/Sound");
    await game.step(0.3);
    await game.leave();
    game.sounds.length = 0;
    await game.enter({ ready: false });
    await game.tapThrough("Menu");
    await game.step(0.6);
    const labels = [await game.text("MenuPanel/Music"), await game.text("MenuPanel/Sound")];
    assert.deepEqual([...labels, heard(game, "music")], ["Music: Off", "Sound: Off", false]);
    assert.deepEqual(
      game.sounds.filter(({ volume }) => volume > 0),
      [],
    );
  });

  test("an unreadable first init, and one that reads as null, are told in the table's one line, and the link is lost", async (t) => {
    for (const [fault, line] of [
      [{ malformed: true }, "[BROADCAST] game:init parse error: "],
      [{ body: "null" }, "[BROADCAST] game:init : null payload received."],
      [{ body: "  " }, "[BROADCAST] game:init : null payload received."],
    ]) {
      const game = await launch(t, code, { ready: false, before: (server) => server.fault("game:init", fault) });
      await game.untilTappable("DisconnectPopup/Ok");
      const told = game.log.filter(({ text }) => /game:init parse error|Init parse failed|null payload/.test(text));
      assert.equal(told.length, 1, JSON.stringify(told));
      assert.ok(told[0].text.startsWith(line) && told[0].level === "error", told[0].text);
      await game.tap("DisconnectPopup/Ok");
      await game.untilLeft();
    }
  });

  test("a silent server, a refused connect and a minute in the background all lead back to the lobby", async (t) => {
    const { game, server } = await atLevelPage(t, code);
    const goBack = async () => {
      await game.tap("DisconnectPopup/Ok");
      await game.untilLeft();
    };
    const pings = () => server.received("ping").length;
    const answered = pings();
    const lift = server.fault("game:ping", { silence: true });
    await game.untilVisible("LoadingPage");
    assert.deepEqual([await game.text("LoadingPage"), pings() - answered], ["Connecting", 4]);
    await game.untilVisible("DisconnectPopup", { every: 0.5 });
    assert.equal(pings() - answered, 15);
    await goBack();
    lift();

    server.fault("connect /playground-multiplayer", { refuse: "Closed", times: 1 });
    await game.enter({ ready: false });
    await game.untilTappable("DisconnectPopup/Ok");
    await goBack();

    await game.enter({ ready: false });
    await toLevelPage(game);
    await game.member(interfaceClass, "OnFocusChanged", "0");
    await game.step(59);
    assert.ok(!(await game.visible("DisconnectPopup")));
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 3 }), 1);
    await goBack();
  });

  test("the loading chip that turns when the page shows again goes back to its first picture at its next step", async (t) => {
    const { game, server } = await atLevelPage(t, code);
    server.fault("JOIN_LEVEL", { delay: 20000, times: 1 });
    server.fault("game:ping", { silence: true });
    await game.tap("HomePage/casual");
    const chip = async () => (await game.node("LoadingPage/Chip")).frame;
    await game.until(async () => (await game.text("LoadingPage/Text")) === "Connecting", { every: 1 / 60, within: 9 });
    const before = await chip();
    // The chip is far into its turn when the page shows again, and its next picture is its first, then it goes on.
    assert.ok(before > 2 && before < 20, `${before}`);
    const shown = [before];
    for (let frame = 0; frame < 12; frame++) {
      const now = await chip();
      if (now !== shown.at(-1)) shown.push(now);
      await game.frames(1);
    }
    assert.deepEqual(shown.slice(0, 4), [before, 0, 1, 2]);
  });

  describe("the grid's rounds, the history's sides, the chip fan and the boards' bounce", () => {
    const within = (actual, wanted, margin) =>
      assert.ok(Math.abs(actual - wanted) <= margin, `${actual}, not ${wanted}`);
    const seated = async (t, sides = []) => {
      const table = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
      table.room.stats = sides.map((matchSide) => ({ middleCard: card("K", "CLUBS"), matchSide, cardsDealt: 3 }));
      await join(table.game);
      return table;
    };

    test("the 27th round pushes the oldest out of the grid, and the shares are those of the 26 left", async (t) => {
      const { game, server } = await seated(t, ["andar", "andar", ...Array(24).fill("bahar")]);
      server.push("game:round_end", { matchSide: "bahar", middleCard: card("K", "CLUBS") });
      await game.frames(2);
      // One andar round of 26, not two of 27.
      assert.deepEqual([await game.text("Shares"), (await game.node("FillAb")).fill], ["4% 96%", 0.04]);
    });

    test("the fan spaces its chips 115 apart from the selector, each spark halfway, and a retract with a stake offers the bet options", async (t) => {
      const { game, room } = await seated(t);
      room.stepUntil(() => room.isOpen);
      await game.frames(2);
      await game.tap("CoinSelector");
      await game.step(0.7);
      const xs = async (name) => (await game.nodes(`ChipPanel/${name}`)).map((node) => node.position.x);
      const coins = await xs("Coin");
      assert.deepEqual(
        coins,
        coins.map((x, i) => -115 * (i + 1)),
      );
      const sparks = (await xs("Separator")).slice(0, coins.length);
      assert.deepEqual(
        sparks,
        sparks.map((x, i) => -115 * (i + 0.5)),
      );

      // With a stake down, closing the fan brings the bet options back and no repeat offer.
      await game.tap("CoinSelector");
      await game.step(0.4);
      await game.tap("Board/andar");
      // The bet closes the fan, and the selector rests 0.35 s.
      await game.step(0.5);
      await game.tap("CoinSelector");
      await game.step(0.7);
      assert.ok(!(await game.visible("BetOptions")), "the fan hides the bet options");
      await game.tap("CoinSelector");
      await game.step(0.4);
      assert.deepEqual([await game.visible("BetOptions/Undo"), await game.visible("RepeatPanel")], [true, false]);
    });

    test("a fan opened just before the lock is not heard closing as the panel hides, and the next round pulls it in", async (t) => {
      const { game, room } = await seated(t);
      await stepUntil(game, room, () => room.isOpen && room.timeRemaining === 1);
      await game.step(0.7);
      const opened = game.time;
      const chips = () => game.sounds.filter(({ clip, time }) => clip === "coinSelect" && time >= opened).length;
      await game.tap("CoinSelector");
      await game.until(async () => (await game.text("RoundInfo")) === "BET LOCKED!", { every: 0 });
      assert.ok(game.time - opened < 0.6, `locked ${game.time - opened} s after the fan opened`);
      // The panel hides with the lock; the fan, still moving, is not pulled in then, and only its opening is heard.
      assert.ok(!(await game.visible("ChipPanel")));
      await game.step(1);
      assert.equal(chips(), 1);

      // The next round's main card pulls the chips in without a sound, and the bets open on a shut fan.
      await stepUntil(game, room, () => room.state.phase === "cashout");
      await stepUntil(game, room, () => room.state.phase === "waiting");
      await stepUntil(game, room, () => room.isOpen);
      await game.step(0.5);
      assert.equal(chips(), 1);
      assert.ok(await game.visible("ChipPanel/CoinSelector"));
      // Chips left out would show beside the selector.
      const xs = async () => (await game.nodes("ChipPanel/Coin")).map(({ position }) => position.x);
      assert.deepEqual(await xs(), []);
      await game.tap("CoinSelector");
      await game.step(0.7);
      assert.equal(chips(), 2);
      assert.deepEqual(await xs(), [-115, -230, -345, -460, -575]);
    });

    test("the fan's sparks light one after another, 0.05 s apart, each fading in over 0.2 s, easing out", async (t) => {
      const { game, room } = await seated(t);
      room.stepUntil(() => room.isOpen);
      await game.frames(2);
      // A spark's light is the alpha of its colour.
      const alphas = async () =>
        (await game.nodes("ChipPanel/Separator")).slice(0, 4).map(({ color }) => parseInt(color.slice(7), 16) / 255);
      await game.tap("CoinSelector");
      const lit = async (spark, alpha) => (await alphas())[spark] >= alpha;
      await game.until(() => lit(0, 0.01), { every: 0 });
      const begun = game.time - 1 / 60;
      // On out-quad a fade of 0.2 s is three quarters of the way at half its time; at an even pace, at 0.15 s.
      await game.until(() => lit(0, 0.75), { every: 0 });
      within(game.time - begun, 0.1, 0.02);
      within(await game.timeUntil(() => lit(1, 0.75), { every: 0 }), 0.05, 0.02);
      within(await game.timeUntil(() => lit(2, 0.75), { every: 0 }), 0.05, 0.02);
      await game.step(0.3);
      assert.deepEqual(await alphas(), [1, 1, 1, 1]);
    });

    test("a history side written in capitals is bahar's, and an empty one andar's", async (t) => {
      const { game, server } = await seated(t);
      server.session.shared.fillHistory(server.session, 4);
      const sides = ["BAHAR", "", "andar", "bahar"];
      server.session.saved.history.forEach((entry, index) => (entry.match_side = sides[index]));
      await game.tapThrough("Menu", "MenuPanel/History");
      await game.until(async () => (await game.text("HistoryNav")) !== "");
      const sprites = [];
      for (let row = 0; row < 4; row++) sprites.push((await game.node(`HistoryPopup/MatchSide[${row}]`)).sprite);
      assert.deepEqual([sprites[0], sprites[1]], [sprites[3], sprites[2]]);
      assert.notEqual(sprites[2], sprites[3]);
    });

    test("a history answer without its page record shows no bets and leaves the paging as it was", async (t) => {
      const { game, server } = await seated(t);
      server.session.shared.fillHistory(server.session, 30);
      await game.tapThrough("Menu", "MenuPanel/History");
      await game.until(async () => (await game.text("HistoryNav")) !== "");
      await game.untilHidden("LoadingPage");
      server.fault("BET_HISTORY", { edit: (answer) => delete answer.payload.meta, times: 1 });
      await game.tap("HistoryNext1");
      await game.step(0.5);
      assert.ok(await game.visible("NoHistoryText"));
      assert.ok(!(await game.visible("HistoryPopup/Row")));
      assert.deepEqual([await game.text("HistoryNav"), await game.tappable("HistoryNext1")], ["1/3", true]);
    });

    test("a board row's name rises and falls, and its amount 1.9 s later, every 3.8 s", async (t) => {
      const { game } = await seated(t);
      const heights = [];
      for (let frame = 0; frame < 160; frame++) {
        const [name, amount] = [await game.node("Richest/Row/Name"), await game.node("Richest/Row/Amount")];
        heights.push([name.position.y, amount.position.y]);
        await game.step(0.05);
      }
      // The scene's rows rise by their own height; what is timed is when each text stands up.
      const rises = [0, 1].map((side) => {
        const ys = heights.map((pair) => pair[side]);
        const [low, high] = [Math.min(...ys), Math.max(...ys)];
        assert.ok(high - low > 1, "the text bounces");
        return ys
          .map((y, at) => [y, at * 0.05])
          .filter(([y]) => y > high - 0.01)
          .map(([, at]) => at);
      });
      const [name, amount] = rises;
      // Each stands raised for 0.8 s once it is up.
      within(name.filter((at) => at < name[0] + 1).at(-1) - name[0], 0.8, 0.06);
      const later = (list, from) => list.find((at) => at > from);
      within(later(amount, name[0]) - name[0], 1.9, 0.06);
      within(later(name, name[0] + 1.5) - name[0], 3.8, 0.06);
    });
  });
  describe("the chips of others, of odd amounts and of the payout", () => {
    /** Three cards dealt, the last matching, and the round's end 1.5 s ago: what the server tells next is the payout. */
    const toPayout = async (game, room, server) => {
      room.stepUntil(() => !room.isOpen);
      const { middleCard } = room.state;
      const matching = { rank: middleCard.rank, suit: "CLUBS", color: "black" };
      server.push("game:card_dealt", { cardsDealt: 3, side: "andar", card: matching, middleCard });
      await game.step(1);
      server.push("game:round_end", { matchSide: "andar", middleCard });
      await game.step(1.5);
    };

    test("a bet of 0 lays nothing and still sounds; a withdrawal of a bet not on the table, or of one on two options, recounts what it touched", async (t) => {
      const { game, room, server } = await atTable(t, code);
      const { username } = room.bots[0];
      const doubles = () => game.sounds.filter(({ clip }) => clip === "double").length;
      const sounded = doubles();
      server.push("game:bet_placed", { betId: "X0", username, betOption: "andar", amount: 0 });
      await game.step(0.2);
      assert.deepEqual([await chipsOn(game, "OtherChips"), doubles()], [[], sounded + 1]);
      room.place(room.bots[1], "andar", 50);
      server.push("game:bet_placed", { betId: "X1", username, betOption: "andar", amount: 100 });
      server.push("game:bet_placed", { betId: "X1", username, betOption: "bahar", amount: 10 });
      await game.step(1.2);
      server.push("game:bet_placed", { betId: "NONE", username, betOption: "andar", amount: -1 });
      await game.step(0.2);
      assert.deepEqual(
        [await chipsOn(game, "OtherChips"), await game.text("andar/TotalBet")],
        [["50", "100", "10"], "150"],
      );
      server.push("game:bet_placed", { betId: "X1", username, betOption: "andar", amount: -1 });
      await game.step(0.2);
      assert.deepEqual(
        [await chipsOn(game, "OtherChips"), await game.text("andar/TotalBet"), await game.visible("bahar/TotalBet")],
        [["50"], "50", false],
      );
    });

    test("an amount that no chip value fits ends in a chip of the level's first picture; an undo of a bet without chips leaves them", async (t) => {
      const { game, server } = await atTable(t, code);
      server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.amount = 57) });
      await bet(game, "andar");
      const { sprite } = (await game.nodes("PlayerChips/Chip"))[1];
      assert.deepEqual([await chipsOn(game, "PlayerChips"), sprite], [["50", "7"], "chip/casual/player/0"]);
      server.fault("UNDO_BET", { times: 1, edit: ({ payload }) => (payload.bet.betId = "NONE") });
      await game.tap("Undo");
      await game.step(0.6);
      assert.deepEqual([await chipsOn(game, "PlayerChips"), await game.text("andar/MyBet")], [["50", "7"], "57"]);
    });

    test("a join in a phase other than betting and dealing lays no chips", async (t) => {
      const { game, server } = await atLevelPage(t, code);
      server.fault("JOIN_LEVEL", {
        times: 1,
        edit: ({ payload }) => {
          payload.roundState = { ...payload.roundState, phase: "cashout" };
          payload.bets = [{ betId: "B9", username: "zed", betOption: "andar", amount: 100 }];
        },
      });
      await join(game);
      await game.step(0.5);
      assert.deepEqual([await chipsOn(game, "Chips"), await game.text("RoundInfo")], [[], "BET LOCKED!"]);
    });

    test("the losing chips leave slowly and speed up halfway", async (t) => {
      const { game, room, server } = await atTable(t, code);
      await bet(game, "bahar");
      await toPayout(game, room, server);
      const from = (await game.node("PlayerChips/Chip")).position;
      server.push("game:cashout", { payouts: [] });
      await game.frames(1);
      const places = [];
      for (const seconds of [0.25, 0.25, 0.35]) {
        await game.step(seconds);
        places.push((await game.node("PlayerChips/Chip")).position);
      }
      // 0.25, 0.5 and 0.85 s of the flight of 1 s in-out-expo, measured to its last place
      const to = places.at(-1);
      const share = ({ x, y }) => Math.hypot(x - from.x, y - from.y) / Math.hypot(to.x - from.x, to.y - from.y);
      assert.ok(share(places[0]) < 0.05 && share(places[1]) > 0.4 && share(places[1]) < 0.75, `${places.map(share)}`);
    });

    test("the others' winnings take the player's colour 0.72 s into their flight; a tile of others' chips clears at 0.6 s; the player's stake stays on a tile paid to others", async (t) => {
      const { game, room, server } = await atTable(t, code);
      await bet(game, "andar");
      room.place(room.bots[0], "andar", 100);
      await game.step(1.2);
      await toPayout(game, room, server);
      server.push("game:cashout", { payouts: [{ username: room.bots[0].username, win: 190, balance: 5000 }] });
      await game.step(3.1);
      assert.deepEqual([await game.text("andar/MyBet"), await game.text("andar/TotalBet")], ["10", "190"]);
      await game.step(1.4 + 0.57);
      // Six chips of 190 fly to that player; the player's own stake, which nobody pays, lies on.
      const colored = async () =>
        (await game.nodes("PlayerChips/Chip")).filter(({ sprite }) => /\/player\//.test(sprite)).length;
      assert.deepEqual([await colored(), await game.visible("andar/TotalBet")], [1, true]);
      await game.step(0.06);
      assert.equal(await game.visible("andar/TotalBet"), false);
      await game.step(0.15);
      assert.equal(await colored(), 7);
    });

    test("a highlighted tile's name and ratio are yellow for 3 s from the round's end, then as before", async (t) => {
      const { game, room, server } = await atTable(t, code);
      const colors = async () => [(await game.node("s_1_5/Name")).color, (await game.node("s_1_5/Ratio")).color];
      const before = await colors();
      await toPayout(game, room, server);
      await game.step(1.4);
      const yellow = await colors();
      await game.step(0.2);
      assert.deepEqual([yellow, await colors()], [["#ffeb04ff", "#ffeb04ff"], before]);
    });
  });

  describe("the payout's rows", () => {
    const seat = async (t) => {
      const table = await atLevelPage(t, code, { before: (server) => (server.balance = 1000) });
      await join(table.game);
      return table;
    };
    /** The betting closes, `dealt` cards are dealt with the last of the middle card's rank on `side`, and it wins. */
    const toCashout = async ({ game, room, server }, side, dealt) => {
      room.stepUntil(() => !room.isOpen);
      room.pause();
      const { middleCard } = room.state;
      const other = middleCard.rank === "2" ? "3" : "2";
      for (let index = 1; index <= dealt; index++) {
        const [by, rank] = index === dealt ? [side, middleCard.rank] : [side === "andar" ? "bahar" : "andar", other];
        server.push("game:card_dealt", { cardsDealt: index, side: by, card: card(rank, "CLUBS"), middleCard });
      }
      await game.step(1);
      server.push("game:round_end", { matchSide: side, middleCard });
      await game.step(1.5);
    };
    const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];

    test("the winnings' turn runs on from one paid player to the next, and a player off the boards is paid at the count", async (t) => {
      const table = await seat(t);
      const { game, server } = table;
      server.push("game:bet_placed", { betId: "N1", username: "first_guest", betOption: "andar", amount: 10 });
      server.push("game:bet_placed", { betId: "N2", username: "second_guest", betOption: "s_1_5", amount: 10 });
      await game.step(1.2);
      await toCashout(table, "andar", 3);
      server.push("game:cashout", {
        payouts: [
          { username: "first_guest", win: 10, balance: 100 },
          { username: "second_guest", win: 50, balance: 100 },
        ],
      });
      await game.step(3.2);
      assert.deepEqual([await game.text("andar/TotalBet"), await game.text("s_1_5/TotalBet")], ["10", "50"]);
      await game.step(1.5 + 1.15);
      // A cashout without a row of the player's leaves its balance, and shows no win.
      assert.deepEqual([await game.text("MainPlayer/Balance"), await game.visible("WinFloat")], ["1000", false]);
      const count = centre(await game.node("PlayerCount"));
      const chips = await game.nodes("PlayerChips/Chip");
      assert.equal(chips.length, 2);
      for (const chip of chips) {
        const [x, y] = centre(chip);
        assert.ok(Math.hypot(x - count[0], y - count[1]) < 60, `${[x, y]} far from ${count}`);
      }
    });

    test("winnings go only to the winning tiles that carry chips", async (t) => {
      const table = await seat(t);
      const { game, server } = table;
      server.push("game:bet_placed", { betId: "N1", username: "guest", betOption: "s_1_5", amount: 10 });
      await game.step(1.2);
      await toCashout(table, "andar", 3);
      server.push("game:cashout", { payouts: [{ username: "guest", win: 20, balance: 100 }] });
      await game.step(3.2);
      assert.deepEqual([await game.visible("andar/TotalBet"), await game.text("s_1_5/TotalBet")], [false, "20"]);
    });

    test("a bahar win on the first card pays onto bahar before first-card bahar", async (t) => {
      const table = await seat(t);
      const { game, server } = table;
      await game.tap("Board/bahar");
      await game.step(0.4);
      await game.tap("Board/first_1_bahar");
      await game.step(0.4);
      await toCashout(table, "bahar", 1);
      server.push("game:cashout", { payouts: [{ username: "demo", win: 50, balance: 1030 }] });
      await game.step(3.2);
      const stakes = async (tile) => [await game.text(`${tile}/MyBet`), await game.text(`${tile}/TotalBet`)];
      assert.deepEqual(
        [await stakes("bahar"), await stakes("first_1_bahar")],
        [
          ["50", "50"],
          ["10", "10"],
        ],
      );
    });

    test("the player's first row gives the balance, the home page's in two decimals, and a row that wins nothing shows no win", async (t) => {
      const table = await seat(t);
      const { game, server } = table;
      await game.tap("Board/bahar");
      await game.step(0.4);
      await toCashout(table, "andar", 3);
      server.push("game:cashout", {
        payouts: [
          { username: "demo", win: 0, balance: 990.5 },
          { username: "demo", win: 0, balance: 5 },
        ],
      });
      await game.step(6);
      assert.equal(await game.visible("WinFloat"), false);
      assert.equal(await game.text("MainPlayer/Balance"), "990.50");
      assert.equal((await game.node("HomePage/Balance")).text, "990.50");
    });

    test("a payout to a player whose board row has since been hidden flies to that row's place", async (t) => {
      const table = await seat(t);
      const { game, server } = table;
      const update = (leaderboards) => server.push("game:leaderboard_update", { leaderboards });
      update({ richest: [{ username: "Rosalind", balance: 9000 }], winners: [{ username: "Quentin", totalWins: 7 }] });
      update({ richest: [], winners: [] });
      await game.frames(2);
      server.push("game:bet_placed", { betId: "R1", username: "Rosalind", betOption: "andar", amount: 10 });
      await game.step(1.2);
      await toCashout(table, "andar", 3);
      server.push("game:cashout", { payouts: [{ username: "Rosalind", win: 50, balance: 100 }] });
      await game.step(3 + 1.5 + 1.15);
      const row = centre(await game.node("Richest/Row"));
      const [x, y] = centre(await game.node("PlayerChips/Chip"));
      assert.ok(Math.hypot(x - row[0], y - row[1]) < 60, `${[x, y]} far from ${row}`);
    });

    test("the player's second row, the one that is paid, gives the win, while the first gives the balance", async (t) => {
      const table = await seat(t);
      const { game, server } = table;
      await game.tap("Board/andar");
      await game.step(0.4);
      await toCashout(table, "andar", 3);
      server.push("game:cashout", {
        payouts: [
          { username: "demo", win: 0, balance: 990 },
          { username: "demo", win: 30, balance: 1020 },
        ],
      });
      await game.step(3.2);
      assert.equal(await game.text("andar/MyBet"), "30");
      await game.step(2.75);
      assert.deepEqual([await game.text("WinFloat/Amount"), await game.text("MainPlayer/Balance")], ["+20", "990"]);
    });

    test("a payout goes on to its end through the next round's start", async (t) => {
      const table = await seat(t);
      const { game, server, room } = table;
      await game.tap("Board/andar");
      await game.step(0.4);
      await toCashout(table, "andar", 3);
      server.push("game:cashout", { payouts: [{ username: "demo", win: 30, balance: 1020 }] });
      await game.step(2);
      server.push("game:round_start", { middleCard: room.state.middleCard, playerCount: 5 });
      await game.step(1.2);
      // The stake and the three chips of the winnings.
      assert.equal((await game.nodes("PlayerChips/Chip")).length, 4);
      await game.step(2.75);
      assert.equal(await game.text("WinFloat/Amount"), "+20");
    });
  });
}
