import { describe } from "node:test";
import {
  checkMalformedSizes,
  heardWhile,
  openMenu,
  rulesPanelMotion,
  winReadoutOverALoss,
  winReadoutTurned,
  checkNoPortraitLayout,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  checkNoGuide,
  checkNoSpeedButton,
  heardAtEveryPress,
  roundsUnheardWithoutAPress,
  winReadoutCountsUp,
  winReadoutCountsWithTheCard,
} from "../../../kit/slot_client/scenarios.mjs";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { LANDSCAPE, PORTRAIT, assert, launch, prepare, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { spinnerTurned } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
/** Until the reels have landed: the last reel has sounded its stop, and its strip has come to rest there. */
const untilLanded = async (game) => {
  const earlier = game.sounds.length;
  await game.until(() => game.sounds.slice(earlier).filter(({ clip }) => clip === "stop").length >= 3, { every: 0 });
  let before;
  await game.until(
    async () => {
      const y = await stripY(game, 2);
      return before === (before = y);
    },
    { every: 0 },
  );
};
const open = (t) => launch(t, "SL_QOVI", { before: (server) => (server.balance = 100) });
const stripY = async (game, reel) => (await game.node(`Reels/Window/Reel${reel}/Strip`)).position.y;
const imageY = async (game, reel, row) => (await game.node(`Reels/Window/Reel${reel}/Strip/Row${row}`)).position.y;

test("a spin costs the bet times the multiplier at once; the reels stop 0.12 s apart after 2 s; the balance counts", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("BetControls/Bet/Value"), "2.00");
  game.server.force("one line");
  await game.tap("Spin");
  assert.equal(await game.shownBalance(), 98);
  await game.frames(2);
  assert.equal(
    JSON.stringify(game.server.requests.at(-1)),
    '{"type":"SPIN","payload":{"betIndex":0,"isFreeSpin":false}}',
  );
  const stops = [];
  const started = game.sounds.at(-1).time;
  const earlier = game.sounds.length;
  await untilLanded(game);
  for (const { clip, time } of game.sounds.slice(earlier)) if (clip === "stop") stops.push(time - started);
  assert.equal(stops.length, 3);
  assert.ok(stops[0] >= 2, `the first reel stopped after ${stops[0]} s`);
  // Each stop waits for the end of the step that its reel is making.
  near(stops[1] - stops[0], 0.12, 0.07);
  near(stops[2] - stops[1], 0.12, 0.07);
  near(await game.timeUntil(async () => (await game.shownBalance()) === game.server.balance), 1, 0.15);
});

test("details: a balance pushed while the landing's count runs ends the count and stands", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.3);
  const counting = await game.shownBalance();
  assert.ok(counting !== game.server.balance, `the count stands at ${counting} of ${game.server.balance}`);
  game.server.syncBalance(555.5);
  await game.step(0.1);
  assert.equal(await game.text("Balance/Value"), "555.50");
  await game.step(1.5);
  assert.equal(await game.text("Balance/Value"), "555.50");
});

test("a balance pushed during a spin shows at once; the reels land counting from the stake's start to the answer's", async (t) => {
  const game = await open(t);
  await answerOverPushes(game, { outcome: "one line" });
});

test("a reel with a blank middle rests a row lower and shows its bottom symbol in the middle image", async (t) => {
  const game = await open(t);
  game.server.force("blank middle");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.5);
  const rest = await stripY(game, 1);
  const row = (await imageY(game, 0, 0)) - (await imageY(game, 0, 1));
  near(await stripY(game, 0), rest - 200, 1);
  // Spacing 60 against the plain -100: a gap of one row between the images.
  near(row, 400, 1);
  assert.equal((await game.node("Reels/Window/Reel0/Strip/Row1")).sprite, "symbol/6");
  assert.equal((await game.node("Reels/Window/Reel0/Strip/Row0")).sprite, "symbol/4");

  // The next spin takes the plain layout again soon after its first step.
  await game.tap("Spin");
  await game.step(0.8);
  near(await stripY(game, 0), rest, 201);
  near((await imageY(game, 0, 0)) - (await imageY(game, 0, 1)), 200, 1);
});

test("each pay line is marked at both ends by its number, no marker hidden under another, in both windows", async (t) => {
  const game = await open(t);
  const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  for (const [width, height] of [LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(1.5);
    const markers = [];
    for (const id of [0, 1, 2, 3, 4]) {
      const ends = await game.nodes(`Paylines/Marker${id}`);
      assert.equal(ends.filter(({ visible }) => visible).length, 2, `line ${id + 1}`);
      for (const { box } of ends) markers.push({ id, box });
      // Both ends read the line's number.
      assert.equal(await game.text(`Paylines/Marker${id}/Number`), `${id + 1} ${id + 1}`);
    }
    const covered = markers.flatMap((a, i) =>
      markers.slice(i + 1).flatMap((b) => (overlap(a.box, b.box) ? [`${a.id + 1} and ${b.id + 1}`] : [])),
    );
    assert.deepEqual(covered, [], `${width}x${height}`);
  }
});

test("more lines take turns for three animation lengths each and loop; one line stays lit", async (t) => {
  const game = await open(t);
  const lit = async () => {
    const markers = await Promise.all([0, 1, 2, 3, 4].map((id) => game.nodes(`Paylines/Marker${id}`)));
    return markers.flat().map(({ sprite }) => sprite === "line-marker-lit");
  };
  game.server.force("three lines");
  await game.tap("Spin");
  await untilLanded(game);
  const times = [];
  let last;
  const start = game.time;
  while (game.time - start < 23) {
    const now = JSON.stringify(await lit());
    if (now !== last) times.push(game.time - start);
    last = now;
    await game.step(0.1);
  }
  // 1.2 s of animation at half speed, three times.
  const turns = times.slice(1).map((at, index) => at - times[index]);
  assert.equal(turns.length, 3, `the lines changed at ${times}`);
  for (const turn of turns) near(turn, 7.2, 0.25);

  game.server.force("one line");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(12);
  assert.equal((await lit()).filter(Boolean).length, 2);
  assert.equal(await game.tappable("Spin"), true);
});

test("a big win reaches the win field only through its popup's count, frame by frame, and stays there", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  await winReadoutCountsWithTheCard(game, {
    card: "WinPopup",
    readout: async () => Number(await game.text("WinReadout/Won/Win")),
    amount: async () => Number(await game.text("WinPopup/Amount")),
    win: 10,
  });
});

test("a win of five stakes opens the popup 1.5 s after landing and counts five a second; 25 stakes is mega", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible("WinPopup")), 1.5, 0.1);
  assert.equal(await game.visible("WinPopup/text=10.00"), false);
  // The amount stands at nothing through the second of the opening, then counts 10 at five a second, slowing.
  await game.step(0.95);
  assert.equal(await game.text("WinPopup/Amount"), "0.00");
  await game.step(1.05);
  near(Number(await game.text("WinPopup/Amount")), 7.5, 0.15);
  near(await game.timeUntil(() => game.visible("WinPopup/text=10.00"), { every: 0.05 }), 1, 0.1);
  await game.rest();
  await game.checkBalance();

  // The meter of the next win counts as its own.
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest();
  assert.notEqual(await game.text("WinReadout/Won/Win"), "0.00");

  game.server.force("mega win");
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 6 });
  assert.equal(await game.visible("WinPopup/MegaWinAnimation"), true);
});

test("a big win without lines to show opens its popup as the reels land", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", {
    edit: ({ payload }) => Object.assign(payload, { winAmount: 20, lineWins: [] }),
    times: 1,
  });
  await game.tap("Spin");
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible("WinPopup"), { every: 0 }), 0, 0.1);
  assert.equal(await game.visible("WinPopup/BigWinAnimation"), true);
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.text("WinReadout/Won/Win"), "20.00");
});

test("a wild that the server gives a multiplier keeps its own picture", async (t) => {
  const game = await open(t);
  game.server.force("wild details");
  await game.tap("Spin");
  await untilLanded(game);
  assert.equal((await game.node("Reels/Window/Reel1/Strip/Row1")).sprite, "symbol/2");
  await game.rest();
  await game.checkBalance();
});

test("a balance that does not cover the stake says so, and the notice closes by itself", async (t) => {
  const game = await launch(t, "SL_QOVI", { before: (server) => (server.balance = 1) });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.", { within: 1 });
  near(await game.timeUntil(async () => !(await game.visible("ErrorPopup")), { every: 0.05 }), 3.5 + 0.3, 0.15);
  assert.equal(game.server.requests.length, 0);
});

test("the autoplay button is shut through a spin of the player's, and open again as a small win's lines begin", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual([await game.tappable("AutoPlay"), await game.tappable("BetPlus")], [false, false]);
  await untilLanded(game);
  await game.frames(2);
  assert.deepEqual([await game.tappable("AutoPlay"), await game.tappable("BetPlus")], [true, true]);
  await game.rest();
});

test("an answer in its other words: the reels for a missing matrix, the winning lines for missing line wins, the total for no win amount", async (t) => {
  const game = await open(t);
  let sent;
  game.server.force("one line");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      sent = structuredClone(answer);
      answer.payload.reels = answer.matrix;
      delete answer.matrix;
      answer.payload.winningLines = answer.payload.lineWins.map((line) => ({
        ...line,
        winAmount: 0,
        payout: line.winAmount,
      }));
      delete answer.payload.lineWins;
      answer.payload.winAmount = 0;
    },
  });
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.5);
  assert.equal(await game.text("WinReadout/Won/Win"), sent.payload.totalWin.toFixed(2));
  const [{ lineIndex }] = sent.payload.lineWins;
  const markers = await game.nodes(`Paylines/Marker${lineIndex}`);
  assert.ok(markers.length > 0 && markers.every(({ sprite }) => sprite === "line-marker-lit"), "its line is lit");
  await game.rest();
  await game.checkBalance();
});

test("details: a symbol id past the pictures lands as symbol 0, warned of with the count of pictures", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => (answer.matrix = answer.matrix.map((row) => row.map(() => "42"))),
  });
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.5);
  const warned = game.log.filter(({ text }) => text.startsWith("[SlotView] Invalid symbolId 42"));
  assert.ok(warned.length > 0, "warned");
  assert.ok(
    warned.every(
      ({ level, text }) =>
        level === "warning" &&
        /^\[SlotView\] Invalid symbolId 42, using default sprite 0\. Total sprites: \d+$/.test(text),
    ),
  );
  for (const reel of [0, 1, 2])
    assert.equal((await game.node(`Reels/Window/Reel${reel}/Strip/Row1`)).sprite, "symbol/0", `reel ${reel}`);
});

test("a matrix of the wrong height lands on nothing but zeros, a row too long is read to its third cell, and a text in it is a 0", async (t) => {
  const game = await open(t);
  const cases = [
    [(matrix) => matrix.slice(0, 2), "Invalid server reels: expected 3 rows, got 2"],
    [(matrix) => matrix.map((row) => [...row, "x"]), undefined],
    [(matrix) => [["x", ...matrix[0].slice(1)], ...matrix.slice(1)], "Failed to parse symbol: x"],
  ];
  for (const [change, error] of cases) {
    const logged = game.log.length;
    game.server.force("loss");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix = change(answer.matrix)) });
    await game.tap("Spin");
    await untilLanded(game);
    await game.rest();
    const errors = game.log.slice(logged).filter(({ level }) => level === "error");
    assert.deepEqual(
      errors.map(({ text }) => text),
      error ? [error] : [],
    );
    assert.equal(await game.tappable("Spin"), true);
    await game.checkBalance();
  }
});

test("the autoplay button runs rounds without end, its icon turning; switched off mid-spin, stop waits for the spin", async (t) => {
  const game = await open(t);
  await game.hold("Spin", 3.5);
  assert.equal(await game.visible("AutoPlayPanel"), false, "holding the spin button opens no panel");
  await game.rest();
  assert.equal(await game.text("Lines/Count"), "5 LINES");
  game.server.force("loss");
  await game.tap("AutoPlay");
  await game.until(() => game.server.requests.length >= 2, { within: 30 });
  const turned = (await game.node("AutoPlay/Icon")).rotation;
  await game.step(0.5);
  const turn = ((((await game.node("AutoPlay/Icon")).rotation - turned) % 360) + 360) % 360;
  near(turn, 270, 2, "a quarter turn clockwise in half a second");

  await game.until(() => game.visible("Stop"), { every: 0, within: 5 });
  assert.equal(await game.tappable("Stop"), true, "a press on stop ends the run");
  await game.tap("AutoPlay");
  assert.equal(await game.visible("Stop"), true);
  assert.equal(await game.tappable("Stop"), false, "the spin under way keeps stop disabled");
  const stoppedAt = (await game.node("AutoPlay/Icon")).rotation;
  assert.notEqual(stoppedAt, 0, "the icon had turned");
  const sent = game.server.requests.length;
  await game.rest();
  assert.equal(game.server.requests.length, sent, "the round under way ends the run");
  assert.equal(await game.tappable("Spin"), true);
  near((await game.node("AutoPlay/Icon")).rotation, stoppedAt, 0.01, "the icon stops where it stands");

  await game.tap("AutoPlay");
  await game.until(() => game.visible("Stop"), { every: 0, within: 5 });
  await game.step(0.1);
  await game.tap("Stop");
  await game.rest();
  assert.equal(await game.tappable("Spin"), true, "stop ended the run");
});

test("the menu offers no guide, and the sound switches follow the paytable", async (t) =>
  checkNoGuide(await open(t), ["Rules", "SoundSwitch", "gameQuitButton"]));

test("the bar has no speed button, in either window and in autoplay", async (t) =>
  checkNoSpeedButton(await open(t), (game) => game.tap("AutoPlay")));

test("the rules write each payout grouped and a payout of nothing as nothing; the best pays show at the bet", async (t) => {
  const game = await launch(t, "SL_QOVI", {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ uiData }) => {
          const { symbols } = uiData.paylines;
          Object.assign(symbols[3], { payout: 1234.5 });
          Object.assign(symbols[4], { payout: 0 });
        },
      }),
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await Promise.all([0, 3, 4].map((id) => game.text(`RuleSymbol${id}`))), ["400", "1,234.5", ""]);
  const lastPage = async () => {
    await game.tap("RulesPanel/PrevPage");
    await game.step(0.5);
  };
  await lastPage();
  // At the first bet, 0.05.
  assert.equal(await game.text("MainSymbol0"), "20");
  assert.equal(await game.text("MainAnyWild"), "ANY WILDS  5");
  await game.tap("RulesPanel/Back");
  // It shrinks away before the controls are free.
  await game.step(0.4);
  await game.tap("BetPlus");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.equal(await game.text("RuleSymbol0"), "400", "the payout is the same at every bet");
  await lastPage();
  assert.equal(await game.text("MainSymbol0"), "40");
});

test("the mixed combinations name each group before its payout, grouped; an init without them leaves the cards empty", async (t) => {
  const mixed = async (edit) => {
    const game = await launch(t, "SL_QOVI", {
      before: (server) => server.fault("game:init", { edit: ({ features }) => edit(features) }),
    });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.tap("RulesPanel/NextPage");
    await game.step(0.5);
    return Promise.all(["AnyBars", "AnySevens", "AnyWilds"].map((card) => game.text(`RulesPanel/${card}`)));
  };
  assert.deepEqual(
    await mixed((features) => (features.anyPayouts = { anyBars: 1234.5, anySevens: 7, anyWilds: 0.125 })),
    ["ANY BARS  1,234.5", "ANY SEVENS  7", "ANY WILDS  0.125"],
  );
  assert.deepEqual(await mixed((features) => delete features.anyPayouts), ["", "", ""]);
});

test("each card of the rules holds its symbols within its plate, clear of the next card, in both windows", async (t) => {
  const game = await open(t);
  const pages = [
    [0, 1, 2, 3, 4, 5, 6, 7].map((id) => `RuleSymbol${id}`),
    ["AnyBars", "AnySevens", "AnyWilds"],
    ["MainSymbol0", "MainSymbol1", "MainSymbol2", "MainAnyWild"],
  ];
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  for (const [width, height] of [LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(1.5);
    // The pages turn round to the first again.
    for (const cards of pages) {
      for (const card of cards) {
        const [{ box, children }] = await game.tree(`RulesPanel/${card}`);
        const symbols = children.find(({ name }) => name === "Symbols").children;
        assert.ok(symbols.length > 0, card);
        for (const { box: symbol } of symbols)
          assert.ok(
            symbol.x >= box.x && symbol.x + symbol.width <= box.x + box.width,
            `${width}x${height}: a symbol of ${card} runs over its card: ${JSON.stringify({ box, symbol })}`,
          );
      }
      await game.tap("RulesPanel/NextPage");
      await game.step(0.5);
    }
  }
});

test("every card of the rules can be read whole, at the page's top or scrolled to its end, in every window", async (t) => {
  const game = await open(t);
  const pages = [
    [0, 1, 2, 3, 4, 5, 6, 7].map((id) => `RuleSymbol${id}`),
    ["AnyBars", "AnySevens", "AnyWilds"],
    ["MainSymbol0", "MainSymbol1", "MainSymbol2", "MainAnyWild"],
  ];
  const within = (box, frame) => box.y >= frame.y - 0.5 && box.y + box.height <= frame.y + frame.height + 0.5;
  const cut = [];
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1.5);
    for (const cards of pages) {
      const seen = new Set();
      for (const notches of [0, -30]) {
        await game.wheel(`RulesPanel/${cards[0]}`, notches);
        await game.step(1.5);
        const frame = (await game.tree("RulesPanel/Pages/Scroll")).find(({ visible }) => visible).box;
        for (const card of cards) if (within((await game.tree(`RulesPanel/${card}`))[0].box, frame)) seen.add(card);
      }
      cut.push(...cards.filter((card) => !seen.has(card)).map((card) => `${width}x${height}: ${card}`));
      await game.wheel(`RulesPanel/${cards[0]}`, 30);
      await game.tap("RulesPanel/NextPage");
      await game.step(0.5);
    }
  }
  assert.deepEqual(cut, []);
});

test("the page of pays at the bet stands whole in every window, no card cut at the scroll's edge", async (t) => {
  const game = await open(t);
  const cards = ["MainSymbol0", "MainSymbol1", "MainSymbol2", "MainAnyWild"];
  const cut = [];
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.tap("RulesPanel/PrevPage");
  await game.step(0.5);
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1.5);
    await game.screenshot(t.shot(`bets-page-${width}x${height}.png`));
    const frame = (await game.tree("RulesPanel/Pages/Scroll")).find(({ visible }) => visible).box;
    for (const card of cards) {
      const { box } = (await game.tree(`RulesPanel/${card}`))[0];
      if (box.y < frame.y - 0.5 || box.y + box.height > frame.y + frame.height + 0.5)
        cut.push(`${width}x${height}: ${card} ${JSON.stringify(box)} in ${JSON.stringify(frame)}`);
    }
  }
  assert.deepEqual(cut, []);
});

test("the win meter shows its 0 at the start and after a loss, with no wish of good luck", async (t) => {
  const game = await open(t);
  const meter = [true, "0.00", false];
  assert.deepEqual(await winReadoutOverALoss(game), [meter, meter]);
});

test("turned upright, the win stands bare under its caption, as in the wide window", async (t) => {
  const game = await open(t);
  const meter = [true, "7.50", false];
  assert.deepEqual(await winReadoutTurned(game, "one line"), [meter, meter]);
});

test("a big win's balance waits for the popup, counts along with its win, and a skip takes it to the end", async (t) => {
  const game = await open(t);
  // 130 in wins at a stake of 2: counted for 26 s.
  game.server.force("mega win");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(1.2);
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.shownBalance(), 98, "the landing gives nothing away");
  await game.untilVisible("WinPopup", { within: 1 });
  await game.step(3);
  // Out of cubic over the 26 s of the count, which begins after the second of the opening.
  near(await game.shownBalance(), 98 + 130 * (1 - (1 - 2 / 26) ** 3), 3);
  await game.tap("WinPopup/Skip");
  await game.frames(2);
  assert.equal(await game.text("WinPopup/Amount"), "130.00");
  await game.checkBalance();
  await game.rest();
  await game.checkBalance();
});

test("the win meter counts up to a small win in a quarter of a second, slowing as it comes", async (t) =>
  // Out of cubic: seven eighths of the way at half the time, a frame after the count began.
  winReadoutCountsUp(await open(t), {
    win: 3.2,
    setWin: ({ payload }, win) => (payload.winAmount = win),
    atEighth: 2.9,
    shown: "3.20",
  }));

test("the menu's sound switch turns music and effects off and on, clicking as it was, and is kept for the next start", async (t) => {
  const dataDir = t.temporaryFolder();
  const start = () => launch(t, "SL_QOVI", { dataDir, before: (server) => (server.balance = 100) });
  const stored = () => JSON.parse(readFileSync(path.join(dataDir, "preferences.json"), "utf8"));
  const shown = async (game) => [await game.visible("soundOnButton"), await game.visible("soundOffButton")];
  const press = (game, button) => heardWhile(game, () => game.tap(button));
  const spinSounds = async (game) => {
    await game.tap("SettingsClose");
    await game.step(0.5);
    game.server.force("one line");
    return (await heardWhile(game, () => game.tap("Spin").then(() => game.rest()))).length;
  };

  const game = await start();
  await openMenu(game);
  assert.deepEqual(await shown(game), [true, false]);
  assert.deepEqual(await press(game, "soundOnButton"), ["click"], "the click sounds with the switch as it was");
  assert.deepEqual(await shown(game), [false, true]);
  assert.deepEqual([stored().audio_music_enabled, stored().audio_sfx_enabled], [0, 0]);
  assert.equal(await spinSounds(game), 0);
  await game.close();

  const again = await start();
  await openMenu(again);
  assert.deepEqual(await shown(again), [false, true], "the switch starts as it was left");
  assert.deepEqual(await press(again, "soundOffButton"), [], "no click while the effects were off");
  assert.deepEqual(await shown(again), [true, false]);
  assert.deepEqual([stored().audio_music_enabled, stored().audio_sfx_enabled], [1, 1]);
  assert.ok((await spinSounds(again)) > 0);
  await again.close();

  // A kept switch is on only at 1.
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_sfx_enabled: 2 }));
  const odd = await start();
  await openMenu(odd);
  assert.deepEqual(await shown(odd), [false, true]);
});

test("in a run, stop pressed while no spin turns is not heard and leaves the run going; pressed under the next spin it ends it", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.force("loss");
  await game.tap("AutoPlay");
  await game.until(() => game.sounds.some(({ clip }) => clip === "win"), { every: 0, within: 8 });
  assert.equal(game.server.requests.length, 1);
  assert.equal(await game.tappable("Stop"), true);
  const heard = await heardWhile(game, () => game.tap("Stop"));
  assert.deepEqual(
    heard.filter((clip) => clip === "spin"),
    [],
    `the press was heard: ${heard.join(", ")}`,
  );
  await game.until(() => game.server.requests.length >= 2, { every: 0, within: 10 });
  await game.step(0.1);
  await game.tap("Stop");
  const sent = game.server.requests.length;
  await game.rest();
  assert.equal(game.server.requests.length, sent, "the press under the spin ended the run");
  assert.equal(await game.tappable("Spin"), true);
});

test("in a run the round after a big win follows its popup at once, the pause having passed under it", async (t) => {
  const game = await open(t);
  game.server.force("mega win");
  await game.tap("AutoPlay");
  await game.untilVisible("WinPopup", { within: 6 });
  const sent = game.server.requests.length;
  // Nothing goes out while the popup shows; the next round goes with the frame that hides it.
  await game.until(
    async () => {
      const shows = await game.visible("WinPopup");
      if (shows) assert.equal(game.server.requests.length, sent);
      return !shows;
    },
    { within: 60, every: 0 },
  );
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0, 0.05);
  await game.tap("AutoPlay");
  await game.rest();
});

test("details: a big win keeps the stop shown and disabled from its landing to its popup's end, the bets off; a run's switch stays on", async (t) => {
  // Whether each button takes a press, as it stands under the popup's shade too.
  const enabled = async (game, button) => (await game.node(button)).interactable;
  const controls = async (game) => ({
    spin: await game.visible("Spin"),
    stop: await game.visible("Stop"),
    stops: await enabled(game, "Stop"),
    bets: await enabled(game, "BetPlus"),
    autoPlay: await enabled(game, "AutoPlay"),
  });
  /** The controls at every frame from the reels' landing, the first line lit, until the popup has come and gone. */
  const throughTheBigWin = async (game) => {
    const earlier = game.sounds.length;
    await game.until(() => game.sounds.slice(earlier).some(({ clip }) => clip === "win"), { every: 0 });
    const seen = [];
    let opened = false;
    while (!opened || (await game.visible("WinPopup"))) {
      seen.push(JSON.stringify(await controls(game)));
      opened ||= await game.visible("WinPopup");
      await game.step(0.05);
    }
    return [...new Set(seen)];
  };
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
  await game.tap("Spin");
  const held = { spin: false, stop: true, stops: false, bets: false };
  assert.deepEqual(await throughTheBigWin(game), [JSON.stringify({ ...held, autoPlay: false })]);
  const after = [game.visible("Stop"), game.tappable("Spin"), game.tappable("BetPlus"), game.tappable("AutoPlay")];
  assert.deepEqual(await Promise.all(after), [false, true, true, true]);
  await game.rest();

  game.server.force("mega win");
  await game.tap("AutoPlay");
  assert.deepEqual(await throughTheBigWin(game), [JSON.stringify({ ...held, autoPlay: true })]);
  await game.tap("AutoPlay");
  await game.rest();
});

test("at a stake of nothing no win is big", async (t) => {
  const game = await launch(t, "SL_QOVI", {
    before: (server) => server.fault("game:init", { edit: ({ gameData }) => (gameData.bets = [0, 0.1]) }),
  });
  assert.equal(await game.text("BetControls/Bet/Value"), "0.00");
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 50), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.3);
  assert.equal(await game.text("WinReadout/Won/Win"), "50.00");
  await game.step(3);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
});

test("the rules open with the info page's sound, turn their pages with a click and close with the way back's", async (t) => {
  const game = await open(t);
  await openMenu(game);
  assert.deepEqual(await heardWhile(game, () => game.tap("SettingsPanel/Rules")), ["info-page"]);
  await game.step(0.3);
  assert.deepEqual(await heardWhile(game, () => game.tap("RulesPanel/NextPage")), ["click"]);
  await game.step(0.4);
  assert.deepEqual(await heardWhile(game, () => game.tap("RulesPanel/Back")), ["back-to-game"]);
});

test("the rules panel pops in over 0.3 s; its back button swells it, shrinks it away over 0.2 s, and hides it once", async (t) => {
  const game = await open(t);
  const s = 1.70158;
  const outBack = (p) => 1 + (s + 1) * (p - 1) ** 3 + s * (p - 1) ** 2;
  const inBack = (p) => (s + 1) * p ** 3 - s * p ** 2;
  const { opening, closing, hiddenAfter, secondPressClicks } = await rulesPanelMotion(
    game,
    ({ scale }) => scale.x,
    0.3,
    { opensWith: "info-page", closesWith: "back-to-game" },
  );
  assert.ok(opening.length > 15, `it is seen on its way in, ${opening.length} frames`);
  for (const [at, scale] of opening) near(scale, outBack(at / 0.3), 0.01);
  assert.ok(Math.max(...opening.map(([, scale]) => scale)) > 1.05, "it grows a little past its size");
  near((await game.node("RulesPanel")).scale.x, 1, 1e-3);
  assert.ok(closing.length > 12, `it is seen on its way out, ${closing.length} frames`);
  for (const [at, scale] of closing) {
    // Out of square up to 1.1 in 0.1 s, then into back from there to nothing in 0.2 s.
    const swell = 1 + 0.1 * (1 - (1 - Math.min(at / 0.1, 1)) ** 2);
    near(scale, at <= 0.1 ? swell : 1.1 * (1 - inBack((at - 0.1) / 0.2)), 0.01);
  }
  near(hiddenAfter, 0.3, 0.02);
  assert.equal(secondPressClicks, 0, "a second press while it goes does nothing");
  near((await game.node("RulesPanel")).scale.x, 1, 1e-3);
  assert.equal(await game.tappable("BetPlus"), true);
});

test("a popup sounds as it opens and closes silently, by itself too; its buttons click", async (t) => {
  const game = await launch(t, "SL_QOVI", { before: (server) => (server.balance = 1) });
  const heard = (act) =>
    heardWhile(game, async () => {
      await act();
      await game.step(0.5);
    });
  assert.deepEqual(await heard(() => game.tap("Spin")), ["spin", "open"], "the press, then the notice");
  assert.deepEqual(await heard(() => game.step(3.2)), [], "the notice of the balance closes by itself, unheard");
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.deepEqual(await heard(() => game.back()), ["open"]);
  assert.deepEqual(await heard(() => game.tap("QuitPopup/No")), ["click"]);
  assert.equal(await game.visible("QuitPopup"), false);
});

test("the bet buttons click as every other button does, on the highest bet and round past it too", async (t) => {
  const game = await open(t);
  const steps = [];
  for (const button of ["BetPlus", "BetPlus", "BetPlus", "BetPlus", "BetPlus", "BetMinus"]) {
    const heard = await heardWhile(game, () => game.tap(button));
    steps.push([await game.text("BetControls/Bet/Value"), heard]);
  }
  assert.deepEqual(steps, [
    ["4.00", ["click"]],
    ["10.00", ["click"]],
    ["20.00", ["click"]],
    ["40.00", ["click"]],
    ["2.00", ["click"]],
    ["40.00", ["click"]],
  ]);
});

test("the menu's way to the lobby clicks as it opens the quit popup, which sounds as it comes", async (t) => {
  const game = await open(t);
  await openMenu(game);
  assert.deepEqual(await heardWhile(game, () => game.tap("gameQuitButton")), ["click", "open"]);
  assert.equal(await game.visible("QuitPopup"), true);
});

test("the spin button is heard at every press, one that the balance does not pay for too", async (t) => {
  await heardAtEveryPress(await launch(t, "SL_QOVI", { before: (server) => (server.balance = 1) }));
});

test("autoplay's rounds start to the reels' spinning sound alone, without the press's", async (t) => {
  const game = await launch(t, "SL_QOVI");
  await roundsUnheardWithoutAPress(game, { start: () => game.tap("AutoPlay"), loop: "spin-loop" });
  await game.tap("AutoPlay");
  await game.rest();
});

test("the slot machine and the die stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QOVI"), { upright: "turned" });
});

test("a malformed size from the platform is warned of once its wait is over; an empty one drops the size still waiting, unlogged", async (t) =>
  checkMalformedSizes(await open(t), { empty: "dropped" }));

describe("the round's finer points", () => {
  test("amounts are written with two decimals and no grouping: the stake, a pushed balance and a win", async (t) => {
    const game = await launch(t, "SL_QOVI", {
      before: (server) => {
        server.balance = 100000;
        server.fault("game:init", { edit: ({ gameData }) => (gameData.bets = [50, 0.05]) });
      },
    });
    assert.equal(await game.text("BetControls/Bet/Value"), "2000.00");
    game.server.push("balance:sync", JSON.stringify({ balance: 12345.5 }));
    await game.step(0.3);
    assert.equal(await game.text("Purse/Balance/Value"), "12345.50");
    game.server.force("one line");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 1234.5), times: 1 });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("WinReadout/Won/Win"), "1234.50");
  });

  test("a sign-in elsewhere replaces the balance notice at once, stays past its 3.5 s and leaves by its button", async (t) => {
    const game = await launch(t, "SL_QOVI", { before: (server) => (server.balance = 1), road: "lobby" });
    await game.tap("Spin");
    await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.", { within: 1 });
    assert.equal(await game.text("ErrorPopup/Title"), "Information");
    assert.equal(await game.text("ErrorPopup/Ok"), "OKAY");
    await game.step(1);
    game.server.anotherDevice();
    await game.step(0.2);
    assert.equal(await game.text("ErrorPopup/Title"), "Warning");
    assert.equal(
      await game.visible(
        "ErrorPopup/text=Your account has been logged in from another device. This session will be closed.",
      ),
      true,
    );
    assert.equal(await game.text("ErrorPopup/Ok"), "Exit Game");
    await game.step(4);
    assert.equal(await game.visible("ErrorPopup"), true, "the notice's close does not take the warning");
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  });

  test("a spin taken while the lines still show starts from the won balance", async (t) => {
    const game = await open(t);
    // Two bars' lines, 6 in all: three stakes, no big win.
    game.server.force({
      grid: [
        [6, 6, 6],
        [0, 1, 3],
        [7, 7, 7],
      ],
    });
    await game.tap("Spin");
    await untilLanded(game);
    await game.step(2);
    assert.equal(await game.text("WinReadout/Won/Win"), "6.00");
    const won = game.server.balance;
    game.server.force("loss");
    await game.tap("Spin");
    assert.equal(await game.shownBalance(), won - 2);
    await game.rest();
    await game.checkBalance();
  });

  test("a missed pong over the quit popup leaves it standing; a pong closes the notice alone and the count starts over", async (t) => {
    const game = await open(t);
    await game.back();
    await game.untilTappable("QuitPopup/No");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10 });
    await game.untilVisible("ReconnectPopup/text=3 / 5", { within: 6 });
    assert.equal(await game.visible("QuitPopup"), true);
    lift();
    await game.untilHidden("ReconnectPopup", { within: 4 });
    assert.equal(await game.tappable("QuitPopup/No"), true);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("ReconnectPopup/text=1 / 5"), true);
  });

  test("a second init takes its balance and bets but does not enter the game again", async (t) => {
    const game = await open(t);
    const first = game.log.find(({ text }) => text.startsWith("[SocketIO] Init received: ")).text;
    const init = JSON.parse(first.slice(first.indexOf("{")));
    init.player.balance = 55.5;
    init.gameData.bets = [0.1, 0.2];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.3);
    assert.equal(await game.text("Purse/Balance/Value"), "55.50");
    assert.equal(await game.text("BetControls/Bet/Value"), "4.00");
    assert.equal(game.entered.length, 1);
  });

  test("in autoplay a loss and a win with no lines to show wait half a second after the reels rest; two lines play once each first, 2.4 s a line", async (t) => {
    const game = await open(t);
    /** From the moment the reels of the round under way come to rest to the next request. */
    const nextRound = async () => {
      const earlier = game.sounds.length;
      const sent = game.server.requests.length;
      await game.until(() => game.sounds.slice(earlier).filter(({ clip }) => clip === "stop").length >= 3, {
        every: 0,
        within: 8,
      });
      // The last reel finishes its step and settles after its stop sounds.
      let previous;
      await game.until(
        async () => {
          const y = await stripY(game, 2);
          const still = y === previous;
          previous = y;
          return still;
        },
        { every: 0 },
      );
      return game.timeUntil(() => game.server.requests.length > sent, { every: 0, within: 40 });
    };
    game.server.force("loss");
    // Two bars' lines, no big win.
    game.server.force({
      grid: [
        [6, 6, 6],
        [0, 1, 3],
        [7, 7, 7],
      ],
    });
    // A win whose answer has no lines to show.
    game.server.force("one line");
    game.server.force("loss");
    let spins = 0;
    game.server.fault("SPIN", { edit: ({ payload }) => ++spins === 3 && (payload.lineWins = []) });
    await game.tap("AutoPlay");
    await game.frames(1);
    near(await nextRound(), 0.5, 0.05);
    near(await nextRound(), 2 * 2.4 + 0.5, 0.05);
    near(await nextRound(), 0.5, 0.05);
    await game.tap("AutoPlay");
    await game.rest();
  });

  test("each reel sounds its stop once, a wild's too, and the last one's stop ends the reels' loop", async (t) => {
    const game = await open(t);
    const loop = async () => (await game.playing()).find(({ clip }) => clip === "spin-loop");
    // A wild in the middle of the second reel.
    game.server.force("wild details");
    const earlier = game.sounds.length;
    await game.tap("Spin");
    await game.until(() => game.sounds.slice(earlier).filter(({ clip }) => clip === "stop").length >= 3, {
      every: 0,
      within: 5,
    });
    assert.equal(await loop(), undefined, "the loop stops as the last reel stops");
    await game.rest();
    assert.equal(game.sounds.slice(earlier).filter(({ clip }) => clip === "stop").length, 3);
    await game.checkBalance();
  });

  test("a lost focus silences the reels' loop, and the focus back brings it back", async (t) => {
    const game = await open(t);
    const loop = async () => (await game.playing()).find(({ clip }) => clip === "spin-loop");
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.5);
    assert.equal((await loop())?.volume, 1);
    await game.focus(false);
    await game.frames(2);
    assert.equal((await loop())?.volume ?? 0, 0, "muted while away");
    await game.focus(true);
    await game.frames(2);
    assert.equal((await loop())?.volume, 1);
    await game.rest();
  });
});

test("details: a result without a balance, or with a null one, takes its win on the balance shown, from which the stake is gone", async (t) => {
  for (const [kind, leave] of [
    ["absent", (player) => delete player.balance],
    ["null", (player) => (player.balance = null)],
  ]) {
    const game = await open(t);
    game.server.force("one line");
    game.server.fault("SPIN", {
      edit: (answer) => {
        leave(answer.player);
        answer.payload.winAmount = 3;
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("Balance"), "BALANCE 101.00", kind);
  }
});

test("details: an init without lines or a bet multiplier stakes the bet on the lines that totalLines counts", async (t) => {
  const game = await launch(t, "SL_QOVI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          delete init.gameData.lines;
          init.gameData.totalLines = 30;
          delete init.features.betMultiplier;
        },
        times: 1,
      });
    },
  });
  assert.equal(await game.text("BetControls/Bet/Value"), "1.50");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.text("Balance"), "BALANCE 98.50");
  await game.rest();
});

test("a tall window turns the landscape design, and no portrait controls or backdrop are built", async (t) => {
  const game = await launch(t, "SL_QOVI");
  await checkNoPortraitLayout(game);
});

describe("details from the middle of the rules", () => {
  test("an init that takes 25 s comes to a playable game, with no time-out told meanwhile", async (t) => {
    const game = await prepare(t, "SL_QOVI", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { delay: 25000, times: 1 });
      },
    });
    await game.enter({ ready: false });
    await game.step(22);
    assert.equal(await game.visible("ErrorPopup"), false);
    await game.untilTappable("Spin", { within: 10 });
    assert.equal(await game.text("Balance/Value"), "100.00");
  });

  test("a square window turns the design; the rules wrap back to their last page, and a turn under way takes no other", async (t) => {
    const game = await open(t);
    await game.resize(900, 900);
    await game.step(0.6);
    assert.equal((await game.node("OC/Stage")).rotation, -90);
    await game.resize(...LANDSCAPE);
    await game.step(0.6);
    const shown = async () => JSON.stringify(await game.texts("RulesPanel/Pages/Scroll"));
    let last;
    for (const pressNext of [false, true]) {
      await openMenu(game);
      await game.tap("SettingsPanel/Rules");
      await game.step(0.5);
      const first = await shown();
      await game.tap("RulesPanel/PrevPage");
      await game.frames(2);
      // The last page comes in from the left.
      if (!pressNext)
        assert.ok((await game.tree("RulesPanel/Pages"))[0].children.some(({ position }) => position.x < -100));
      if (pressNext) await game.tap("RulesPanel/NextPage");
      await game.step(0.6);
      assert.notEqual(await shown(), first);
      if (pressNext) assert.equal(await shown(), last, "the press during the turn was taken");
      last = await shown();
      await game.tap("RulesPanel/Back");
      await game.step(0.6);
    }
  });
});

test("details: a press of the spin button spins however long it is held", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.hold("Spin", 3.5);
  await game.step(0.3);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
  await game.rest();
});

test("details: a big win's amount fades in and swells over the opening, and leaves at the end of its loop's turn, in a second", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  const amount = async () => {
    const { text, alpha, scale } = await game.node("WinPopup/Amount");
    return { text, alpha, scale: scale.x };
  };
  assert.deepEqual(await amount(), { text: "0.00", alpha: 0, scale: 0 });
  await game.step(0.5);
  const opening = await amount();
  assert.equal(opening.text, "0.00");
  near(opening.alpha, 0.75, 0.03);
  assert.ok(opening.scale > 1, `${opening.scale}: the amount does not overshoot as it swells`);
  // 1 s of opening and 2 s of count; the loop's turn of 1 s then ends with the count, so a whole turn more plays.
  near(await game.timeUntil(() => game.visible("WinPopup/text=10.00"), { every: 0.05 }), 2.5, 0.1);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { every: 0.02 }), 2, 0.1);
});

test("the back key reaches the quit popup through the interface, and a second press closes it as its No", async (t) => {
  const game = await open(t);
  await game.back();
  await game.step(0.5);
  assert.deepEqual(
    game.log
      .filter(({ text }) => text.includes("Triggering game quit popup"))
      .map(({ text }) => text.replace(/<[^>]*>/g, "")),
    ["[GameLauncherManager] Triggering game quit popup via game UIManager method."],
  );
  assert.equal(await game.visible("QuitPopup"), true);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  assert.equal(game.log.filter(({ text }) => text.includes("Triggering game quit popup")).length, 1);
});

describe("finer points of the round, its popups and its rules", () => {
  test("a win of 4.99 stakes opens no popup; the meter counts it", async (t) => {
    const game = await open(t);
    game.server.force("one line");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 9.98), times: 1 });
    await game.tap("Spin");
    await untilLanded(game);
    await game.step(2.5);
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal(await game.text("WinReadout/Won/Win"), "9.98");
  });

  test("the back key over the balance notice puts the quit popup in its place at once; No brings nothing back", async (t) => {
    const game = await launch(t, "SL_QOVI", { before: (server) => (server.balance = 1) });
    await game.tap("Spin");
    await game.untilVisible("ErrorPopup", { within: 1 });
    await game.step(0.5);
    await game.back();
    await game.frames(1);
    assert.equal(await game.visible("ErrorPopup"), false);
    assert.equal(await game.visible("QuitPopup"), true);
    await game.step(0.5);
    await game.tap("QuitPopup/No");
    await game.step(1);
    assert.equal(await game.visible("ErrorPopup"), false);
    assert.equal(await game.visible("QuitPopup"), false);
  });

  test("once the player has said yes, the back key opens nothing more", async (t) => {
    const game = await open(t);
    await game.back();
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    await game.step(0.35);
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
  });

  test("a stop 0.3 s into the spin lands the reels half a second later, not after two", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await game.tap("Spin");
    const [start, earlier] = [game.time, game.sounds.length];
    await game.step(0.3);
    await game.tap("Stop");
    await untilLanded(game);
    const stops = game.sounds.slice(earlier).filter(({ clip }) => clip === "stop");
    near(stops[0].time - start, 0.85, 0.1);
    near(game.time - start, 1.3, 0.1);
  });

  test("autoplay stops with the notice once the balance no longer covers the stake", async (t) => {
    const game = await launch(t, "SL_QOVI", { before: (server) => (server.balance = 3) });
    game.server.force("loss");
    await game.tap("AutoPlay");
    await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.", { within: 10 });
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
    await game.step(4);
    assert.equal(await game.visible("SpinControls/Spin"), true);
  });

  test("the win meter goes back to 0.00 as the next spin starts", async (t) => {
    const game = await open(t);
    game.server.force("one line");
    await game.tap("Spin");
    await untilLanded(game);
    await game.step(1);
    assert.notEqual(await game.text("WinReadout/Won/Win"), "0.00");
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.text("WinReadout/Won/Win"), "0.00");
  });

  test("the big win's loop sound stops as its popup begins to go", async (t) => {
    const game = await open(t);
    game.server.force("one line");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
    await game.tap("Spin");
    await untilLanded(game);
    await game.untilVisible("WinPopup", { within: 3 });
    await game.step(1.5);
    assert.ok(
      (await game.playing()).some(({ clip }) => clip === "win-loop"),
      "the loop plays through the count",
    );
    await game.tap("WinPopup/Skip");
    await game.step(0.2);
    assert.equal(await game.visible("WinPopup"), true, "the popup is on its way out");
    assert.ok(!(await game.playing()).some(({ clip }) => clip === "win-loop"));
  });

  test("the rules open again at their first page", async (t) => {
    const game = await open(t);
    const shown = async () => JSON.stringify(await game.texts("RulesPanel/Pages/Scroll"));
    await openMenu(game);
    await game.tap("SettingsPanel/Rules");
    await game.step(0.5);
    const first = await shown();
    await game.tap("RulesPanel/NextPage");
    await game.step(0.6);
    assert.notEqual(await shown(), first);
    await game.tap("RulesPanel/Back");
    await game.step(0.6);
    await openMenu(game);
    await game.tap("SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal(await shown(), first);
  });

  test("a skip in the big win's opening shows the whole win and the balance at once, and the popup goes", async (t) => {
    const game = await open(t);
    game.server.force("one line");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
    await game.tap("Spin");
    await untilLanded(game);
    await game.untilVisible("WinPopup", { within: 3 });
    await game.step(0.3);
    await game.tap("WinPopup/Skip");
    await game.frames(2);
    assert.equal(await game.text("WinPopup/Amount"), "10.00");
    assert.equal(await game.text("WinReadout/Won/Win"), "10.00");
    await game.checkBalance();
    await game.untilHidden("WinPopup", { within: 3 });
  });
});

test("a page turn pressed while the rules slide is let go, and the rules open again on their first page", async (t) => {
  const game = await open(t);
  const shown = async () => {
    const pages = [];
    for (const card of ["RuleSymbol0", "AnyBars", "MainSymbol0"])
      if (await game.visible(`RulesPanel/${card}`)) pages.push(card);
    return pages;
  };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const mark = game.sounds.length;
  await game.tap("RulesPanel/NextPage");
  await game.frames(3);
  await game.tap("RulesPanel/NextPage");
  await game.step(1);
  assert.deepEqual(await shown(), ["AnyBars"]);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["click"],
  );
  await game.tap("RulesPanel/Back");
  await game.step(1);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), ["RuleSymbol0"]);
});

test("a reel blank at both ends rests in its place, its rows wider apart, the blanks drawn as other symbols", async (t) => {
  const game = await open(t);
  game.server.force("blanks at both ends");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.5);
  near(await stripY(game, 0), await stripY(game, 1), 1);
  // Spacing 20 against the plain -100: 150 further apart than the plain 200.
  near((await imageY(game, 0, 0)) - (await imageY(game, 0, 1)), 350, 1);
  near((await imageY(game, 0, 1)) - (await imageY(game, 0, 2)), 350, 1);
  const sprites = await Promise.all(
    [0, 1, 2].map(async (row) => (await game.node(`Reels/Window/Reel0/Strip/Row${row}`)).sprite),
  );
  assert.equal(sprites[1], "symbol/3");
  assert.ok(!sprites.includes("symbol/8"), `${sprites}`);
});

test("a win line's unreadable cell is warned of and left out; its symbol by name is warned of only when no Any names it", async (t) => {
  const game = await open(t);
  for (const [name, warnings] of [
    ["ANY BAR", ["[ConvertWinningLines] Failed to parse position string: x"]],
    ["Mystery", ["[ConvertWinningLines] Unknown symbolName: Mystery"]],
  ]) {
    const from = game.log.length;
    game.server.force("one line");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        const [line] = payload.lineWins;
        if (name === "ANY BAR") line.positions.push("x");
        Object.assign(line, { symbolId: "", symbolName: name });
      },
      times: 1,
    });
    await game.tap("Spin");
    await untilLanded(game);
    await game.step(1);
    const told = game.log.slice(from).filter(({ text }) => text.startsWith("[ConvertWinningLines]"));
    assert.deepEqual(
      told.map(({ text }) => text),
      warnings,
      name,
    );
    const markers = (await game.nodes("Paylines/Marker0"))
      .concat(...(await Promise.all([1, 2, 3, 4].map((id) => game.nodes(`Paylines/Marker${id}`)))))
      .filter(({ sprite }) => sprite === "line-marker-lit");
    assert.equal(markers.length, 2, "the line still shows");
    await game.rest();
  }
  game.takeFaults();
});

test("details: a skip in a big win's opening shows the whole win and the server's balance at once; its loop sound stops as the closing second begins", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 10), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  await game.until(() => game.visible("WinPopup/Skip"), { within: 3, every: 0 });
  await game.step(0.4);
  assert.equal(await game.text("WinPopup/Amount"), "0.00");
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "win-loop");
  assert.ok(await looping());
  await game.tap("WinPopup/Skip");
  const skipped = game.time;
  await game.frames(2);
  assert.deepEqual([await game.text("WinPopup/Amount"), await game.text("WinReadout/Won/Win")], ["10.00", "10.00"]);
  await game.checkBalance();
  assert.equal(await looping(), false, "the closing begins with the skip");
  await game.until(async () => !(await game.visible("WinPopup")), { within: 3, every: 0 });
  near(game.time - skipped, 1, 0.1);
  await game.rest();
});

test("details: the quit popup grows in on an out-back ease over 0.3 s; its No swells it to 1.1 in 0.1 s and shrinks it away in 0.2 s", async (t) => {
  const game = await open(t);
  await game.back();
  await game.until(() => game.visible("QuitPopup"), { within: 1, every: 0 });
  const opened = game.time - 1 / 60;
  const scaleAt = async (from, seconds) => {
    await game.step(from + seconds - game.time);
    return (await game.node("QuitPopup")).scale.x;
  };
  // Seven tenths of the way, an out-back ease stands 8 % past the size that it comes back to.
  near(await scaleAt(opened, 0.21), 1.08, 0.03);
  near(await scaleAt(opened, 0.32), 1, 0.01);
  await game.step(0.3);
  await game.tap("QuitPopup/No");
  const pressed = game.time;
  near(await scaleAt(pressed, 0.1), 1.1, 0.02);
  await game.until(async () => !(await game.visible("QuitPopup")), { within: 1, every: 0 });
  near(game.time - pressed, 0.3, 0.04);
  assert.equal(game.hasQuit, false);
});

test("details: in autoplay the lines take one turn each, of one animation length, and go dark before the next round", async (t) => {
  const game = await open(t);
  game.server.force("three lines");
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoPlay");
  await untilLanded(game);
  const lit = async () => {
    const markers = await Promise.all([0, 1, 2, 3, 4].map((id) => game.nodes(`Paylines/Marker${id}`)));
    return markers
      .flat()
      .map(({ sprite }) => sprite === "line-marker-lit")
      .join();
  };
  const changes = [];
  const start = game.time;
  while (game.server.requests.length < 2 && game.time - start < 20) {
    const now = await lit();
    if (now !== changes.at(-1)?.now) changes.push({ at: game.time - start, now });
    await game.step(0.05);
  }
  // Three lines in turn, then none: 1.2 s of animation at half speed for each of the later two.
  assert.equal(changes.length, 4, JSON.stringify(changes));
  assert.deepEqual(new Set(changes.slice(0, 3).map(({ now }) => now)).size, 3, "each line lit alone in its turn");
  assert.ok(!changes[3].now.includes("true"), "all dark after the pass");
  for (const index of [1, 2]) near(changes[index + 1].at - changes[index].at, 2.4, 0.15);
  await game.tap("AutoPlay");
  await game.rest();
});

test("details: a winning seven plays its animation 10 units right of its cell, and a bar at the cell's centre, over a hidden picture", async (t) => {
  const game = await open(t);
  // Sevens along the middle, bars along the top.
  game.server.force({
    grid: [
      [6, 6, 6],
      [3, 4, 5],
      [0, 1, 2],
    ],
  });
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.3);
  const at = async (cell) => (await game.node(`WinSymbols/Cell${cell}/Rig`)).position.x;
  // Cells count along the rows: the top row is 0 to 2, the middle 3 to 5; the lines take turns, the top first.
  const lit = async (cell) => game.visible(`WinSymbols/Cell${cell}/Rig`);
  await game.until(async () => (await lit(3)) || (await lit(0)), { within: 10, every: 0 });
  const shown = (await lit(3)) ? [3, 4, 5] : [0, 1, 2];
  const other = shown[0] === 3 ? [0, 1, 2] : [3, 4, 5];
  assert.deepEqual(await Promise.all(shown.map(at)), shown[0] === 3 ? [10, 10, 10] : [0, 0, 0]);
  // The still picture gives way to the animation.
  for (const cell of shown) {
    const { color } = await game.node(`Reels/Window/Reel${cell % 3}/Strip/Row${Math.floor(cell / 3)}`);
    assert.ok(color.endsWith("00"), `the picture of cell ${cell} shows as ${color}`);
  }
  await game.until(async () => lit(other[0]), { within: 10, every: 0 });
  assert.deepEqual(await Promise.all(other.map(at)), other[0] === 3 ? [10, 10, 10] : [0, 0, 0]);
  await game.rest();
});

test("details: back from the first page of the rules the last slides in from the left, easing in and out over 0.35 s, its dot lit once it stands", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const pages = async () => (await game.nodes("RulesPanel/Pages/Scroll")).map(({ position }) => position.x);
  const lit = async () => {
    const dots = [];
    for (let index = 0; index < 3; index++) dots.push(await game.visible(`RulesPanel/Dot${index}/Lit`));
    return dots.indexOf(true);
  };
  assert.equal(await lit(), 0);
  await game.tap("RulesPanel/PrevPage");
  // The first page goes off to the right as the last comes in from the left, a slide's width away.
  const [first, last] = await pages();
  const width = first - last;
  assert.ok(first >= 0 && last < 0, JSON.stringify({ first, last }));
  // Out of an in-out cubic, under a third of the way through it has gone about a tenth; evenly it would be a third.
  await game.step(0.0875);
  near((await pages())[0] / width, 0.1, 0.04);
  assert.equal(await lit(), 0);
  await game.step(0.3);
  assert.deepEqual(await pages(), [0]);
  assert.equal(await lit(), 2);
});

test("details: lines without cells fall back to their pay lines, each warned of; a line past the drawn ones lights no marker", async (t) => {
  const game = await open(t);
  const lit = async () => {
    const markers = await Promise.all([0, 1, 2, 3, 4].map((id) => game.nodes(`Paylines/Marker${id}`)));
    return markers.flat().filter(({ sprite }) => sprite === "line-marker-lit").length;
  };
  game.server.force("lines without positions");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(0.5);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[ConvertWinningLines]")).map(({ level, text }) => [level, text]),
    [0, 1, 2].map((line) => [
      "warning",
      `[ConvertWinningLines] No positions from server for lineIndex ${line}, falling back to payline table`,
    ]),
  );
  assert.equal(await lit(), 2, "the first line's markers");
  await game.rest();

  const mark = game.log.length;
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.lineWins[0].lineIndex = 45), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(2);
  assert.equal(await lit(), 0);
  assert.deepEqual(
    game.log.slice(mark).filter(({ level }) => level !== "info"),
    [],
  );
  await game.rest();
});

test("a broken later init and a link error each tell their own server error; the way out's loading dots step every 0.5 s", async (t) => {
  for (const [fault, told] of [
    [(server) => server.push("game:init", "{broken"), "Failed to parse game initialization data."],
    [(server) => server.socketError("boom"), "Unable to connect to the game server."],
  ]) {
    const game = await open(t);
    fault(game.server);
    await game.step(0.5);
    assert.deepEqual(await game.texts("ErrorPopup"), ["Server Error", told, "Exit Game"]);
    game.takeFaults();
  }
  const game = await open(t);
  await game.back();
  await game.tap("QuitPopup/Buttons/Yes");
  await game.untilVisible("LoadingPopup/text=.", { every: 0 });
  near(await game.timeUntil(() => game.visible("LoadingPopup/text=.."), { every: 0 }), 0.5, 0.05);
});

test("details: a stop pressed in autoplay only ends the run; the spin under way lands at its own pace", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("AutoPlay");
  await game.until(() => game.visible("Stop"), { every: 0, within: 5 });
  const [start, earlier] = [game.time, game.sounds.length];
  await game.step(0.3);
  await game.tap("Stop");
  await untilLanded(game);
  const stops = game.sounds.slice(earlier).filter(({ clip }) => clip === "stop");
  assert.ok(stops[0].time - start >= 2, `the first reel stopped ${stops[0].time - start} s into the spin`);
  near(stops[1].time - stops[0].time, 0.12, 0.07);
});

test("details: a stop pressed while the answer is late lands the reels quickly, 0.06 s apart, as it comes", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  const [start, earlier] = [game.time, game.sounds.length];
  await game.step(2.4);
  await game.tap("Stop");
  await untilLanded(game);
  const stops = game.sounds.slice(earlier).filter(({ clip }) => clip === "stop");
  assert.equal(stops.length, 3);
  assert.ok(stops[0].time - start >= 3, `the first reel stopped ${stops[0].time - start} s into the spin`);
  assert.ok(stops[2].time - stops[0].time < 0.2, `the reels stopped ${stops.map(({ time }) => time)} `);
});

test("details: the balance counts to the answer's over 1 s, slowing as a cubic ease-out", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  assert.equal(await game.shownBalance(), 98);
  await game.until(async () => (await game.shownBalance()) !== 98, { every: 0, within: 6 });
  const began = game.time - 1 / 60;
  const target = game.server.balance;
  await game.step(0.5 - (game.time - began));
  const half = await game.shownBalance();
  const eased = 98 + (target - 98) * (1 - 0.5 ** 3);
  near(half, eased, Math.max(0.02, (target - 98) * 0.05));
  await game.rest();
});

test("details: a game minimized stays silent through a focus that comes back while it is still minimized", async (t) => {
  const game = await open(t);
  const loop = async () => (await game.playing()).find(({ clip }) => clip === "spin-loop");
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 5000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal((await loop())?.volume, 1);
  await game.minimize(true);
  await game.frames(2);
  assert.equal((await loop())?.volume ?? 0, 0, "muted while minimized");
  await game.focus(false);
  await game.frames(2);
  await game.focus(true);
  await game.frames(2);
  assert.equal((await loop())?.volume ?? 0, 0, "heard again with the window still minimized");
  await game.minimize(false);
  await game.frames(2);
  assert.equal((await loop())?.volume, 1);
  await game.rest();
});

test("details: a win of exactly five stakes is a big win, and one a cent short of it is not", async (t) => {
  // The stake is the bet of 0.05 times the multiplier of 40.
  for (const [win, big] of [
    [10, true],
    [9.99, false],
  ]) {
    const game = await open(t);
    game.server.force("one line");
    game.server.fault("SPIN", {
      edit: ({ payload }) => (payload.winAmount = payload.totalWin = payload.lineWins[0].winAmount = win),
      times: 1,
    });
    await game.tap("Spin");
    await untilLanded(game);
    let shown = false;
    for (let step = 0; step < 80 && !shown; step++) {
      await game.step(0.05);
      shown = await game.visible("WinPopup");
    }
    assert.equal(shown, big, `a win of ${win}`);
    await game.rest();
  }
});

test("each launch is told as entered once, also after the player has left and come back", async (t) => {
  const game = await open(t);
  assert.equal(game.entered.length, 1);
  await game.leave();
  await game.enter();
  assert.deepEqual(
    game.entered.map(({ game: code }) => code),
    ["SL_QOVI", "SL_QOVI"],
  );
  await game.play("loss");
  await game.checkBalance();
  assert.equal(game.entered.length, 2);
});

test("details: the host's focus message mutes the game for any text but 1, an empty one too, each logged with what it made of it", async (t) => {
  const game = await open(t);
  const loop = async () => (await game.playing()).find(({ clip }) => clip === "spin-loop");
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 5000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  for (const [value, volume] of [
    ["", 0],
    ["1", 1],
    ["true", 0],
    ["1", 1],
  ]) {
    const from = game.log.length;
    await game.member("UIManager", "OnFocusChanged", value);
    await game.frames(2);
    assert.equal((await loop())?.volume ?? 0, volume, JSON.stringify(value));
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("[UIManager] Focus")),
      [`[UIManager] Focus changed: ${value} (focused: ${value === "1"})`],
    );
  }
  await game.rest();
});

test("details: the reconnection popup's picture turns clockwise at 360° a second; the disconnection takes its place at once", async (t) => {
  const game = await launch(t, "SL_QOVI");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10 });
  await game.step(0.4);
  near(await spinnerTurned(game), 90, 2);
  await game.untilVisible("DisconnectPopup", { within: 12, every: 0 });
  assert.equal(await game.visible("ReconnectPopup"), false, "gone in the frame that shows the disconnection");
});

test("a hand-off of the same session again connects anew, and the game plays on", async (t) => {
  const game = await open(t);
  assert.equal(game.server.received("connect /playground").length, 1);
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 5 });
  await game.step(1);
  await game.play("loss");
  await game.checkBalance();
});

test("second look: the session drops at its sixtieth second out of focus, not before, and then heeds no pushed balance", async (t) => {
  const game = await open(t);
  const shown = await game.text("Purse/Balance");
  await game.focus(false);
  await game.step(59.8);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(0.4);
  assert.ok(await game.visible("DisconnectPopup/text=Please restart the game."));
  game.server.push("balance:sync", JSON.stringify({ balance: 4321 }));
  await game.step(0.5);
  assert.equal(await game.text("Purse/Balance"), shown);
  game.takeFaults();
});

test("details: a stop pressed in one spin is forgotten by the next, which turns its 2 s and lands its reels 0.12 s apart", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  await game.tap("Stop");
  await untilLanded(game);
  await game.rest();
  game.server.force("loss");
  await game.tap("Spin");
  const [start, earlier] = [game.time, game.sounds.length];
  await untilLanded(game);
  const stops = game.sounds.slice(earlier).filter(({ clip }) => clip === "stop");
  assert.equal(stops.length, 3);
  assert.ok(stops[0].time - start >= 2, `the first reel stopped after ${stops[0].time - start} s`);
  near(stops[1].time - stops[0].time, 0.12, 0.07);
});

test("details: a hand-off that comes while the game is leaving connects nothing, and the game leaves", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  // The leaving begins once the popup has closed.
  await game.untilHidden("QuitPopup");
  await game.frames(1);
  await game.handOffAgain();
  await game.untilLeft();
  assert.equal(game.server.received("connect /playground").length, 1);
});
