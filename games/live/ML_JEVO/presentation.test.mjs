import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";

const near = (value, wanted, within = 0.1) => assert.ok(Math.abs(value - wanted) <= within, `${value}, not ${wanted}`);
const sent = ({ server }, wanted) =>
  server.requests.filter(({ type }) => type === wanted).map(({ payload }) => JSON.stringify(payload));

/** Seated in the novice room, whose rounds move only when the test broadcasts them. */
async function seated(t, { before = () => {}, level = "novice" } = {}) {
  const game = await launch(t, "ML_JEVO", {
    ready: false,
    before(server) {
      server.balance = 1000;
      before(server);
    },
  });
  const { server } = game;
  await game.tapThrough(`Room_${level}`);
  await game.untilHidden("LoadingScreen", { within: 10 });
  const room = server.session.shared.room(level);
  room.pause();
  room.botsPlay = false;
  const push = async (event, message = {}) => {
    room.broadcast(event, message);
    await game.frames(2);
  };
  const startRound = async (roundId, { elapsed = 0 } = {}) => {
    const now = room.clock.now();
    await push("game:round_start", {
      roundId,
      startedAt: now - elapsed,
      bettingEndTime: now - elapsed + 15000,
      serverTime: now,
      playerCount: 3,
    });
  };
  return { game, server, room, push, startRound };
}

const badge = (option) => `BonusIndicator_${option}`;
const plateOf = async (game, option) => (await game.node(`${badge(option)}/Plate`)).sprite;
async function rowsOf(game, option) {
  let shown = 0;
  for (const row of ["Row1", "Row2", "Row3"]) if (await game.visible(`${badge(option)}/NumberHolder/${row}`)) shown++;
  return shown;
}
const soundsSince = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

/** The sums of the strip from left to right. */
async function strip(game) {
  const sums = await game.nodes("Strip/Sum");
  return sums.sort((first, second) => first.box.x - second.box.x).map(({ text }) => text);
}

test("a round's dice box, result panel, strip and bonus badges follow the server's messages", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r1");
  await game.step(3);
  const before = await strip(game);

  await push("game:bonus", { roundId: "r1", bonus: { sum_9: [2, 4, 6], big: [10] } });
  await game.step(0.6);
  assert.ok(await game.visible(badge("sum_9")));
  assert.ok(await game.visible(badge("big")));
  assert.ok(!(await game.visible(badge("small"))));
  assert.equal(await plateOf(game, "sum_9"), "bonus/brown/plate");
  assert.equal(await rowsOf(game, "sum_9"), 3);
  assert.equal(await rowsOf(game, "big"), 1);
  assert.ok(!(await game.visible("DiceBox/Lid")), "the box opens only with the dice");
  await game.step(0.4);

  const heard = game.sounds.length;
  await push("game:dice_result", { roundId: "r1", dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  assert.ok(await game.visible("DiceBox/Lid"), "the zoomed box opens at once");
  near(await game.timeUntil(() => game.visible("DiceBox/Dice")), 0.5 - 2 / 60);
  const faces = [];
  for (const die of ["Die1", "Die2", "Die3"]) faces.push((await game.node(`DiceBox/Dice/${die}`)).sprite);
  assert.deepEqual(faces, ["dice/2", "dice/2", "dice/5"]);
  await game.step(0.3);
  assert.deepEqual(await strip(game), [...before.slice(1), "9"]);

  near(await game.timeUntil(() => game.visible("ResultPanel/Sum"), { within: 3 }), 1.15, 0.12);
  assert.equal(await game.text("ResultPanel/Sum"), "9");
  for (const [name, shown] of Object.entries({ Small: true, Odd: true, Big: false, Even: false }))
    assert.equal(await game.visible(`ResultPanel/${name}`), shown, name);
  assert.ok(!(await game.visible(badge("big"))), "a badge that misses goes at once");
  await game.step(0.5);
  assert.equal(await plateOf(game, "sum_9"), "bonus/green/plate");
  assert.deepEqual(
    soundsSince(game, heard)
      .filter((clip) => clip.startsWith("face/"))
      .slice(0, 2),
    ["face/2", "face/2"],
  );
  assert.ok(soundsSince(game, heard).includes("bonus-hit"));

  // The won badge leaves 1.5 s after turning green, the dice go as the box shuts, 5 s after the result, and the
  // panel fades out 3 s after it came, 5.6 s after the result.
  near(await game.timeUntil(async () => !(await game.visible(badge("sum_9"))), { within: 3 }), 1.65, 0.15);
  near(await game.timeUntil(async () => !(await game.visible("DiceBox/Dice")), { within: 4 }), 0.85, 0.2);
  near(await game.timeUntil(async () => !(await game.visible("ResultPanel/Sum")), { within: 4 }), 0.6, 0.1);
});

test("a round that starts late takes up the box's cycle where the server's clock has it", async (t) => {
  const { game, startRound } = await seated(t);
  await startRound("20 s late", { elapsed: 20000 });
  assert.ok(!(await game.visible("DiceBox/Lid")), "a cycle that is over leaves the box shut");

  const heard = game.sounds.length;
  await startRound("8 s late", { elapsed: 8000 });
  assert.ok(await game.visible("DiceBox/Lid"), "8 s in, the box is being opened");
  assert.ok(!(await game.visible("DiceBox/Dice")));
  assert.ok(!soundsSince(game, heard).includes("box-open"), "without its sound");

  // A round that starts meanwhile waits until the box is shut, which goes three times as fast from the hold on.
  await startRound("hurried");
  assert.ok(await game.visible("DiceBox/Lid"));
  near(await game.timeUntil(async () => !(await game.visible("DiceBox/Lid")), { within: 6 }), 1.6 + 2 / 3 + 0.5, 0.15);
});

test("a leader's bet flies from her block with her badge, and her block takes turns with her balance", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r2");
  await push("game:leaderboard_update", {
    playerCount: 4,
    leaderboards: {
      richest: [{ username: "Marianne", balance: 125000, rank: 1 }],
      winners: [{ username: "<b>Zed</b>", totalWins: 900, rank: 1 }],
    },
  });
  await game.step(1);
  assert.equal(await game.text("Richest0/Name"), "M***nne");
  assert.equal(await game.text("Winner0/Name"), "<***/b>");
  assert.ok(!(await game.visible("Richest0/Value")));
  // The newcomer replaces a player of the room's board, so the loop starts 0.85 s after the update: names for 2 s,
  // a fade of 0.3 s each way, the amounts for 2 s.
  near(await game.timeUntil(() => game.visible("Richest0/Value"), { within: 4 }), 2.15, 0.1);
  assert.equal(await game.text("Richest0/Value"), "125k");
  near(await game.timeUntil(() => game.visible("Richest0/Name"), { within: 4 }), 2.6, 0.1);

  await push("game:bet_placed", { username: "Marianne", betType: "main_bets", betOption: "small", amount: 175 });
  const [chip] = await game.nodes("Richest0/OpponentChip");
  assert.ok(chip, "the chip starts at her block");
  assert.ok(await game.visible("Richest0/OpponentChip/RichestBadge"));
  near(await game.timeUntil(() => game.visible("Area_small/Opponents/OpponentChip")), 0.87 - 2 / 60, 0.06);
  assert.equal(await game.text("Area_small/Opponents/OpponentChip/Amount"), "175");
  assert.ok(await game.visible("Area_small/Opponents/OpponentChip/RichestBadge"));

  await push("game:bet_placed", { username: "stranger", betType: "main_bets", betOption: "big", amount: 20 });
  assert.ok(await game.visible("OpponentChips/DealerArea/OpponentChip"), "somebody on no board bets from the dealer");
  await game.step(1);
  assert.ok(!(await game.visible("Area_big/Opponents/OpponentChip/RichestBadge")));
  assert.ok(!(await game.visible("Area_big/Opponents/OpponentChip/WinnerBadge")));
});

test("joining a room lays one chip for each other player and area, without a flight", async (t) => {
  const { game } = await seated(t, { before: (server) => server.force("join to standing bets") });
  const chips = async (option) =>
    (await game.nodes(`Area_${option}/Opponents/OpponentChip/Amount`)).map(({ text }) => text);
  assert.deepEqual(await chips("big"), ["75"]);
  assert.deepEqual(await chips("single_3"), ["10"]);
  assert.deepEqual(await chips("small"), [], "the player's own bets are no other player's");
});

test("the bet history pages through the player's rounds, and a lost answer does not hold it", async (t) => {
  const { game, server } = await seated(t);
  server.session.shared.fillHistory(server.session, 70);
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
  assert.deepEqual(sent(game, "BET_HISTORY"), ['{"page":1}']);
  assert.equal(await game.text("PageInfo"), "1 / 7");

  await game.tapThrough("HistoryPanel/Next");
  await game.step(0.5);
  await game.tapThrough("HistoryPanel/Next");
  await game.step(0.5);
  assert.equal(await game.text("PageInfo"), "3 / 7");
  const numbers = (await game.nodes("HistoryPanel/No")).map(({ text }) => text);
  assert.deepEqual(
    numbers,
    Array.from({ length: 10 }, (_, index) => String(21 + index)),
  );

  server.fault("BET_HISTORY", { refuse: "No", times: 1 });
  await game.tap("HistoryPanel/Next");
  await game.step(0.5);
  assert.equal(await game.text("PageInfo"), "3 / 7", "a refused page changes nothing");
  await game.tapThrough("HistoryPanel/Next");
  await game.step(0.5);
  assert.equal(await game.text("PageInfo"), "4 / 7", "and holds no later request back");

  server.fault("BET_HISTORY", { silence: true, times: 1 });
  await game.tap("HistoryPanel/Next");
  await game.step(1);
  const asked = sent(game, "BET_HISTORY").length;
  await game.tap("HistoryPanel/Next");
  await game.step(0.5);
  assert.equal(sent(game, "BET_HISTORY").length, asked, "it waits for the page asked for");
  await game.tapThrough("GameMenu/InfoTab", "GameMenu/HistoryTab");
  await game.until(async () => (await game.text("PageInfo")) === "1 / 7", { within: 3 });
  assert.ok(await game.tappable("HistoryPanel/Next"), "opening again asks afresh");
  assert.equal(sent(game, "BET_HISTORY").at(-1), '{"page":1}');
});

test("five pages on goes as far as the last page, and five back only from past the fifth", async (t) => {
  const { game, server } = await seated(t);
  server.session.shared.fillHistory(server.session, 70);
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
  const pager = async () => [
    await game.text("PageInfo"),
    ...(await Promise.all(["Prev5", "Next5"].map((name) => game.tappable(`HistoryPanel/${name}`)))),
  ];
  assert.deepEqual(await pager(), ["1 / 7", false, true]);
  await game.tap("HistoryPanel/Next5");
  await game.step(0.5);
  assert.deepEqual(await pager(), ["6 / 7", true, false]);
  await game.tap("HistoryPanel/Prev5");
  await game.step(0.5);
  assert.deepEqual(await pager(), ["1 / 7", false, true]);
  assert.deepEqual(sent(game, "BET_HISTORY"), ['{"page":1}', '{"page":6}', '{"page":1}']);
});

test("round ids and names from the server show as they are written", async (t) => {
  const { game, server } = await seated(t);
  server.session.shared.fillHistory(server.session, 3);
  server.fault("BET_HISTORY", {
    times: 1,
    edit: ({ payload }) => {
      payload.history[0].round_id = "<color=red>R1</color>";
      payload.history[0].bet_amount = 10;
      payload.history[0].win_amount = 10;
      payload.history[1].bet_amount = 20;
      payload.history[1].win_amount = 0;
    },
  });
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
  assert.equal(await game.text("Row0/Round"), "<color=red>R1</color>");
  assert.equal(await game.text("Row0/PL"), "+0");
  assert.equal(await game.text("Row1/PL"), "-20");
});

test("a die that the history cannot read shows no face, neither a made-up one nor the last page's", async (t) => {
  const { game, server } = await seated(t);
  server.session.shared.fillHistory(server.session, 20);
  const faces = (row) =>
    Promise.all(
      [1, 2, 3].map(async (die) => {
        const picture = await game.node(`${row}/Die${die}`);
        return picture.active ? picture.sprite : null;
      }),
    );
  server.fault("BET_HISTORY", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload.history[0], { dice_1: 6, dice_2: 5, dice_3: 4 }),
  });
  await game.tapThrough("MenuOpen", "HistoryGame/Button");
  await game.untilVisible("GameMenu/HistoryPanel/Row0", { within: 3 });
  assert.deepEqual(await faces("Row0"), ["small-die/6", "small-die/5", "small-die/4"]);
  server.fault("BET_HISTORY", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload.history[0], { dice_1: 0, dice_2: 7, dice_3: 2 }),
  });
  await game.tapThrough("HistoryPanel/Next");
  await game.step(0.5);
  assert.equal(await game.text("PageInfo"), "2 / 2");
  assert.deepEqual(await faces("Row0"), [null, null, "small-die/2"]);
  await game.tapThrough("HistoryPanel/Previous");
  await game.step(0.5);
  assert.equal((await faces("Row0")).filter(Boolean).length, 3, "a readable die shows again");
});

/** The paths of the pictures and labels drawn after `path`, and so over it, that overlap the window box `box`. */
async function drawnAfter(game, path, box) {
  const overlaps = (a) =>
    a.x < box.x + box.width && box.x < a.x + a.width && a.y < box.y + box.height && box.y < a.y + a.height;
  const found = [];
  let passed = false;
  const walk = (nodes) => {
    for (const node of nodes) {
      if (node.path === path) {
        passed = true;
        continue;
      }
      if (!node.visible || node.alpha <= 0) continue;
      const drawn = node.sprite !== undefined || node.text;
      if (passed && drawn && overlaps(node.box)) found.push(node.path);
      walk(node.children ?? []);
    }
  };
  walk(await game.tree());
  return found;
}

test("the result panel stands in front of the closed bets' banner, in every shape of window", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r5");
  await game.step(1);
  await push("game:bonus", { roundId: "r5", bonus: {} });
  await game.step(1);
  await push("game:dice_result", { roundId: "r5", dice1: 1, dice2: 3, dice3: 6, sum: 10, matchSide: "small" });
  await game.step(3);
  assert.ok(await game.visible("Locked"), "the bets stay closed over the result");
  for (const size of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(...size);
    await game.frames(2);
    const plate = await game.node("ResultPanel/ResultPanel");
    assert.deepEqual(await drawnAfter(game, plate.path, plate.box), [], `${size}: the result is covered`);
  }
});

test("a result that a new round overtakes shows nothing on the new board", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r3");
  await game.step(1);
  await push("game:bonus", { roundId: "r3", bonus: { sum_9: [2] } });
  await game.step(1);
  await push("game:dice_result", { roundId: "r3", dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(1);
  await startRound("r4");
  await game.step(2);
  assert.ok(!(await game.visible("ResultPanel/Sum")), "no result panel on the new round");
  assert.ok(!(await game.visible(badge("sum_9"))), "no badge of the old round");
});

test("the sound switches show on both screens, silence the effects and are kept", async (t) => {
  const { game, startRound } = await seated(t);
  await game.tapThrough("MenuOpen");
  await game.untilTappable("Sound/Button", { within: 3 });
  await game.step(1);
  await game.tap("Sound/Button");
  await game.step(0.5);

  assert.equal((await game.node("Sound/Button")).on, true);
  assert.equal((await game.node("HomeButtons/Sound")).on, true, "the home screen's switch follows");
  const heard = game.sounds.length;
  await startRound("quiet");
  await game.step(3);
  assert.deepEqual(
    soundsSince(game, heard).filter((clip) => clip !== "music"),
    [],
  );

  await game.tap("Sound/Button");
  await game.frames(2);
  assert.ok(soundsSince(game, heard).includes("click"), "switching effects on says so");

  // The music is switched off for good: the next visit of the game finds it off.
  await game.tap("Music/Button");
  await game.step(0.5);
  await game.leave();
  await game.enter({ ready: false });
  await game.untilVisible("HomeButtons/Music", { within: 10 });
  assert.equal((await game.node("HomeButtons/Music")).on, true);
  assert.equal((await game.node("HomeButtons/Sound")).on, false);
});

test("a switch clicks only as its sound comes back, and a press ends the mute of a lost focus", async (t) => {
  const { game } = await seated(t);
  await game.tapThrough("MenuOpen");
  await game.untilTappable("Sound/Button", { within: 3 });
  await game.step(1);
  const clicks = async (name) => {
    const heard = game.sounds.length;
    await game.tap(name);
    await game.frames(2);
    return soundsSince(game, heard).filter((clip) => clip === "click").length;
  };
  assert.deepEqual(
    [
      await clicks("Music/Button"),
      await clicks("Music/Button"),
      await clicks("Sound/Button"),
      await clicks("Sound/Button"),
    ],
    [0, 1, 0, 1],
  );
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  await game.focus(false);
  await game.step(0.5);
  assert.equal(await music(), 0, "muted without focus");
  await clicks("Music/Button");
  await clicks("Music/Button");
  await game.step(0.5);
  assert.ok((await music()) > 0, "the press gives the music back");
});

test("bonus badges write each multiplier in digit pictures, the sign before it on badges of several rows", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r5");
  await game.step(1);
  await push("game:bonus", { roundId: "r5", bonus: { single_6: [100], sum_4: [2.5], big: [2, 4, 6, 8, 10], odd: [] } });
  await game.step(1);
  const row = async (option, index) => {
    const places = [];
    for (const name of ["Sign", "Number1", "Number2", "Number3", "Number4"]) {
      const [shown] = await game.nodes(`${badge(option)}/NumberHolder/Row${index}/${name}`);
      if (shown) places.push([shown.box.x, shown.sprite.replace("bonus/brown/", "")]);
    }
    return places.sort((first, second) => first[0] - second[0]).map(([, sprite]) => sprite);
  };
  for (const [option, rows] of [
    ["single_6", [["digit/1", "digit/0", "digit/0", "x"]]],
    // A multiplier with a fraction is written with it, as the server pays it.
    ["sum_4", [["digit/2", "dot", "digit/5", "x"]]],
    [
      "big",
      [
        ["x", "digit/2"],
        ["x", "digit/4"],
        ["x", "digit/6"],
      ],
    ],
  ]) {
    assert.equal(await rowsOf(game, option), rows.length, option);
    for (const [index, wanted] of rows.entries()) assert.deepEqual(await row(option, index + 1), wanted, option);
  }
  assert.ok(!(await game.visible(badge("odd"))), "an empty list shows no badge");
});

test("a won bonus badge's glow pulses through its frames while the badge shows", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r7");
  await game.step(1);
  await push("game:bonus", { roundId: "r7", bonus: { sum_9: [2] } });
  await game.step(1);
  await push("game:dice_result", { roundId: "r7", dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.until(async () => (await plateOf(game, "sum_9")) === "bonus/green/plate", { within: 4 });
  const frames = [];
  for (let sample = 0; sample < 20; sample++) {
    frames.push((await game.node(`${badge("sum_9")}/Glow`)).frame);
    await game.frames(3);
  }
  assert.ok(new Set(frames).size >= 3, `the glow showed the frames ${frames}`);
  assert.ok(
    frames.every((frame) => frame >= 0),
    `the glow rested in its run: ${frames}`,
  );
});

test("other players' chips that win get win chips, and sweep to their owners at the cash-out", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r6");
  await push("game:leaderboard_update", {
    playerCount: 4,
    leaderboards: { richest: [{ username: "Marianne", balance: 125000, rank: 1 }], winners: [] },
  });
  await game.step(1);
  await push("game:bet_placed", { username: "Marianne", betType: "main_bets", betOption: "small", amount: 100 });
  await push("game:bet_placed", { username: "stranger", betType: "main_bets", betOption: "big", amount: 30 });
  await push("game:bet_placed", { username: "Oswin", betType: "op_bets", betOption: "sum_9", amount: 10 });
  await game.step(1.5);
  await push("game:bonus", { roundId: "r6", bonus: {} });
  await game.step(1);
  await push("game:dice_result", { roundId: "r6", dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.step(3);
  assert.deepEqual(await game.nodes("Area_big/Opponents/OpponentChip"), [], "the losing chip shrank away");
  // Each winner's chips share twice the stake, whatever the area pays: a total of 9 pays 1 to 6, yet 10 on it
  // shows as 20 in two or three chips.
  const labels = (await game.nodes("OpponentChips/OpponentChip/Amount")).map(({ text }) => text).sort();
  const returns = [];
  for (const small of [
    ["100", "100"],
    ["66.67", "66.67", "66.67"],
  ]) {
    for (const sum of [
      ["10", "10"],
      ["6.67", "6.67", "6.67"],
    ])
      returns.push([...small, ...sum].sort().join());
  }
  assert.ok(returns.includes(labels.join()), `two or three win chips for each winner, not ${labels}`);

  await push("game:cashout", { roundId: "r6", payouts: [{ username: "Marianne", win: 200, balance: 125100 }] });
  await game.until(async () => (await game.nodes("OpponentChip")).length === 0, { within: 5 });
});

test("other players' losing chips are gone 0.25 s after the lights, as their win chips pop, which land at 0.77 s", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r7");
  await game.step(1);
  await push("game:bet_placed", { username: "Marianne", betType: "main_bets", betOption: "small", amount: 100 });
  await push("game:bet_placed", { username: "Oswin", betType: "main_bets", betOption: "big", amount: 30 });
  await game.step(1.5);
  await push("game:bonus", { roundId: "r7", bonus: {} });
  await game.step(1);
  await push("game:dice_result", { roundId: "r7", dice1: 2, dice2: 2, dice3: 5, sum: 9, matchSide: "small" });
  await game.untilVisible("Area_small/WinLight", { within: 10, every: 0 });
  const losing = async () =>
    (await game.nodes("Area_big/Opponents/OpponentChip")).filter(({ visible, scale }) => visible && scale.x > 0);
  const flying = async () => (await game.nodes("OpponentChips/OpponentChip")).filter(({ visible }) => visible);
  const seen = [];
  for (let elapsed = 0; elapsed < 1.1; elapsed += 1 / 60) {
    const chips = await flying();
    seen.push({
      elapsed,
      losing: (await losing()).length,
      flying: chips.length,
      at: chips.map(({ box }) => `${Math.round(box.x)},${Math.round(box.y)}`).join(" "),
    });
    await game.frames(1);
  }
  const first = (test) => seen.find(test)?.elapsed ?? Infinity;
  near(
    first(({ losing }) => losing === 0),
    0.25,
    0.05,
  );
  near(
    first(({ flying }) => flying > 0),
    0.25,
    0.05,
  );
  const landed = seen.findLastIndex(({ at }, index) => index > 0 && at !== seen[index - 1].at);
  near(seen[landed].elapsed, 0.77, 0.05);
});

test("a result that comes while the last one slides in leaves both whole on the strip", async (t) => {
  const { game, push } = await seated(t);
  await push("game:dice_result", { roundId: "a", dice1: 1, dice2: 2, dice3: 4, sum: 7, matchSide: "small" });
  await game.step(0.4);
  await push("game:dice_result", { roundId: "b", dice1: 6, dice2: 5, dice3: 4, sum: 15, matchSide: "big" });
  await game.step(1.5);
  assert.deepEqual((await strip(game)).slice(-2), ["7", "15"]);
  const [seven] = (await game.nodes("Strip/Sum")).filter(({ text }) => text === "7").slice(-1);
  assert.equal(seven.scale.x, 1);
  // The sum takes 0.55 of its slot, 0.16 of a slot left of the slot's middle.
  const slot = seven.box.width / 0.55;
  const middle = seven.box.x + seven.box.width / 2 + 0.16 * slot;
  const badges = (await game.nodes("Strip/Small")).filter(
    ({ box }) => Math.abs(box.x + box.width / 2 - middle) < slot / 2,
  );
  assert.deepEqual(
    badges.map(({ scale }) => scale.x),
    [1],
    "its badge is whole",
  );
});

test("a player on both boards shows one avatar, and the players who stay keep theirs while the others change", async (t) => {
  const { game, push } = await seated(t);
  // Each shown block's masked name and avatar, side by side.
  const avatars = async () => {
    const shown = [];
    for (const side of ["Richest", "Winner"])
      for (const slot of [0, 1, 2])
        shown.push([await game.text(`${side}${slot}/Name`), (await game.node(`${side}${slot}/Avatar`)).sprite]);
    return shown;
  };
  const of = (shown, name) => new Set(shown.filter(([masked]) => masked === name).map(([, sprite]) => sprite));
  const board = (richest, winners) => ({
    playerCount: 9,
    leaderboards: {
      richest: richest.map((username, index) => ({ username, balance: 9000 - index, rank: index + 1 })),
      winners: winners.map((username, index) => ({ username, totalWins: 900 - index, rank: index + 1 })),
    },
  });
  await push(
    "game:leaderboard_update",
    board(["Gwendolyn", "Mortimer", "Isadora"], ["Gwendolyn", "Kassandra", "Nerys"]),
  );
  await game.step(1.5);
  const before = await avatars();
  assert.equal(of(before, "G***lyn").size, 1, "one avatar for the player on both boards");
  assert.ok(
    before.every(([, sprite]) => sprite),
    `every block shows an avatar: ${before}`,
  );
  await push("game:leaderboard_update", board(["Gwendolyn", "Octavia", "Isadora"], ["Percival", "Kassandra", "Nerys"]));
  await game.step(1.5);
  const after = await avatars();
  for (const name of ["G***lyn", "I***ora", "K***dra", "N***rys"])
    assert.deepEqual(of(after, name), of(before, name), name);
});

test("details: the player's own block on either board shows the avatar drawn for the player's header", async (t) => {
  const { game, push } = await seated(t);
  const me = await game.text("PlayerHeader/Name");
  const own = (await game.node("PlayerHeader/Avatar")).sprite;
  assert.ok(me && own, `${me} ${own}`);
  const entries = (names, key) => names.map((username, index) => ({ username, [key]: 9000 - index, rank: index + 1 }));
  for (const others of [
    ["Mortimer", "Isadora"],
    ["Octavia", "Percival"],
  ]) {
    await push("game:leaderboard_update", {
      playerCount: 9,
      leaderboards: {
        richest: entries([others[0], me, others[1]], "balance"),
        winners: entries([me, ...others], "totalWins"),
      },
    });
    await game.step(1.5);
    assert.deepEqual(
      [(await game.node("Richest1/Avatar")).sprite, (await game.node("Winner0/Avatar")).sprite],
      [own, own],
      others.join(),
    );
  }
});

test("a result while the box idles zooms it in from the start, then opens, holds and shuts it at normal speed", async (t) => {
  const { game, push, startRound } = await seated(t);
  await startRound("r1");
  await game.step(3);
  await push("game:dice_result", { roundId: "r1", dice1: 1, dice2: 3, dice3: 6, sum: 10, matchSide: "small" });
  // The zoom-in's 0.8 s, then the opening's 2.3 s, the hold's 2 s and the closing's 1.5 s.
  near(await game.timeUntil(() => game.visible("DiceBox/Lid"), { within: 3 }), 0.8 - 2 / 60, 0.05);
  near(await game.timeUntil(async () => !(await game.visible("DiceBox/Lid")), { within: 8 }), 2.3 + 2 + 1.5, 0.1);
});
