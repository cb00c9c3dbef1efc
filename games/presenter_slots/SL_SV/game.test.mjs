import { describe } from "node:test";
import {
  amountOn,
  cellsShowing,
  checkAutoPlayClicks,
  checkPanelMotions,
  checkUnknownSymbolWarned,
  rulesWithPayout,
  settlingFrames,
  spin,
  uprightPiecesClear,
  autoPlayStopThroughRounds,
} from "../../../kit/presenter_slot/scenarios.mjs";
import {
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { goesOnAfterARefusedFreeSpin } from "../../../kit/slot_client/scenarios.mjs";
import { PORTRAIT, LANDSCAPE, ODD_WINDOWS, assert, launch, test } from "../../../tests/support/game.mjs";
import { apart, checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { sceneryPlaces } from "../../../content/draw/backdrops.mjs";
import { vaultPlaces } from "./art.mjs";

const near = (actual, expected, slack = 0.08) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const meter = (pig) => `PigMeters/${pig}/MeterPlate/Meter`;
const tier = (name) => `PigMeters/${name}/Value`;

/** 100 in the purse at the lowest bet, 0.04, at a credit divisor of 25; the meters at blue 3, red 7 and Grand 10. */
async function open(t, { balance = 100, meters = { blue: 3, red: 7, yellow: { Grand: 10 } } } = {}) {
  return launch(t, "SL_SV", {
    before: (server) => {
      server.balance = balance;
      server.fault("game:init", { edit: (init) => (init.features.meters = meters), times: 1 });
    },
  });
}

/**
 * The stand-in's round as long as its trigger's answer said: its next `spins` answers count the spins left down to 0,
 * each also edited by `edit`.
 */
const roundOf = (game, spins, edit = () => {}) => {
  let left = spins;
  game.server.fault("SPIN", {
    edit: (answer) => {
      edit(answer);
      answer.payload.freeSpinsRemaining = Math.max(--left, 0);
    },
    times: spins,
  });
};

/** A yellow coin at `position` that adds `added` to the multiplier of the tier it names. */
const yellowCoin = (position, added, tierName = "Grand") => ({
  position,
  coin: "YellowCoin",
  coinId: 13,
  action: "added_to_meter",
  addedToJackpot: tierName,
  jackpotMultiplierAdded: added,
});

/** A blue coin that fills the blue pig to 4 and a yellow one that adds 2 to the tier it names; the server's meters then. */
const blueAndYellow = (tierName) => (answer) => {
  answer.payload.coinOverlays = [
    { position: [0, 0], coin: "BlueCoin", coinId: 12, action: "added_to_meter", meterValueAfter: 4 },
    yellowCoin([2, 4], 2, tierName),
  ];
  answer.payload.meters = { blue: 5, red: 7, yellow: { Grand: 12 } };
};

/** Each reading of the blue pig's meter and the Grand tier, as they change, until the coins above have landed. */
/** A win of two lines, paying 2 and 1, with no coin or mystery. */
const twoLines = (answer) => {
  answer.matrix = [
    ["1", "2", "3", "4", "5"],
    ["5", "6", "7", "8", "1"],
    ["1", "2", "3", "4", "5"],
  ];
  Object.assign(answer.payload, { coinOverlays: [], mysteryReveals: [], winAmount: 3 });
  answer.payload.lineWins = [
    { lineIndex: 0, symbolId: 5, winAmount: 2, positions: ["1,0", "1,1", "1,2"] },
    { lineIndex: 1, symbolId: 1, winAmount: 1, positions: ["0,0", "0,1", "0,2", "0,3"] },
  ];
};

async function blueMeterAndGrand(game) {
  const seen = [];
  await game.until(
    async () => {
      const shown = [await game.text(meter("BluePig")), await game.text(tier("Grand"))].join(" ");
      if (seen.at(-1) !== shown) seen.push(shown);
      return shown === "5 0.48";
    },
    { within: 20, every: 0 },
  );
  return seen;
}

test("the init seeds the meters and the tiers at the bet amount, and a bet step rewrites every tier", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Balance"), "BALANCE : 100");
  assert.equal(await game.text(meter("BluePig")), "3");
  assert.equal(await game.text(meter("RedPig")), "7");
  assert.equal(await game.text(tier("Grand")), "0.4");
  assert.equal(await game.text(tier("Mega")), "0");
  await game.tap("BetPlus");
  assert.equal(await game.text(tier("Grand")), "0.8");
  // The rules' cards, one for the symbols that pay alike, by count at the bet.
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol4"), "5 - 3.2\n4 - 0.64\n3 - 0.16");
  assert.equal(await game.text("RuleSymbol7"), "5 - 0.8\n4 - 0.16\n3 - 0.04");
});

test("details: an init without its features block is told so, and leaves the meters as they stand", async (t) => {
  const game = await open(t);
  await game.leave();
  const from = game.log.length;
  game.server.fault("game:init", { edit: (init) => delete init.features, times: 1 });
  await game.enter();
  await game.untilTappable("Spin", { within: 10 });
  const said = game.log.slice(from).map(({ text }) => text);
  assert.ok(said.includes("[PigMeters] Init carried no features block — meters start blank."), said.join("\n"));
  assert.ok(!said.some((text) => text.startsWith("[PigMeters] Init features carried no meters")), said.join("\n"));
});

test("the rules picture each pig in the colour that it has beside the reels", async (t) => {
  const game = await open(t);
  const beside = await Promise.all(
    ["BluePig", "RedPig", "YellowPig"].map(async (pig) => (await game.node(`${pig}/Pig`)).color),
  );
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const [rules] = await game.tree("RulesPanel");
  const strips = [];
  const walk = (node) => (node.name === "Illustrated" ? strips.push(node) : node.children.forEach(walk));
  walk(rules);
  const pictured = strips
    .filter((strip) => strip.children.some(({ text }) => /^(Blue|Red|Yellow) Piggy\./.test(text ?? "")))
    .map((strip) => strip.children.find(({ name }) => name === "Picture").color);
  assert.deepEqual(pictured, beside);
  assert.equal(new Set(pictured).size, 3, "the three pigs look alike");
});

test("the rules name each pay by its run, a run that the init leaves out taking no line", async (t) => {
  const game = await rulesWithPayout(t, "SL_SV", 4, { 5: 40, 3: 2 });
  assert.equal(await game.text("RuleSymbol4"), "5 - 1.6\n3 - 0.08");
  assert.equal(await game.text("RuleSymbol7"), "5 - 0.4\n4 - 0.08\n3 - 0.02");
});

test("a run that the init pays with 0 keeps its line on the rules", async (t) => {
  const game = await rulesWithPayout(t, "SL_SV", 4, { 5: 40, 4: 0, 3: 2 });
  assert.equal(await game.text("RuleSymbol4"), "5 - 1.6\n4 - 0\n3 - 0.08");
});

test("an init without lines has the rules tell its count of lines as it gives it, 0 included", async (t) => {
  for (const [totalLines, shown] of [
    [20, "20"],
    [0, "0"],
  ]) {
    const edit = (init) => {
      delete init.gameData.lines;
      init.gameData.totalLines = totalLines;
    };
    const game = await launch(t, "SL_SV", { before: (server) => server.fault("game:init", { edit, times: 1 }) });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal(await game.text("RulesPanel/LineCount/Count"), shown, `totalLines ${totalLines}`);
  }
});

test("an init without meters starts them at zero, and says so", async (t) => {
  const game = await open(t);
  assert.equal(await game.text(meter("BluePig")), "3");
  await game.leave();
  game.server.fault("game:init", { edit: (init) => delete init.features.meters, times: 1 });
  await game.enter();
  await game.until(async () => (await game.text(meter("BluePig"))) === "0", { within: 5 });
  assert.equal(await game.text(meter("RedPig")), "0");
  assert.equal(await game.text(tier("Grand")), "0");
  const warned = game.log.filter(
    ({ text }) => text === "[PigMeters] Init features carried no meters — meters start at zero.",
  );
  assert.equal(warned.length, 1);
});

test("a quick spin lands its five columns in one frame with one stop sound", async (t) => {
  const game = await open(t);
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  assert.equal(await game.visible("QuickSpeed"), true);
  game.sounds.length = 0;
  await spin(game, "loss");
  await game.until(() => game.sounds.some(({ clip }) => clip === "reel-stop"), { within: 10, every: 0 });
  const settled = await settlingFrames(game);
  assert.deepEqual(settled, Array(5).fill(settled[0]));
  await game.rest();
  assert.equal(game.sounds.filter(({ clip }) => clip === "reel-stop").length, 1);
});

test("coins fly 1 s apart to their pigs, a yellow coin sends its award on to its tier, then the meters resync", async (t) => {
  const game = await open(t);
  const answer = await spin(game, "coins", blueAndYellow());
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  assert.equal(await game.text("Balance"), "BALANCE : 99");
  assert.ok(answer.payload.coinOverlays.length === 2);
  await game.until(async () => (await game.text(meter("BluePig"))) === "4", { within: 10, every: 0 });
  const blueAt = game.time;
  // The yellow coin launches 1 s after the blue one, flies, shrinks, waits and sends its coin on to Grand.
  await game.until(async () => (await game.text(tier("Grand"))) === "0.48", { within: 6, every: 0 });
  assert.ok(game.time - blueAt >= 1 + 0.2 + 0.15, "the award landed too soon");
  assert.equal(await game.text(meter("BluePig")), "4");
  await game.rest();
  // The server's meters win at the end of the beat.
  assert.equal(await game.text(meter("BluePig")), "5");
});

test("a server that numbers the coins otherwise: by the names of its symbols each coin shows and flies as its own", async (t) => {
  // Its blue coin is 13 and its yellow coin 12.
  const theirs = { 12: 13, 13: 12 };
  const game = await launch(t, "SL_SV", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.features.meters = { blue: 3, red: 7, yellow: { Grand: 10 } };
          for (const symbol of init.uiData.paylines.symbols) symbol.id = theirs[symbol.id] ?? symbol.id;
        },
        times: 1,
      });
    },
  });
  await spin(game, "coins", (answer) => {
    blueAndYellow()(answer);
    for (const coin of answer.payload.coinOverlays) coin.coinId = theirs[coin.coinId];
    answer.matrix[0][0] = "13";
    answer.matrix[2][4] = "12";
  });
  const seen = await blueMeterAndGrand(game);
  assert.deepEqual(seen, ["3 0.4", "4 0.4", "4 0.48", "5 0.48"], "the blue coin ticks its meter, the yellow one Grand");
  const drawn = async (reel, row) => (await game.node(`Window/Reel${reel}/Strip/Row${row}`)).sprite;
  assert.deepEqual([await drawn(0, 0), await drawn(4, 2)], ["symbol/12", "symbol/13"], "blue, then yellow");
  await game.rest();
  assert.deepEqual(
    game.log.filter(({ level }) => level !== "info").map(({ text }) => text),
    [],
    "every coin is read as its own",
  );
});

test("a yellow coin's tier is matched with its letter case: one the panel lacks moves no tier until the meters resync", async (t) => {
  const game = await open(t);
  await spin(game, "coins", blueAndYellow("grand"));
  const seen = await blueMeterAndGrand(game);
  assert.deepEqual(seen, ["3 0.4", "4 0.4", "5 0.48"]);
  assert.deepEqual(
    game.log.map(({ text }) => text).filter((text) => text.startsWith("[PigMeters] No UI wired")),
    [
      '[PigMeters] No UI wired for jackpot tier "grand" — check the jackpotTiers list in the Inspector (keys are case-sensitive).',
    ],
  );
});

test("the meters are built once for each layout: coins fly to the portrait pig, and both copies keep in step", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await spin(game, "coins", blueAndYellow());
  await game.until(async () => (await game.text(meter("BluePig"))) === "4", { within: 10, every: 0 });
  // The coin touched down on the pig that shows, in the row of pigs above the tiers.
  const pig = (await game.node("PigMeters/Portrait/BluePig/Pig")).box;
  const coin = (await game.node("CoinFlights/Coin")).box;
  const centre = (box) => [box.x + box.width / 2, box.y + box.height / 2];
  near(centre(coin)[0], centre(pig)[0], 4);
  near(centre(coin)[1], centre(pig)[1], 4);
  // The hidden copy's sparkle does not start, so that it never stands still on its first frame once the layout turns.
  assert.equal((await game.node("PigMeters/Portrait/BluePig/MeterPlate/MeterEffect")).active, true);
  assert.equal((await game.node("PigMeters/Landscape/BluePig/MeterPlate/MeterEffect")).active, false);
  await game.rest();
  assert.equal(await game.text(meter("BluePig")), "5");
  assert.equal(await game.text(tier("Grand")), "0.48");
  // The landscape copies were written all along.
  await game.resize(...LANDSCAPE);
  assert.equal(await game.visible("PigMeters/Portrait"), false);
  assert.equal(await game.text("PigMeters/Landscape/BluePig/MeterPlate/Meter"), "5");
  assert.equal(await game.text("PigMeters/Landscape/Grand/Value"), "0.48");
  assert.notDeepEqual((await game.node("PigMeters/Landscape/BluePig/Pig")).box, pig);
});

test("every sound but the music and the reel stop rises over 0.08 s, and the reels' sound, repeating, fades in 0.12 s once the last column has landed", async (t) => {
  const game = await open(t);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip);
  game.server.force("loss");
  await game.tap("Spin");
  // The press's click and the reels' sound both start from silence; the reels' repeats as long as they turn.
  const click = await heard("click");
  const loop = await heard("reel-spin");
  assert.ok(click && click.volume < 1, `the click started at ${click?.volume}`);
  assert.ok(loop && loop.loop && loop.volume < 1, `the loop started at ${loop?.volume}, looping ${loop?.loop}`);
  await game.step(0.1);
  assert.equal((await heard("reel-spin")).volume, 1);
  // The thud of a landing column is a hit at its level from the start.
  await game.until(async () => (await heard("reel-stop")) !== undefined, { within: 8, every: 0 });
  const thud = await heard("reel-stop");
  assert.equal(thud.volume, 1);
  // Its clip opens with a moment of silence, which it skips.
  assert.ok(thud.at >= 0.2 && thud.at < 0.25, `the thud started ${thud.at} s into its clip`);
  const stops = () => game.sounds.filter(({ clip }) => clip === "reel-stop").length;
  await game.until(() => stops() >= 4, { within: 8, every: 0 });
  assert.equal((await heard("reel-spin")).volume, 1);
  // The pause after the last column's start has passed: the loop falls to silence over 0.12 s.
  await game.until(async () => (await heard("reel-spin"))?.volume < 1, { within: 3, every: 0 });
  const fading = game.time;
  await game.step(0.06);
  const half = (await heard("reel-spin"))?.volume ?? 0;
  assert.ok(half > 0 && half < 1, `half-way through the fade the loop is at ${half}`);
  await game.until(async () => ((await heard("reel-spin"))?.volume ?? 0) === 0, { within: 1, every: 0 });
  assert.ok(game.time - fading <= 0.12 + 0.03, `the loop took ${game.time - fading} s to fade`);
});

test("coins without an action share the meters' differences; a triggered coin moves no meter", async (t) => {
  const game = await open(t);
  await spin(game, "coins", (answer) => {
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "bluecoin", coinId: 0 },
      { position: [1, 1], coin: "BlueCoin", coinId: 12 },
    ];
    answer.payload.meters = { blue: 5, red: 7, yellow: { Grand: 10 } };
  });
  await game.rest();
  assert.equal(await game.text(meter("BluePig")), "5");

  await spin(game, "coins", (answer) => {
    // A value after the landing that a coin of any other action would tick the meter to.
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "RedCoin", coinId: 14, action: "TRIGGERED", meterValueAfter: 9 },
    ];
    answer.payload.meters = { blue: 5, red: 7, yellow: { Grand: 10 } };
  });
  const pigAt = (await game.node("PigMeters/RedPig/Pig")).position.y;
  const values = new Set();
  let jumped = false;
  await game.until(
    async () => {
      values.add(await game.text(meter("RedPig")));
      if ((await game.node("PigMeters/RedPig/Pig")).position.y > pigAt + 1) jumped = true;
      return game.visible("Spin");
    },
    { within: 20, every: 0.05 },
  );
  assert.deepEqual([...values], ["7"]);
  assert.equal(jumped, true);
});

test("a mystery locker shows while the reels turn and opens 1 s after they land", async (t) => {
  const game = await open(t);
  await spin(game, "mystery");
  await game.untilVisible("CellOverlays/Cell1_2/Locker", { within: 5 });
  // Landed, and still locked: a tap opens no card.
  await game.until(() => game.sounds.filter(({ clip }) => clip === "reel-stop").length >= 5, {
    within: 12,
    every: 0.05,
  });
  await game.tap("CellOverlays/Cell1_2/Locker");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  // It opens frame by frame, and then leaves the cell.
  await game.until(async () => (await game.node("CellOverlays/Cell1_2/Locker")).frame >= 2, { within: 3, every: 0 });
  await game.until(async () => !(await game.visible("CellOverlays/Cell1_2/Locker")), { within: 12, every: 0 });
  await game.rest();
  await game.tap("Reel2/Row1");
  assert.equal(await game.visible("SymbolInfoCard"), true);
});

test("the pigs that start free spins glow to 0.8 and back every 0.6 s under a winner mark that blinks 0.4 s on and 0.3 s off; the other one darkens", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue and red pigs", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 12, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilVisible("PigMeters/BluePig/Winner", { within: 30, every: 0 });
  const glow = async () => {
    const { alpha, color } = await game.node("PigMeters/BluePig/Glow");
    return (alpha * parseInt(color.slice(-2), 16)) / 255;
  };
  const start = game.time;
  const blinks = [];
  for (let frame = 0, shown = true; frame < 90; frame++) {
    await game.frames(1);
    const now = await game.visible("PigMeters/BluePig/Winner");
    if (now !== shown) blinks.push([now, game.time - start]);
    shown = now;
  }
  assert.deepEqual(
    blinks.map(([on]) => on),
    [false, true, false, true],
  );
  blinks.forEach(([, at], index) => near(at, [0.4, 0.7, 1.1, 1.4][index], 0.02));
  assert.equal(await game.visible("PigMeters/RedPig/Winner"), true);
  assert.equal(await game.visible("PigMeters/YellowPig/Winner"), false);
  assert.equal((await game.node("PigMeters/YellowPig/Pig")).color, "#404040ff");
  // The glow goes to 0.8 in 0.6 s, in and out of a sine, and back.
  const samples = [];
  for (let frame = 0; frame < 80; frame++, await game.frames(1)) samples.push(await glow());
  near(Math.max(...samples), 0.8, 0.01);
  near(Math.min(...samples), 0, 0.01);
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilHidden("FreeSpinsPopup", { within: 2 });
  await game.step(0.5);
  assert.equal(await game.visible("PigMeters/BluePig/Winner"), false, "the marks stop as the trigger's popup goes");
  assert.equal(await game.visible("PigMeters/BluePig/Glow"), true, "the glow lasts the free spins");
});

test("two pigs start free spins: they glow, the popup waits for OK, and the spins go out free", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue and red pigs", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 12, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Spins"), "9");
  await game.step(3);
  assert.equal(await game.visible("FreeSpinsPopup"), true, "the popup closed by itself");
  const balance = await game.shownBalance();
  const sent = game.server.requests.length;
  game.sounds.length = 0;
  await game.tap("FreeSpinsPopup/Card/Ok");
  // The first free spin goes out, and its reels turn behind the pigs' popups.
  await game.until(async () => game.server.requests.length > sent, { within: 10 });
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: true });
  assert.equal(await game.shownBalance(), balance, "a free spin took a stake");
  near(await game.timeUntil(() => game.visible("BluePopup")), 0.5, 0.1);
  assert.equal(await game.text("BluePopup/Card/Value"), "12");
  // Blue scales in for 0.35 s, holds 1.5 s and scales out for 0.25 s; red follows 0.5 s later.
  near(await game.timeUntil(() => game.visible("RedPopup")), 0.35 + 1.5 + 0.25 + 0.5, 0.15);
  assert.equal(await game.text("RedPopup/Card/Value"), "20");
  assert.equal(
    game.sounds.filter(({ clip }) => clip === "reel-stop").length,
    0,
    "a reel landed before the popups ended",
  );
  await game.untilVisible("FreeSpinCounter");
});

test("a free spin that the server refuses leaves the series open, and the spin button plays it again for free", async (t) => {
  const game = await open(t, { balance: 1000 });
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "blue pig",
    loss: null,
    start: async () => {
      await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
      await game.tap("FreeSpinsPopup/Card/Ok");
    },
    finish: () => game.untilVisible("Congratulations", { within: 300 }),
  });
});

test("the free spins' total stays on the win readout after their end, until the next spin", async (t) => {
  const game = await open(t, { balance: 1000 });
  // A round of three spins that win 1.5 each, then one that wins nothing and ends as a base game's loss.
  for (const [pigs, win] of [
    ["blue pig", 1.5],
    ["red pig", 0],
  ]) {
    await spin(game, pigs);
    await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
    const spins = Number(await game.text("FreeSpinsPopup/Card/Spins"));
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.winAmount = win;
        answer.player.balance += win;
      },
      times: spins,
    });
    await game.tap("FreeSpinsPopup/Card/Ok");
    await game.untilVisible("Congratulations", { within: 300 });
    await game.rest();
    assert.equal(await game.visible("GoodLuck"), win === 0);
    if (win > 0) assert.equal(await game.text("WinReadout/Won/Win"), String(spins * win));
  }
  await spin(game, "lines");
  await game.rest();
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("GoodLuck"), true);
});

test("a stop press in the first free spin cuts the pigs' popups short", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue and red pigs", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 12, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  // The feature holds the grid dark from its popup to the end of the pigs' popups.
  assert.equal(await game.visible("WinDarkenOverlay"), true);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("BluePopup", { within: 10 });
  assert.equal(await game.visible("WinDarkenOverlay"), true);
  await game.step(0.4);
  await game.tap("Stop");
  // Its hold ends at once; its scale-down runs to its end, and no popup follows.
  near(await game.timeUntil(async () => !(await game.visible("BluePopup"))), 0.25, 0.1);
  await game.untilHidden("WinDarkenOverlay", { within: 2 });
  await game.step(1);
  assert.equal(await game.visible("RedPopup"), false);
});

test("a stop pressed before the pigs' first popup still lets the grid stay dark for the 0.5 s before it", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue and red pigs", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 12, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  const sent = game.server.requests.length;
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.until(async () => game.server.requests.length > sent, { within: 10, every: 0 });
  await game.step(0.1);
  await game.tap("Stop");
  await game.step(0.3);
  // The wait before the popups is a plain one: the overlay only begins to fade once it is over, and no popup shows.
  assert.equal((await game.node("WinDarkenOverlay")).alpha, 1);
  await game.untilHidden("WinDarkenOverlay", { within: 2 });
  assert.equal(await game.visible("BluePopup"), false);
});

test("a round of blue and red shows no jackpot panels, and a stop between their popups keeps red's away", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue and red pigs", (answer) => (answer.payload.freeSpinsRemaining = 9));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  let panels = false;
  for (const shown of [true, false])
    await game.until(
      async () => {
        panels ||= await game.visible("PigMeters/Grand/Holes");
        return (await game.visible("BluePopup")) === shown;
      },
      { within: 10, every: 0 },
    );
  // In the 0.5 s before red's popup: the wait ends, and the grid's overlay fades over 0.4 s.
  await game.step(0.2);
  await game.tap("Stop");
  near(await game.timeUntil(async () => !(await game.visible("WinDarkenOverlay")), { within: 3, every: 0 }), 0.4, 0.1);
  await game.step(1);
  assert.equal(await game.visible("RedPopup"), false);
  assert.equal(panels, false, "the jackpot panels showed in a round without yellow");
});

test("a stop during the red popup's glow cuts its hold alone: the glow and the popup still fade out", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "red pig", (answer) => (answer.payload.freeSpinsRemaining = 9));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("RedPopup", { within: 10, every: 0 });
  // Its scale-up and the glow's fade-in, then 0.02 s into the glow's 0.3 s hold.
  await game.step(0.35 + 0.5 + 0.02);
  await game.tap("Stop");
  near(await game.timeUntil(async () => !(await game.visible("RedPopup")), { within: 3, every: 0 }), 0.5 + 0.35, 0.1);
});

test("a trigger that wins opens the free spins' popup only once the win popup has gone", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue pig", (answer) => {
    answer.payload.freeSpinsRemaining = 5;
    answer.payload.lineWins = [{ lineIndex: 0, symbolId: 5, winAmount: 3, positions: ["1,0", "1,1", "1,2"] }];
    answer.payload.winAmount = 3;
    answer.player.balance += 3;
  });
  await game.untilVisible("WinPopup", { within: 30, every: 0 });
  await game.untilVisible("FreeSpinsPopup", { within: 30, every: 0 });
  assert.equal(await game.visible("WinPopup"), false, "the free spins' popup came over the win popup");
});

test("pig names count by their start in any case, a jackpot's and an empty one passing unwarned", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "loss", (answer) => {
    answer.payload.triggeredFeatures = ["YellowPig", "BLUE", "jackpot_grand", ""];
    answer.payload.freeSpinsRemaining = 5;
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  const ribbons = [];
  for (const index of [0, 1, 2]) ribbons.push(await game.visible(`FreeSpinsPopup/Ribbon${index}`));
  assert.deepEqual(ribbons, [true, true, false]);
  assert.equal(game.log.filter(({ text }) => text.startsWith("[FreeSpins] Unrecognised")).length, 0);
});

/** The game on an init changed by `edit`, at rest after a spin that won nothing with the wild first on the top row. */
async function wildFirst(t, edit) {
  const game = await launch(t, "SL_SV", { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  await spin(game, "loss", (answer) => {
    answer.matrix = [
      ["10", "1", "2", "3", "4"],
      ["5", "6", "7", "8", "1"],
      ["1", "2", "3", "4", "5"],
    ];
    answer.payload.lineWins = [];
    answer.payload.winAmount = 0;
  });
  await game.rest();
  return game;
}

test("the wild's description shows literally; the rows' own markup stays", async (t) => {
  const game = await wildFirst(t, (init) => (init.uiData.paylines.symbols[10].description = "<b>Wild</b> for all"));
  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "<b>Wild</b> for all");
});

test("a win opens its popup by the multiple of the total stake: WIN from 0, BIG WIN from 10; Skip shows the whole amount", async (t) => {
  const game = await open(t, { balance: 1000 });
  // A count-up passes through 30 values at least: 2 counts in hundredths, 12 in tenths.
  for (const [times, title, cue, shown] of [
    [2, "WIN", "win", "2.00"],
    [12, "BIG WIN", "big-win", "12.0"],
  ]) {
    game.sounds.length = 0;
    await spin(game, "lines", (answer) => {
      const amount = times * 1;
      answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: amount }));
      answer.payload.winAmount = amount;
      answer.player.balance += amount - 0;
    });
    await game.untilVisible("WinPopup/Skip", { within: 20 });
    assert.equal(await game.text("WinPopup/WinPanel/Title"), title);
    assert.ok(
      game.sounds.some(({ clip }) => clip === cue),
      `no ${cue} sound`,
    );
    await game.tap("WinPopup/Skip");
    assert.equal(await game.text("WinPopup/WinPanel/Amount"), shown);
    // As the popup goes, its sound falls to silence over 0.25 s and stops.
    const heard = async () => (await game.playing()).find((sound) => sound.clip === cue);
    await game.untilHidden("WinPopup/WinPanel", { within: 5 });
    await game.frames(2);
    const start = game.time;
    const falling = await heard();
    assert.ok(falling?.volume > 0 && falling.volume < 1, `the ${cue} sound at ${falling?.volume} as the popup went`);
    await game.until(async () => (await heard()) === undefined, { within: 1, every: 0 });
    near(game.time - start, 0.25, 0.05);
    await game.rest();
  }
});

test("a win's coin fountain stands unseen until it plays, then fades in over 0.25 s on a quadratic ease-out", async (t) => {
  const game = await open(t, { balance: 1000 });
  // Its own fade, apart from the popup's around it.
  const alpha = async () => (await game.node("WinPopup/CoinShower")).alpha / (await game.node("WinPopup")).alpha;
  const outQuad = (at) => 1 - (1 - Math.min(at / 0.25, 1)) ** 2;
  await spin(game, "lines", (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: 2 }));
    answer.payload.winAmount = 2;
    answer.player.balance += 2;
  });
  await game.until(async () => (await game.node("WinPopup")).alpha > 0, { within: 20, every: 0 });
  const start = game.time - 1 / 60;
  for (const wait of [0, 0.1, 0.1, 0.1]) {
    await game.step(wait);
    near(await alpha(), outQuad(game.time - start), 0.02);
  }
  await game.rest();
});

test("Skip clicks as a popup closes, and stays of use once the count has ended, cutting the whole amount's stand short; it leaves as the fade-out begins", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: 12 }));
    answer.payload.winAmount = 12;
    answer.player.balance += 12;
  });
  await game.untilVisible("WinPopup/Skip", { within: 20 });
  await game.until(async () => (await game.text("WinPopup/WinPanel/Amount")) === "12.0", { within: 5, every: 0 });
  await game.step(0.2);
  assert.equal(await game.tappable("WinPopup/Skip"), true);
  const mark = game.sounds.length;
  await game.tap("WinPopup/Skip");
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["click"],
  );
  // Only the fade-out is left, without Skip.
  assert.equal(await game.visible("WinPopup/Skip"), false);
  assert.equal(await game.visible("WinPopup/WinPanel"), true);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup/WinPanel")), { within: 5 }), 0.3, 0.1);
  await game.rest();
});

test("the tiers show the decimals that they need, ungrouped, and a win's count-up ends on its amount grouped by thousands", async (t) => {
  // At the lowest bet, 0.04: Grand 62.5 times is 2.5, Mini 3.085 times is 0.1234.
  const game = await open(t, { balance: 10000, meters: { blue: 3, red: 7, yellow: { Grand: 62.5, Mini: 3.085 } } });
  assert.equal(await game.text(tier("Grand")), "2.5");
  assert.equal(await game.text(tier("Mini")), "0.123");
  await game.tap("BetPlus");
  assert.equal(await game.text(tier("Grand")), "5");
  await game.tap("BetMinus");
  await spin(game, "lines", (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: 1234.5 }));
    answer.payload.winAmount = 1234.5;
    answer.player.balance += 1234.5;
  });
  await game.untilVisible("WinPopup/Skip", { within: 20 });
  assert.match(await game.text("WinPopup/WinPanel/Amount"), /^[\d,]+\.\d$/);
  // The count ends on the whole amount, which stands until the plaque goes.
  await game.until(async () => (await game.text("WinPopup/WinPanel/Amount")) === "1,234.5", { within: 5, every: 0 });
  await game.rest();
});

test("the WIN plaque fades in as its amount pops in, and never stands whole without it", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: 2 }));
    answer.payload.winAmount = 2;
    answer.player.balance += 2;
  });
  await game.untilVisible("WinPopup/WinPanel", { within: 20, every: 0 });
  const opened = game.time;
  const bare = [];
  while (!(await game.visible("WinPopup/Skip"))) {
    const { alpha } = await game.node("WinPopup");
    if (alpha > 0.5 && (await game.text("WinPopup/WinPanel/Amount")) === "") bare.push(alpha);
    await game.frames(1);
  }
  assert.deepEqual(bare, []);
  near(game.time - opened, 0.25, 0.05);
  await game.rest();
});

test("a win darkens the grid and lifts its cells, its popup comes after a pass, and each line shows twice once it has gone", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", twoLines);
  await game.untilVisible("WinDarkenOverlay", { within: 15 });
  near(await game.timeUntil(() => game.visible("WinPopup/WinPanel"), { every: 0.05 }), 2, 0.3);
  const shown = [];
  // No line amount while the popup shows, nor while it fades.
  await game.until(
    async () => {
      const now = [await amountOn(game, 7), await amountOn(game, 2)].join("|");
      if (await game.visible("WinPopup")) assert.equal(now, "|");
      // A line's amount fades in over 0.2 s as the one before fades out.
      else if (shown.at(-1) !== now && now !== "2|1") shown.push(now);
      return shown.length >= 5;
    },
    { within: 40, every: 0.05 },
  );
  // Each line's amount on its cell of the third reel, twice, then the labels go and every win plays on.
  assert.deepEqual(shown.slice(0, 5), ["|", "2|", "|1", "2|", "|1"]);
  await game.until(async () => [await amountOn(game, 7), await amountOn(game, 2)].join("|") === "|", { within: 10 });
  assert.equal(await game.visible("WinDarkenOverlay"), true);
  await game.rest();
  await game.checkBalance();
});

test("an answer without the player's balance leaves the balance at the last one plus the win", async (t) => {
  const game = await open(t);
  const sent = await spin(game, "lines", (answer) => delete answer.player);
  assert.ok(sent.payload.winAmount > 0);
  await game.rest();
  await game.checkBalance();
});

test("a yellow round shows the hole panels with its popup, and its end gives the congratulations, which close by themselves after 3 s, the motorboat and the base game back", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  assert.equal(await game.visible("FreeSpinsPopup/Card/Ribbon1"), true);
  assert.equal(await game.visible("FreeSpinsPopup/Card/Ribbon0"), false);
  game.server.force("grand coin");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("PigMeters/Grand/Holes", { within: 5 });
  await game.untilVisible("YellowPopup", { within: 5 });
  await game.untilVisible("Congratulations", { within: 60 });
  assert.equal(await game.text("FreeSpinCounter/Count"), "1 / 1");
  // They scale in over 0.35 s, hold 3 s and scale away over 0.25 s by themselves; the motorboat follows.
  near(await game.timeUntil(async () => !(await game.visible("Congratulations")), { every: 0 }), 0.35 + 3 + 0.25, 0.1);
  assert.equal((await game.nodes("Congratulations/Card/Collect")).length, 0);
  await game.untilVisible("Motorboat", { within: 5 });
  await game.rest();
  assert.equal(await game.visible("PigMeters/Grand/Holes"), false);
  assert.equal(await game.visible("FreeBackdrop"), false);
});

test("the server's count of free spins left decides the round: one above the trigger's plays on, to the spin that it calls the last", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  game.server.force("loss");
  const left = [2, 0];
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.freeSpinsRemaining = left.shift()), times: 2 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Congratulations", { within: 60 });
  assert.deepEqual(
    game.server.requests.filter(({ type }) => type === "SPIN").map(({ payload }) => payload.isFreeSpin),
    [false, true, true],
  );
  await game.rest();
});

test("a count of spins left above the round's total plays on under that total, and an answer without a count is the last", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 2));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  const left = [3, 1, undefined];
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.freeSpinsRemaining = left.shift();
      if (answer.payload.freeSpinsRemaining === undefined) delete answer.payload.freeSpinsRemaining;
    },
    times: 3,
  });
  await game.tap("FreeSpinsPopup/Card/Ok");
  const seen = [];
  await game.until(
    async () => {
      if (await game.visible("FreeSpinCounter")) {
        const shown = await game.text("FreeSpinCounter/Count");
        if (seen.at(-1) !== shown) seen.push(shown);
      }
      return game.visible("Congratulations");
    },
    { within: 120, every: 0.1 },
  );
  assert.deepEqual(seen, ["1 / 2", "2 / 2"]);
  assert.equal(game.server.requests.filter(({ payload }) => payload.isFreeSpin).length, 3);
  await game.rest();
});

test("the round's total counts its trigger's win, on the congratulations and on the win readout after them", async (t) => {
  const game = await open(t, { balance: 1000 });
  const paying = (amount) => (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: amount }));
    answer.payload.winAmount = amount;
    answer.player.balance += amount;
  };
  await spin(game, "blue pig", (answer) => {
    answer.payload.freeSpinsRemaining = 2;
    paying(2)(answer);
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("lines");
  game.server.force("lines");
  roundOf(game, 2, paying(1.25));
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Congratulations", { within: 60 });
  assert.equal(await game.text("Congratulations/Card/Total"), "4.5");
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), "4.5");
});

test("the free spins' music comes in with their backdrop, and each free spin is asked 0.8 s after the one before has landed", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "red pig", (answer) => (answer.payload.freeSpinsRemaining = 3));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  roundOf(game, 3);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("FreeSpinCounter", { within: 10, every: 0 });
  const music = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => /music/.test(clip));
  assert.ok((await music()).includes("free-spins-music"));
  // The base game's music fades out under it over 1 s.
  await game.step(1.05);
  assert.deepEqual(await music(), ["free-spins-music"]);
  const free = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  await game.until(async () => free() === 2, { within: 30, every: 0 });
  await game.until(async () => !(await game.tappable("Stop")), { within: 20, every: 0 });
  // The pause after a round of a run, then the one before a free spin.
  near(await game.timeUntil(async () => free() === 3, { within: 10 }), 0.5 + 0.3, 0.1);
  await game.rest();
});

test("the last free spin's coin moves its meter alone; the round's final meters come with the congratulations", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue pig", (answer) => {
    answer.payload.freeSpinsRemaining = 1;
    answer.payload.meters = { blue: 6, red: 7, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  roundOf(game, 1, (answer) => {
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "BlueCoin", coinId: 12, action: "added_to_meter", meterValueAfter: 7 },
    ];
    answer.payload.meters = { blue: 9, red: 11, yellow: { Grand: 10 } };
  });
  await game.tap("FreeSpinsPopup/Card/Ok");
  const seen = [];
  let shownAt;
  await game.until(
    async () => {
      const shown = [await game.text(meter("BluePig")), await game.text(meter("RedPig"))].join(" ");
      if (seen.at(-1) !== shown) [seen[seen.length], shownAt] = [shown, game.time];
      return game.visible("Congratulations");
    },
    { within: 60, every: 0 },
  );
  assert.deepEqual(seen, ["6 7", "7 7", "9 11"]);
  near(game.time - shownAt, 0, 0.05);
});

test("a trigger on autoplay ends the autoplay, which does not come back after the free spins", async (t) => {
  const game = await open(t, { balance: 1000 });
  game.server.force("blue pig");
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.freeSpinsRemaining = 1), times: 1 });
  await startAutoPlay(game, 10);
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Congratulations", { within: 60 });
  await game.rest();
  await game.step(3);
  const spins = game.server.requests.filter(({ type }) => type === "SPIN").map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(spins, [false, true]);
  assert.equal(await game.visible("AutoPlayStop"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: the congratulations come with their coin shower, which fades in as they scale in", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Congratulations", { within: 60, every: 0 });
  await game.step(0.1);
  assert.ok((await game.node("Congratulations")).scale.x < 1, "still scaling in");
  assert.equal(await game.visible("Congratulations/CoinShower"), true);
  assert.ok((await game.node("Congratulations/CoinShower")).alpha > 0);
  await game.rest();
});

/** The alpha of a picture's own colour, which its fades change. */
const colourAlpha = (node) => parseInt(node.color.slice(7), 16) / 255;

test("the motorboat crosses once after the congratulations, the base game's backdrop coming back from 40 % of its pass", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Motorboat", { within: 60, every: 0 });
  const start = game.time;
  let switched;
  while (await game.visible("Motorboat")) {
    const backdrop = await game.node("FreeBackdrop");
    if (switched === undefined && (!backdrop.visible || colourAlpha(backdrop) < 0.99)) switched = game.time - start;
    await game.frames(1);
  }
  const pass = game.time - start;
  near(switched / pass, 0.4, 0.05);
  await game.rest();
});

test("the hole panels of a yellow round stand clear of the reels, of the other tiers and inside the window, in landscape and portrait", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig");
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("PigMeters/Grand/Holes", { within: 5 });
  const apart = (a, b) =>
    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  for (const [width, height] of [LANDSCAPE, [1024, 768], PORTRAIT]) {
    await game.resize(width, height);
    await game.step(0.5);
    const reels = (await game.node("Board/Frame")).box;
    const panels = await game.nodes("PigMeters/Holes");
    assert.equal(panels.length, 6, `every tier shows its holes at ${width}×${height}`);
    for (const { box, path } of panels) {
      assert.ok(apart(box, reels), `${path} stands over the reels at ${width}×${height}`);
      assert.ok(
        box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
        `${path} is cut off at ${width}×${height}`,
      );
    }
    // Each tier's holes keep off every other tier's plate.
    const plates = (await game.nodes("PigMeters/Plate")).filter(({ path }) => !path.endsWith("/Holes/Plate"));
    for (const { box, path } of await game.nodes("PigMeters/Holes/Plate"))
      for (const plate of plates.filter((plate) => plate.path !== path.replace("/Holes/Plate", "/Plate")))
        assert.ok(apart(box, plate.box), `${path} stands over ${plate.path} at ${width}×${height}`);
    assert.equal((await game.nodes("PigMeters/Hole5")).length, 1, "the Mega tier shows its six holes");
    assert.deepEqual(await game.overflows("PigMeters"), [], "the tiers' names and values fit beside the holes");
  }
  await game.rest();
});

test("the congratulations give the round's total with the decimals it needs, grouped by thousands", async (t) => {
  const game = await open(t, { balance: 10000 });
  const paying = (amount) => (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: amount }));
    answer.payload.winAmount = amount;
  };
  await spin(game, "yellow pig", (answer) => {
    answer.payload.freeSpinsRemaining = 1;
    answer.payload.lineWins = [];
    answer.payload.winAmount = 0;
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("lines");
  roundOf(game, 1, paying(1234.5));
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Congratulations", { within: 60 });
  assert.equal(await game.text("Congratulations/Card/Total"), "1,234.5");
});

test("a jackpot paid with holes still open fills them before they clear, and the server's counts that differ are told of", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 2));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("grand coin");
  // The tier goes by its symbol: 16 is Grand whatever its name says, and a name alone counts where the id names none.
  let first = true;
  roundOf(game, 2, ({ payload }) => {
    if (!first) return;
    first = false;
    payload.jackpotWin = [
      { symbolId: 16, symbolName: "Major", winAmount: 0, position: [0, 0] },
      { symbolId: 0, symbolName: "Jumbo", winAmount: 0, position: [0, 0] },
    ];
    payload.yellowFSCollections = { Grand: 1 };
  });
  await game.tap("FreeSpinsPopup/Card/Ok");
  const holes = async () =>
    Promise.all([0, 1, 2, 3, 4].map(async (hole) => (await game.node(`PigMeters/Grand/Holes/Hole${hole}`)).sprite));
  await game.until(async () => (await holes()).every((sprite) => sprite === "symbol/16"), { within: 30, every: 0 });
  await game.until(async () => (await holes()).every((sprite) => sprite === "hole"), { within: 30 });
  const said = (start) => game.log.map(({ text }) => text).filter((text) => text.startsWith(start));
  assert.deepEqual(said("[PigMeters] Jackpot"), [
    '[PigMeters] Jackpot "Grand" paid with only 1/5 hole(s) shown filled. Filling the rest so the award reads correctly.',
    '[PigMeters] Jackpot "Grand" shows 0 hole(s) filled but yellowFSCollections says 1 on the spin it paid — the server ' +
      "should have reset it to 0. Keeping the client count; check the backend.",
  ]);
  assert.deepEqual(said("[PigMeters] jackpotWin"), [
    '[PigMeters] jackpotWin names an unknown tier (id 0, name "Jumbo"). Its holes cannot be cleared.',
  ]);
  await game.untilVisible("Congratulations", { within: 60 });
});

test("two yellow coins on one tier step it in turn from the value on screen", async (t) => {
  const game = await open(t);
  await spin(game, "two yellow coins on one tier", (answer) => {
    answer.payload.coinOverlays = [yellowCoin([0, 1], 2), yellowCoin([2, 3], 3)];
    answer.payload.meters = { blue: 3, red: 7, yellow: { Grand: 15 } };
  });
  const shown = [];
  await game.until(
    async () => {
      const value = await game.text(tier("Grand"));
      if (shown.at(-1) !== value) shown.push(value);
      return value === "0.6";
    },
    { within: 20, every: 0 },
  );
  assert.deepEqual(shown, ["0.4", "0.48", "0.6"]);
});

test("a game left in its free spins, by the quit dialog or a dropped link, comes back to the base game at the server's balance", async (t) => {
  for (const leave of [
    (game) => game.leave(),
    async (game) => {
      game.server.drop();
      await game.untilVisible("DisconnectPopup", { within: 30 });
      await game.leave();
    },
  ]) {
    const game = await open(t, { balance: 1000 });
    let last;
    game.server.force("red pig");
    game.server.fault("SPIN", { edit: (answer) => (last = answer.payload), times: 20 });
    await game.tap("Spin");
    await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
    const spins = Number(await game.text("FreeSpinsPopup/Card/Spins"));
    await game.tap("FreeSpinsPopup/Card/Ok");
    await game.until(() => last.freeSpinsRemaining <= spins - 3, { within: 200 });
    await game.step(0.3);
    await leave(game);
    // The play-money server closes the round at the next entry; the init says that no free spins are open.
    await game.enter();
    assert.equal(await game.visible("FreeSpinCounter"), false);
    assert.equal(await game.visible("GoodLuck"), true);
    const music = (await game.playing()).map(({ clip }) => clip).filter((clip) => /music/.test(clip));
    assert.deepEqual(music, ["music"]);
    await game.checkBalance();
    // The next spin is a paid one, and the server takes its stake of 1.
    const balance = game.server.balance;
    const sent = game.server.requests.length;
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => game.server.requests.length > sent, { within: 10 });
    assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: false });
    await game.rest();
    assert.equal(game.log.filter(({ text }) => /Free spins are due/.test(text)).length, 0);
    near(game.server.balance, balance - 1, 0.001);
    await game.checkBalance();
  }
});

test("a trigger that names no spins still starts the round and asks for a free spin", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "0-spin trigger");
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Spins"), "0");
  const sent = game.server.requests.length;
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.until(async () => game.server.requests.length > sent, { within: 10 });
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: true });
});

test("jackpot spaces of the server that differ from a panel's holes are reported", async (t) => {
  const game = await launch(t, "SL_SV", {
    before: (server) =>
      server.fault("game:init", { edit: (init) => (init.features.yellowPig.jackpotLevels.Grand = 7), times: 1 }),
  });
  const said = 'Server says jackpot "Grand" fills at 7 space(s) but the UI has 5 hole(s)';
  assert.ok(game.log.some(({ text }) => text.includes(said)));
});

test("a line without a cell on the third reel carries its amount on its own last cell", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", (answer) => {
    Object.assign(answer.payload, { coinOverlays: [], mysteryReveals: [], winAmount: 3 });
    answer.payload.lineWins = [
      { lineIndex: 0, symbolId: 5, winAmount: 2, positions: ["0,0", "0,1", "0,2"] },
      { lineIndex: 1, symbolId: 1, winAmount: 1, positions: ["2,0", "1,1"] },
    ];
  });
  // The middle row of the second reel, not a cell of the third.
  assert.deepEqual(await cellsShowing(game, [6, 7, 12], "1"), [6]);
});

test("the symbol card of a wild without a description gives the game's words, and a symbol without pays gives nothing", async (t) => {
  const game = await wildFirst(t, (init) => {
    init.uiData.paylines.symbols[10].description = "";
    init.uiData.paylines.symbols[1].payout = {};
    init.uiData.paylines.symbols[1].description = "A gem.";
  });
  for (const [cell, shown] of [
    ["Reel0/Row0", "Substitutes for all symbols except the Blue, Yellow and Red Piggy."],
    ["Reel1/Row0", ""],
    // 75, 15 and 4 times the bet of 0.04.
    ["Reel2/Row0", "X5   3\nX4   0.6\nX3   0.16"],
  ]) {
    await game.tap(cell);
    assert.equal(await game.text("SymbolInfoCard"), shown, cell);
  }
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
});

test("OK scales the free spins' popup away over 0.25 s", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue pig", (answer) => (answer.payload.freeSpinsRemaining = 3));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  // Once it stands whole.
  await game.step(0.5);
  const pressed = game.time;
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilHidden("FreeSpinsPopup", { every: 0 });
  near(game.time - pressed, 0.25, 0.05);
});

test("the round's end fades the jackpot panels out over 0.4 s before the congratulations", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("YellowPopup", { within: 5 });
  await game.untilVisible("PigMeters/Grand/Holes", { within: 5 });
  await game.until(async () => game.server.requests.length === 2, { within: 10 });
  await game.untilVisible("Congratulations", { within: 60, every: 0 });
  near(await game.timeUntil(async () => !(await game.visible("PigMeters/Grand/Holes")), { every: 0 }), 0.4, 0.05);
});

test("a line's amount fades in on its cell at its own size, without growing in", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", (answer) => {
    Object.assign(answer.payload, { coinOverlays: [], mysteryReveals: [], winAmount: 3 });
    answer.payload.lineWins = [
      { lineIndex: 0, symbolId: 5, winAmount: 2, positions: ["0,0", "0,1", "0,2"] },
      { lineIndex: 1, symbolId: 1, winAmount: 1, positions: ["2,0", "2,1", "2,2"] },
    ];
  });
  const label = (cell) => `WinAmounts/Cell${cell}/WinLineText`;
  const alpha = async (cell) => parseInt((await game.node(label(cell))).color.slice(7), 16) / 255;
  const [cell] = await cellsShowing(game, [2, 12], "2");
  const scales = [];
  const fade = await game.timeUntil(
    async () => {
      scales.push((await game.node(label(cell))).scale.x);
      return (await alpha(cell)) >= 1;
    },
    { every: 0 },
  );
  near(fade, 0.2, 0.05);
  assert.deepEqual([...new Set(scales)], [1]);
});

/**
 * In each landscape window, the pigs and the jackpot tiers stand over none of the pictures at the edges of the backdrop
 * `selector` (the usual places, the first two): it shows them only where they are clear of the meters.
 */
async function checkMetersClearOfPictures(game, selector, full) {
  const faults = [];
  for (const [width, height] of [LANDSCAPE, [1920, 1080], [1280, 720], ODD_WINDOWS["wide phone"]]) {
    await game.resize(width, height);
    await game.step(1.6);
    const { box, sprite } = await game.node(selector);
    if (sprite !== full) continue;
    const drawn = Math.max(box.width, box.height * (16 / 9));
    const scale = drawn / 1920;
    const pictures = sceneryPlaces.slice(0, 2).map(({ size, spots: [spot] }) => {
      const side = size * scale;
      const x = box.x + box.width / 2 + (spot.x - 960) * scale;
      const y = box.y + box.height / 2 + (spot.y - 420 - 540) * scale;
      return { x: x - side / 2, y: y - side / 2, width: side, height: side };
    });
    for (const meter of ["BluePig", "YellowPig", "RedPig", "Mega", "Grand", "Major", "Maxi", "Minor", "Mini"]) {
      const { box: over } = await game.node(`PigMeters/Landscape/${meter}/${meter.endsWith("Pig") ? "Pig" : "Plate"}`);
      if (pictures.some((picture) => !apart(over, picture))) faults.push(`${width}x${height}: ${meter} over a picture`);
    }
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
  assert.deepEqual(faults, []);
}

test("in every upright window the money bag and the coin stand whole beside the win readout, and the free spins' pig", async (t) => {
  const game = await open(t, { balance: 1000 });
  await uprightPiecesClear(game, vaultPlaces, ["money bag", "coin"]);
  await spin(game, "blue and red pigs", (answer) => (answer.payload.freeSpinsRemaining = 9));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  await uprightPiecesClear(game, vaultPlaces, ["pig", "coin"], { selector: "FreeBackdrop" });
});

test("the money bag, the coins and the free spins' pig stand at the backdrops' edges only where the meters leave them whole", async (t) => {
  const game = await open(t, { balance: 1000 });
  await checkMetersClearOfPictures(game, "Background", "backdrop");
  await checkEdgeScenery(game, { aspect: 2.7 });
  await spin(game, "blue and red pigs", (answer) => (answer.payload.freeSpinsRemaining = 9));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  await checkMetersClearOfPictures(game, "FreeBackdrop", "backdrop-free");
  await checkEdgeScenery(game, {
    selector: "FreeBackdrop",
    full: "backdrop-free",
    bare: "bare-backdrop-free",
    aspect: 2.7,
  });
});

test("the meters that a player has filled are there again when the game is entered anew", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 3; round++) {
    await spin(game, "coins");
    await game.rest();
  }
  const filled = game.server.session.state.meters;
  assert.ok(filled.blue > 3, "the blue pig has been fed");
  const shown = [await game.text(meter("BluePig")), await game.text(meter("RedPig")), await game.text(tier("Grand"))];
  await game.leave();
  await game.enter();
  assert.deepEqual(game.server.session.state.meters, filled);
  assert.deepEqual(
    [await game.text(meter("BluePig")), await game.text(meter("RedPig")), await game.text(tier("Grand"))],
    shown,
  );
});

test("the jackpot tiers keep the bar's margin from the window's edges, clear of the reels, in every shape of window", async (t) => {
  const game = await open(t);
  // 27 of the 1920 by 1080 that the window shows, turned in an upright window.
  const margin = (width, height) => 27 * Math.min(Math.max(width, height) / 1920, Math.min(width, height) / 1080);
  const near = [];
  for (const [width, height] of [LANDSCAPE, [1280, 720], [1560, 720], [1024, 768], PORTRAIT, [720, 1560]]) {
    await game.resize(width, height);
    await game.step(1);
    const reels = (await game.node("Board/Frame")).box;
    const plates = (await game.nodes("PigMeters/Plate")).filter(({ path }) => !path.endsWith("/Holes/Plate"));
    assert.equal(plates.length, 6, `six tiers at ${width}×${height}`);
    for (const { box, path } of plates) {
      const gap = Math.min(box.x, box.y, width - box.x - box.width, height - box.y - box.height);
      if (gap < margin(width, height)) near.push(`${path} at ${width}×${height}: ${Math.round(gap)} px`);
      assert.ok(
        box.x + box.width <= reels.x ||
          reels.x + reels.width <= box.x ||
          box.y + box.height <= reels.y ||
          reels.y + reels.height <= box.y,
        `${path} stands over the reels at ${width}×${height}`,
      );
    }
  }
  assert.deepEqual(near, []);
});

test("every control sounds the button's click, the spin, the bet steps, the autoplay panel and its stop, but a bet step onto the highest bet, which sounds the max bet", async (t) => {
  const game = await open(t, { balance: 1000 });
  const controls = new Set(["click", "spin", "bet", "max-bet", "whoosh", "open", "select"]);
  const heard = async (action) => {
    const from = game.sounds.length;
    await action();
    await game.step(0.1);
    return game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .filter((clip) => controls.has(clip));
  };
  // The lowest bet steps down round to the highest, and on up round to the lowest again.
  assert.deepEqual(await heard(() => game.tap("BetMinus")), ["max-bet"]);
  assert.deepEqual(await heard(() => game.tap("BetPlus")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("BetPlus")), ["click"]);
  await checkAutoPlayClicks(game, heard);
});

test("a bet step under an open symbol card rewrites its pays and gives it its full 1.5 s again", async (t) => {
  const game = await wildFirst(t, () => {});
  await game.tap("Reel2/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   3\nX4   0.6\nX3   0.16");
  await game.step(1);
  await game.tap("BetPlus");
  assert.equal(await game.text("SymbolInfoCard"), "X5   6\nX4   1.2\nX3   0.32");
  await game.step(1.3);
  assert.ok(await game.visible("SymbolInfoCard"), "it stays past the first card's 1.5 s");
  await game.step(0.3);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("a press short of 3 s spins; a 3 s hold opens autoplay without a spin, and its endless choice counts nothing", async (t) => {
  const game = await open(t);
  const spinsSent = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  await game.hold("Spin", 2.9);
  await game.until(() => spinsSent() === 1);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.rest();
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  assert.equal(spinsSent(), 1);
  for (const choice of ["Auto10", "Auto50", "Auto100", "Auto200", "Auto500", "AutoEndless"])
    assert.equal(await game.tappable(choice), true, choice);
  await game.tap("AutoEndless");
  await game.untilHidden("AutoPlayPanel");
  await game.until(() => spinsSent() === 2);
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  await game.until(() => spinsSent() === 3, { within: 20 });
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  await game.tap("AutoStop");
  await game.rest();
  assert.equal(spinsSent(), 3);
  assert.equal(await game.tappable("Spin"), true);
});

test("the speed button steps normal, turbo, quick and back, showing only the speed in use", async (t) => {
  const game = await open(t);
  const speeds = ["NormalSpeed", "TurboSpeed", "QuickSpeed"];
  for (const step of [0, 1, 2, 0]) {
    assert.deepEqual(
      await Promise.all(speeds.map((speed) => game.visible(speed))),
      speeds.map((_, at) => at === step),
      speeds[step],
    );
    await game.tap(speeds[step]);
    await game.step(0.2);
  }
});

test("details: without a credit divisor a spin stakes 25 bets; an upright phone takes its backdrop, a desktop turns the wide one; an error takes the exit question's place", async (t) => {
  const game = await launch(t, "SL_SV", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ gameData }) => {
          gameData.creditDivisor = 0;
          gameData.totalLines = 10;
          delete gameData.lines;
        },
      });
    },
  });
  // The lowest bet is 0.04.
  assert.equal(await game.text("BetControls/Bet/Value"), "1");
  const backdrop = async () => [(await game.node("Stage/Background")).sprite, (await game.node("OC/Stage")).rotation];
  await game.resize(...PORTRAIT);
  await game.step(0.6);
  assert.deepEqual(await backdrop(), ["backdrop-portrait", 0]);
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.step(0.6);
  assert.deepEqual(await backdrop(), ["bare-backdrop", -90]);
  await game.resize(...LANDSCAPE);
  await game.step(0.6);
  await game.back();
  await game.untilVisible("QuitPopup");
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.visible("QuitPopup"), false);
});

test("details: an init that fails 5 s in is told at once, not after the 20 s wait", async (t) => {
  const game = await launch(t, "SL_SV");
  await game.leave();
  game.server.fault("game:init", { malformed: true, delay: 5000, times: 1 });
  await game.enter({ ready: false });
  near(await game.timeUntil(() => game.visible("ErrorPopup"), { within: 25 }), 5, 0.5);
  assert.deepEqual(await game.texts("ErrorPopup"), ["Connection Error", "Game failed to initialize.", "Exit Game"]);
  game.takeFaults();
});

test("details: a line's unusable cell is an error and skipped; a line without a usable cell, or without cells, is an error and dropped", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  let lines;
  await spin(game, "lines", ({ payload }) => {
    lines = payload.lineWins.map(({ lineIndex }) => lineIndex);
    payload.lineWins[0].positions = ["x", ...payload.lineWins[0].positions];
    payload.lineWins[1].positions = [];
    payload.lineWins.push({ ...payload.lineWins[0], lineIndex: 99, positions: ["y"] });
  });
  await game.frames(2);
  const said = game.log.slice(from).map(({ level, text }) => `${level} ${text}`);
  for (const line of [
    `error [InitDataConverter] Line ${lines[0]} has an unusable position 'x' — skipped.`,
    `error [InitDataConverter] Line ${lines[1]} produced no usable positions — dropped.`,
    "error [InitDataConverter] Line 99 has an unusable position 'y' — skipped.",
    "error [InitDataConverter] Line 99 produced no usable positions — dropped.",
  ])
    assert.ok(said.includes(line), `${line}\n${said.join("\n")}`);
  await game.rest();
});

test("the symbol card writes a pay to three decimals: 1.23456 as 1.235", async (t) => {
  const game = await wildFirst(t, (init) => (init.uiData.paylines.symbols[2].payout = { 5: 30.864, 4: 15, 3: 4 }));
  await game.tap("Reel2/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   1.235\nX4   0.6\nX3   0.16");
});

test("a tap on the reels while they turn opens no card", async (t) => {
  const game = await wildFirst(t, () => {});
  await spin(game, "loss");
  await game.step(0.3);
  for (const cell of ["Reel2/Row0", "Reel1/Row1"]) {
    await game.tap(cell);
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), false, cell);
  }
});

test("details: free spins count from 1 of their total, never past it, under the WIN caption even at nothing once one has landed", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue pig", (answer) => (answer.payload.freeSpinsRemaining = 3));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  roundOf(game, 3);
  await game.tap("FreeSpinsPopup/Card/Ok");
  const seen = [];
  await game.until(
    async () => {
      if (await game.visible("FreeSpinCounter")) {
        const shown = [await game.text("FreeSpinCounter/Count"), ...(await game.texts("WinReadout"))].join(" ");
        if (seen.at(-1) !== shown) seen.push(shown);
      }
      return game.visible("Congratulations");
    },
    { within: 120, every: 0.1 },
  );
  // The first turns under what the trigger's spin left on the readout, here its good-luck caption.
  assert.deepEqual(seen, ["1 / 3 GOOD LUCK!", "1 / 3 WIN 0", "2 / 3 WIN 0", "3 / 3 WIN 0"]);
});

test("details: a second stop within the second is not taken, and unanswered pings open the reconnection popup once", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.5);
  let from = game.sounds.length;
  await game.tap("Stop");
  await game.step(0.3);
  await game.tap("Stop");
  await game.frames(1);
  // The first press lands the reels at once; the second is not heard.
  assert.deepEqual(
    game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "reel-stop"),
    ["click"],
  );
  await game.rest();

  game.server.fault("game:ping", { silence: true });
  from = game.sounds.length;
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 20, every: 0 });
  await game.step(0.5);
  // Grown once, it only changes its count; a popup opens without a sound.
  const scales = [];
  await game.until(
    async () => {
      scales.push((await game.node("ReconnectPopup")).scale.x);
      return game.visible("ReconnectPopup/text=4 / 5");
    },
    { within: 10, every: 0 },
  );
  assert.deepEqual([...new Set(scales)], [1]);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    [],
  );
});

test("details: every pig's round plays yellow's popup with the jackpot panels, then blue's, then red's, whose glow holds 2 s in all", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "every pig", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 12, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  const ribbons = [];
  for (const index of [0, 1, 2]) ribbons.push(await game.visible(`FreeSpinsPopup/Ribbon${index}`));
  assert.deepEqual(ribbons, [true, true, true]);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("YellowPopup", { within: 10 });
  near(await game.timeUntil(() => game.visible("BluePopup"), { within: 5 }), 0.35 + 1.5 + 0.25 + 0.5, 0.15);
  near(await game.timeUntil(() => game.visible("RedPopup"), { within: 5 }), 0.35 + 1.5 + 0.25 + 0.5, 0.15);
  near(
    await game.timeUntil(async () => !(await game.visible("RedPopup")), { within: 5 }),
    0.35 + 0.5 + 0.3 + 0.5 + 0.35,
    0.15,
  );
});

test("details: a pig name the game does not know is warned of once, however often it comes, and starts nothing", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (let round = 0; round < 2; round++) {
    await spin(game, "loss", (answer) => (answer.payload.triggeredFeatures = ["green_pig", "jackpot_grand"]));
    await game.rest();
  }
  const warned = game.log.filter(({ text }) => text.startsWith("[FreeSpins] Unrecognised feature name"));
  assert.deepEqual(
    warned.map(({ level, text }) => [level, text]),
    [
      [
        "warning",
        '[FreeSpins] Unrecognised feature name "green_pig" from the server. It will be ignored — if the backend renamed a pig feature, update PigFeatures.Parse.',
      ],
    ],
  );
  assert.equal(await game.visible("FreeSpinsPopup"), false);
});

test("details: a blue trigger whose meter reads its default of 9 is warned of, and its popup shows the 9", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue pig", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 9, red: 7, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text ===
          "[FreeSpins] Blue triggered but its meter reads the default 9 on the trigger spin. The blue popup will show that value. If the backend now resets the meter on the trigger response rather than at the end of the round, the award has to come from a new field instead.",
    ),
  );
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("BluePopup", { within: 10 });
  assert.equal(await game.text("BluePopup/Card/Value"), "9");
});

test("details: a cell of the answer that is no number, or that a short row lacks, is logged and lands as symbol 0", async (t) => {
  for (const [edit, line, cell] of [
    [(matrix) => (matrix[0][2] = "X"), "Failed to parse symbol: X", "Reel2/Strip/Row0"],
    [(matrix) => matrix[2].pop(), "Invalid server data at row 2, col 4", "Reel4/Strip/Row2"],
  ]) {
    const game = await open(t);
    await spin(game, "loss", (answer) => {
      edit(answer.matrix);
      answer.payload.lineWins = [];
      answer.payload.winAmount = 0;
    });
    await game.rest();
    const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
    assert.deepEqual(errors, [line]);
    assert.equal((await game.node(`Window/${cell}`)).sprite, "symbol/0");
    assert.equal(await game.shownBalance(), game.server.balance);
    game.takeFaults();
    await game.close();
  }
});

test("details: OK is taken only once the free spins' popup stands whole; then the first free spin is asked 0.25 + 0.5 + 1 s on", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "red pig", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 3, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilVisible("FreeSpinsPopup/Card/Ok", { within: 30 });
  const sent = game.server.requests.length;
  // A press while the popup swells in is not taken.
  await game.frames(3);
  assert.ok((await game.node("FreeSpinsPopup")).scale.x < 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.step(3);
  assert.equal(await game.visible("FreeSpinsPopup"), true);
  assert.equal(game.server.requests.length, sent);
  await game.tap("FreeSpinsPopup/Card/Ok");
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinsPopup")), { within: 5, every: 0 }), 0.25, 0.05);
  near(await game.timeUntil(() => game.server.requests.length > sent, { within: 5, every: 0 }), 0.5 + 1, 0.1);
});

test("details: a win's amount counts up evenly, and its plaque fades out on a quadratic ease-in", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: 12 }));
    answer.payload.winAmount = 12;
    answer.player.balance += 12;
  });
  await game.until(() => game.visible("WinPopup/Skip"), { within: 20, every: 0 });
  const counting = game.time;
  await game.step(1);
  near(Number(await game.text("WinPopup/WinPanel/Amount")), 6, 0.3);
  await game.until(async () => (await game.node("WinPopup")).alpha < 1, { within: 10, every: 0 });
  const fading = game.time - 1 / 60;
  await game.step(fading + 0.15 - game.time);
  near((await game.node("WinPopup")).alpha, 0.75, 0.06);
  assert.ok(game.time - counting > 2, "after the count");
  await game.rest();
});

test("details: the free spins' popup stacks the ribbons of the pigs that started them around its middle, a single one centred", async (t) => {
  for (const [outcome, shown] of [
    ["red pig", [2]],
    ["blue pig", [0]],
    ["blue and red pigs", [0, 2]],
    ["every pig", [0, 1, 2]],
  ]) {
    const game = await open(t, { balance: 1000 });
    await spin(game, outcome, (answer) => (answer.payload.freeSpinsRemaining = 9));
    await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
    const ribbons = [];
    for (const index of [0, 1, 2]) {
      const ribbon = await game.node(`FreeSpinsPopup/Card/Ribbon${index}`);
      if (ribbon.visible) ribbons.push([index, ribbon.position.y]);
    }
    assert.deepEqual(
      ribbons.map(([index]) => index),
      shown,
      outcome,
    );
    const ys = ribbons.map(([, y]) => y);
    const middle = (Math.max(...ys) + Math.min(...ys)) / 2;
    assert.ok(Math.abs(middle + 90) < 0.5, `${outcome}: ${ys}`);
    for (let index = 1; index < ys.length; index++) assert.ok(ys[index - 1] - ys[index] >= 60, `${outcome}: ${ys}`);
  }
});

test("details: a pig's popup scales in on an out-back ease over 0.35 s, and the red one's waves come 0.21 s in", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "red pig", (answer) => {
    answer.payload.freeSpinsRemaining = 9;
    answer.payload.meters = { blue: 3, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.until(() => game.visible("RedPopup"), { within: 10, every: 0 });
  const opened = game.time - 1 / 60;
  const at = (seconds) => game.step(opened + seconds - game.time);
  await at(0.19);
  assert.equal(await game.visible("WildWaves"), false, "no waves yet");
  // Seven tenths of the way, an out-back ease stands 8 % past the size that it comes back to.
  await at(0.245);
  near((await game.node("RedPopup")).scale.x, 1.08, 0.03);
  assert.equal(await game.visible("WildWaves"), true);
  await at(0.36);
  near((await game.node("RedPopup")).scale.x, 1, 0.01);
  await game.rest();
});

test("details: a count-up takes the decimals its size needs, 1.5 in hundredths and 40 in whole units; the bet and spin stay shut while it stands, and Skip comes once the plaque has faded in", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (const [amount, zero, whole] of [
    [1.5, "0.00", "1.50"],
    [40, "0", "40"],
  ]) {
    await spin(game, "lines", (answer) => {
      answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: amount }));
      answer.payload.winAmount = amount;
      answer.player.balance += amount;
    });
    await game.untilVisible("WinPopup/WinPanel", { within: 20 });
    // The amount pops in from nothing, so it is read from its label.
    assert.equal((await game.node("WinPopup/WinPanel/Amount")).text, zero);
    assert.equal(await game.visible("WinPopup/Skip"), false);
    assert.equal(await game.tappable("BetPlus"), false);
    assert.equal(await game.tappable("Spin"), false);
    near(await game.timeUntil(() => game.visible("WinPopup/Skip"), { within: 2 }), 0.25, 0.05);
    await game.tap("WinPopup/Skip");
    await game.frames(1);
    assert.equal(await game.text("WinPopup/WinPanel/Amount"), whole);
    await game.rest();
  }
});

test("details: the back key over a low-balance message puts the exit question in its place at once; again, it closes through 1.1 in 0.1 s and shrinks away in 0.2 s", async (t) => {
  const game = await open(t, { balance: 0.5 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  await game.step(0.4);
  await game.back();
  await game.frames(1);
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.step(0.4);
  const card = async () => (await game.node("QuitPopup")).scale.x;
  near(await card(), 1, 0.001);
  await game.back();
  await game.step(0.1);
  near(await card(), 1.1, 0.03);
  near(await game.timeUntil(async () => !(await game.visible("QuitPopup"))), 0.2, 0.04);
  // The exit question only closed: the game goes on.
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a coin's landing on its meter sounds the meter, a yellow coin's on its tier the tier's rise, and a mystery opens with its own sound 1 s after the last column has landed", async (t) => {
  const game = await open(t);
  const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip).length;
  await spin(game, "coins", blueAndYellow());
  await game.until(async () => (await game.text(meter("BluePig"))) === "4", { within: 10, every: 0 });
  assert.equal(heard("coin"), 1);
  assert.equal(heard("coins"), 0);
  await game.until(async () => (await game.text(tier("Grand"))) === "0.48", { within: 6, every: 0 });
  // The yellow coin reached its pig without a meter's sound.
  assert.deepEqual([heard("coin"), heard("coins")], [1, 1]);
  await game.rest();

  const stops = heard("reel-stop");
  await spin(game, "mystery");
  await game.until(() => heard("reel-stop") === stops + 5, { within: 12, every: 0 });
  const landed = game.time;
  await game.until(() => heard("reveal") === 1, { within: 3, every: 0 });
  // The last column's stop sounds as it starts to drop: its 0.6 s pause, the rest of its 0.665 s landing, then 1 s.
  near(game.time - landed, 0.665 + 1, 0.05);
  await game.rest();
});

test("details: a popup skipped during a pass of the wins lets that pass end and the pause after it pass before the lines come in turn", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", twoLines);
  // The popup opens as a pass of every win begins; the passes then come every 2 s, a second of frames and the pause.
  await game.untilVisible("WinPopup/WinPanel", { within: 20 });
  const opened = game.time;
  await game.step(2.3);
  await game.tap("WinPopup/Skip");
  await game.untilHidden("WinPopup", { within: 2 });
  await game.until(async () => (await amountOn(game, 7)) === "2", { within: 5, every: 0 });
  // The pass under way when it closed ends 3 s after the popup opened, and its pause a second later.
  near(game.time - opened, 4, 0.05);
});

test("details: the reels' sound goes on past its clip's length while an answer keeps them turning", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 10_000, times: 1 });
  await game.tap("Spin");
  // The clip lasts 8 s.
  await game.step(9);
  const heard = (await game.playing()).find(({ clip }) => clip === "reel-spin");
  assert.equal(heard?.volume, 1);
  await game.rest();
});

test("details: through free spins the stop stands in the spin button's place, pressable while a spin turns and shut between them", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "blue and red pigs", (answer) => {
    answer.payload.freeSpinsRemaining = 3;
    answer.payload.meters = { blue: 12, red: 20, yellow: { Grand: 10 } };
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  const seen = new Set();
  for (let step = 0; step < 600; step++) {
    const spinButton = [await game.visible("SpinControls/Spin"), await game.tappable("SpinControls/Spin")];
    seen.add(
      JSON.stringify([
        ...spinButton,
        await game.visible("SpinControls/Stop"),
        await game.tappable("SpinControls/Stop"),
      ]),
    );
    await game.step(0.05);
  }
  assert.deepEqual([...seen].sort(), ["[false,false,true,false]", "[false,false,true,true]"]);
});

test("details: coins without an action step their meter in even shares, one moving nothing where the steps run short", async (t) => {
  const game = await open(t);
  await spin(game, "coins", (answer) => {
    answer.payload.coinOverlays = [0, 1, 2].map((index) => ({
      position: [index, index],
      coin: "BlueCoin",
      coinId: 12,
    }));
    answer.payload.meters = { blue: 5, red: 7, yellow: { Grand: 10 } };
  });
  const readings = [];
  await game.until(
    async () => {
      const shown = await game.text(meter("BluePig"));
      if (readings.at(-1) !== shown) readings.push(shown);
      return game.tappable("Spin");
    },
    { within: 30, every: 0 },
  );
  assert.deepEqual(readings, ["3", "4", "5"]);
  const warned = game.log.filter(({ text }) => text.startsWith("[Meters] coinOverlays["));
  assert.deepEqual(
    warned.map(({ level, text }) => [level, text.slice(0, 45)]),
    [["warning", '[Meters] coinOverlays[0] has no "action" fiel']],
  );
});

test("details: coins that the server words oddly are told of one by one, and move no meter the words do not give", async (t) => {
  const game = await open(t);
  await spin(game, "coins", (answer) => {
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "BlueCoin", coinId: 12, action: "doubled" },
      { position: [1, 1], coin: "YellowCoin", coinId: 13, action: "added_to_meter", jackpotMultiplierAdded: 2 },
      { position: [2, 2], coin: "RedCoin", coinId: 14, action: "ADDED_TO_METER" },
      { position: [1], coin: "BlueCoin", coinId: 12, action: "added_to_meter", meterValueAfter: 4 },
      { position: [0, 3], coin: "Purple", coinId: 99, action: "added_to_meter" },
    ];
    answer.payload.meters = { blue: 3, red: 9, yellow: { Grand: 10 } };
  });
  const red = new Set();
  await game.until(
    async () => {
      red.add(await game.text(meter("RedPig")));
      return game.tappable("Spin");
    },
    { within: 30, every: 0 },
  );
  // The red coin's meter waits for the resync, which lands it on the server's value.
  assert.deepEqual([...red], ["7", "9"]);
  assert.equal(await game.text(meter("BluePig")), "3");
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[Meters] ")).map(({ level, text }) => [level, text]),
    [
      [
        "warning",
        '[Meters] coinOverlays[0] has an unrecognised action "doubled". The coin will fly and jump its pig, but no meter will move. Add the new action to CoinPlanBuilder.',
      ],
      [
        "warning",
        '[Meters] coinOverlays[1] is a yellow coin marked "added_to_meter" but names no addedToJackpot tier, so no jackpot coin can be sent on. The coin still flies to the Yellow Pig.',
      ],
      [
        "warning",
        '[Meters] coinOverlays[2] says "added_to_meter" but carries no meterValueAfter, so its meter text cannot be ticked as it lands. The end-of-beat resync will still land the meter on the server\'s value.',
      ],
      ["error", "[Meters] coinOverlays entry has no usable [row, col] position."],
      [
        "error",
        '[Meters] coinOverlays entry has neither a coin id (99) nor a recognised name ("Purple"). Skipping it.',
      ],
    ],
  );
  game.takeFaults();
});

test("details: more jackpot tiers moved than yellow coins landed is warned of, and each tier still reaches the server's value", async (t) => {
  const tiers = { Mega: 1000, Grand: 200, Major: 50, Maxi: 25, Minor: 10, Mini: 5 };
  const game = await open(t, { meters: { blue: 3, red: 7, yellow: tiers } });
  await spin(game, "coins", (answer) => {
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "YellowCoin", coinId: 13 },
      { position: [1, 1], coin: "YellowCoin", coinId: 13 },
    ];
    answer.payload.meters = { blue: 3, red: 7, yellow: { ...tiers, Grand: 202, Major: 52, Maxi: 27 } };
  });
  await game.untilTappable("Spin", { within: 30 });
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text ===
          "[Meters] 3 jackpot tiers moved but only 2 yellow coin(s) landed. Some coins will send more than one jackpot coin onward.",
    ),
  );
  for (const [name, value] of [
    ["Grand", 202],
    ["Major", 52],
    ["Maxi", 27],
  ])
    assert.equal(Number(await game.text(tier(name))), value * 0.04, name);
});

test("details: leaving shows no loading popup on its way to the lobby", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  let loading = false;
  await game.until(
    async () => {
      loading ||= await game.visible("LoadingPopup");
      return !(await game.isInGame());
    },
    { every: 0 },
  );
  assert.equal(loading, false);
});

test("details: the autoplay panel slides up over 0.35 s and back down before it hides; the settings fade in over 0.35 s", async (t) =>
  checkPanelMotions(await open(t)));

test("a symbol without pays opens an empty card, whatever its description, for its 1.5 s", async (t) => {
  const game = await launch(t, "SL_SV", {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) =>
          Object.assign(init.uiData.paylines.symbols[1], { payout: {}, description: "High value symbol." }),
        times: 1,
      }),
  });
  await spin(game, "loss", twoLines);
  await game.rest();
  await game.tap("Reel0/Row0");
  assert.deepEqual([await game.visible("SymbolInfoCard"), await game.text("SymbolInfoCard")], [true, ""]);
  await game.step(1.4);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.2);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("details: a symbol of the result that the game has no picture for is warned of and drawn as symbol 0", async (t) =>
  checkUnknownSymbolWarned(await open(t)));

test("details: mystery lockers and coins that the board cannot hold are each told as errors, the rest shown", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  await spin(game, "mystery", (answer) => {
    answer.payload.mysteryReveals.push(
      { position: [1], revealedSymbolId: 3 },
      { position: [4, 2], revealedSymbolId: 3 },
      { position: [0, 5], revealedSymbolId: 3 },
    );
  });
  await game.untilVisible("CellOverlays/Cell1_2/Locker", { within: 5 });
  await game.rest();
  await spin(game, "coins", (answer) => {
    const coin = answer.payload.coinOverlays.find(({ coinId }) => coinId === answer.payload.coinOverlays[0].coinId);
    answer.payload.coinOverlays.push({ ...coin, position: [3, 1] });
  });
  await game.rest();
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => /^\[SlotView\] (Mystery|mystery|Coin overlay)/.test(text))
      .map(({ level, text }) => [level, text]),
    [
      ["error", "[SlotView] mysteryReveals entry has no usable [row, col] position."],
      ["error", "[SlotView] Mystery reveal at row 4, col 2 is outside the 5x3 grid."],
      ["error", "[SlotView] Mystery reveal at row 0, col 5 is outside the 5x3 grid."],
      ["error", "[SlotView] Coin overlay at row 3, col 1 is outside the 5x3 grid."],
    ],
  );
  await game.checkBalance();
});

test("a tap on a symbol clicks as it opens its card and as it closes it", async (t) => {
  const game = await wildFirst(t, () => {});
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = clicks();
  await game.tap("Reel2/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.tap("Reel2/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.frames(1);
  assert.equal(clicks(), before + 2);
});

test("details: lines that a round names at a win of 0 still show", async (t) => {
  const game = await open(t);
  await spin(game, "lines", ({ payload }) => Object.assign(payload, { winAmount: 0, totalWin: 0, grandTotalWin: 0 }));
  let boxed = false;
  for (let look = 0; look < 40 && !boxed; look++, await game.step(0.25)) boxed = await game.visible("WinAnimation");
  assert.ok(boxed, "the lines show");
});

test("a win holds the round while it presents: a spin pressed before its popup is up starts nothing", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", twoLines);
  await game.untilVisible("WinDarkenOverlay", { within: 15, every: 0 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const before = spins();
  await game.step(0.5);
  assert.equal((await game.node("Spin")).interactable, false);
  game.server.force("loss");
  await game.tap("Spin").catch(() => {});
  await game.step(0.5);
  assert.equal(spins(), before);
  // Once its popup has gone the lines play on, and the spin is the player's again.
  await game.untilVisible("WinPopup/WinPanel", { within: 5 });
  await game.untilHidden("WinPopup", { within: 15 });
  await game.untilTappable("Spin", { within: 2 });
  await game.tap("Spin");
  await game.until(() => spins() === before + 1, { within: 2 });
  await game.rest();
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_SV");
  await checkPagesOfDesignHeight(game);
});

test("details: the card's wild is the symbol the init names wild; the symbol of id 10 under another name shows its pays", async (t) => {
  const game = await wildFirst(t, (init) => {
    Object.assign(init.uiData.paylines.symbols[10], { name: "joker", description: "", payout: { 3: 1, 4: 2, 5: 5 } });
    Object.assign(init.uiData.paylines.symbols[2], { name: "Wild", description: "" });
  });
  const cards = [];
  for (const cell of ["Reel0/Row0", "Reel2/Row0"]) {
    await game.tap(cell);
    cards.push(await game.text("SymbolInfoCard"));
  }
  assert.deepEqual(cards, [
    "X5   0.2\nX4   0.08\nX3   0.04",
    "Substitutes for all symbols except the Blue, Yellow and Red Piggy.",
  ]);
});

test("details: upright, the stake reads after TOTAL PAY and a colon, and a new game's win of 0 shows its good-luck caption", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.deepEqual(
    [await game.text("Bet"), (await game.texts("WinReadout")).join(" ")],
    ["TOTAL PAY : 1", "GOOD LUCK!"],
  );
});

test("focus back under a minimized window is still away, and a minute away ends a later link too", async (t) => {
  const game = await open(t);
  const timeouts = () => game.log.filter(({ text }) => text === "[SocketIO] Background timeout - closing connection");
  const from = game.log.length;
  await game.focus(false);
  await game.minimize(true);
  await game.focus(true);
  await game.step(61);
  assert.equal(timeouts().length, 1, "the minute ran on while minimized");
  await game.minimize(false);
  await game.frames(2);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[UIManager] Focus")),
    [0, 0, 0, 1].map((value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`),
  );
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 5 });
  await game.step(1);
  await game.focus(false);
  await game.step(59);
  assert.equal(timeouts().length, 1, "59 s away");
  await game.step(2);
  assert.equal(timeouts().length, 2, "61 s away");
});

test("an init after a new hand-off that numbers the wild as the game does takes the swap back", async (t) => {
  const game = await wildFirst(t, (init) => {
    Object.assign(init.uiData.paylines.symbols[10], { name: "joker", description: "" });
    Object.assign(init.uiData.paylines.symbols[2], { name: "Wild", description: "" });
  });
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 5 });
  await game.step(1);
  await spin(game, "loss", (answer) => {
    answer.matrix = [
      ["10", "1", "2", "3", "4"],
      ["5", "6", "7", "8", "1"],
      ["1", "2", "3", "4", "5"],
    ];
    answer.payload.lineWins = [];
    answer.payload.winAmount = 0;
  });
  await game.rest();
  const cards = [];
  for (const cell of ["Reel0/Row0", "Reel2/Row0"]) {
    await game.tap(cell);
    cards.push(await game.text("SymbolInfoCard"));
  }
  assert.deepEqual(cards, [
    "Substitutes for all symbols except the Blue, Yellow and Red Piggy.",
    "X5   3\nX4   0.6\nX3   0.16",
  ]);
});

describe("the pig's place in each layout, the host's full screen, the ping before a pong, a link error, a table without a wild", () => {
  test("the layouts' pig slides from -9 to -228.14 over 0.2 s on an out-cubic ease, and a change back midway turns it home", async (t) => {
    const game = await open(t);
    const y = async () => (await game.node("MotarPiggy")).position.y;
    assert.equal(await y(), -9);
    const start = game.time;
    await game.resize(...PORTRAIT);
    for (let sample = 0; sample < 3; sample++) {
      const progress = Math.min((game.time - start) / 0.2, 1);
      near(await y(), -9 + (-228.14 + 9) * (1 - (1 - progress) ** 3), 0.5);
      await game.step(0.05);
    }
    const midway = await y();
    await game.resize(...LANDSCAPE);
    assert.ok((await y()) > midway, "it turns back at once");
    await game.step(0.25);
    assert.equal(await y(), -9);
  });

  test("the host's full-screen word is logged each time, and the buttons' state only when it changes", async (t) => {
    const game = await open(t);
    const from = game.log.length;
    for (const text of ["1", "1", "0"]) {
      await game.member("UIManager", "OnFullscreenChanged", text);
      await game.frames(1);
    }
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("[UI]")),
      [
        "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
        "[UI] Button states synced to fullscreen: EXPANDED",
        "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
        "[UI] OnFullscreenChanged callback: isFullscreen=0, newState=False",
        "[UI] Button states synced to fullscreen: SHRINK",
      ],
    );
  });

  test("the interface takes the window's full-screen state as it starts, logged as any later report", async (t) => {
    for (const fullscreen of [false, true]) {
      const game = await launch(t, "SL_SV", {
        before: (server) => (server.balance = 100),
        ...(fullscreen ? { args: ["--fullscreen"] } : {}),
      });
      await game.frames(2);
      assert.deepEqual([await game.visible("Expand"), await game.visible("Shrink")], [!fullscreen, fullscreen]);
      const flag = fullscreen ? "1, newState=True" : "0, newState=False";
      assert.deepEqual(
        game.log.map(({ text }) => text).filter((text) => text.startsWith("[UI]")),
        [
          `[UI] OnFullscreenChanged callback: isFullscreen=${flag}`,
          ...(fullscreen ? ["[UI] Button states synced to fullscreen: EXPANDED"] : []),
        ],
      );
      await game.close();
    }
  });

  test("before any pong both ping readouts show -- ms", async (t) => {
    const game = await launch(t, "SL_SV", { before: (server) => server.fault("game:ping", { silence: true }) });
    await game.step(3);
    const shown = [await game.text("Ping")];
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    shown.push(await game.text("Ping"));
    assert.deepEqual(shown, ["-- ms", "-- ms"]);
  });

  test('a link error that says "Session expired" is a lost link that clears the ping; any other is a server error', async (t) => {
    for (const [message, popup, texts, ping] of [
      [
        "Session expired",
        "DisconnectPopup",
        ["Game disconnected due to network error. Please relaunch the game."],
        "-- ms",
      ],
      ["Gateway down", "ErrorPopup", ["Server Error", "Gateway down", "Exit Game"], /^\d+ ms$/],
    ]) {
      const game = await open(t);
      await game.step(3);
      game.server.socketError(message);
      await game.untilVisible(popup, { within: 2 });
      for (const text of texts)
        assert.ok((await game.texts(popup)).includes(text), `${message}: ${await game.texts(popup)}`);
      assert.equal(
        game.log.some(({ text }) => text === "Session expired detected"),
        message === "Session expired",
      );
      assert.match(await game.node("Ping").then(({ text }) => text), new RegExp(ping));
      game.takeFaults();
      await game.close();
    }
  });

  test("the reconnecting popup comes over the exit question, which stays beneath it", async (t) => {
    const game = await open(t);
    await game.back();
    await game.untilVisible("QuitPopup");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true);
  });

  test("a table that names no symbol wild keeps 10 as the wild, whatever its name", async (t) => {
    const game = await wildFirst(t, (init) =>
      Object.assign(init.uiData.paylines.symbols[10], { name: "joker", description: "", payout: { 3: 1, 4: 2, 5: 5 } }),
    );
    await game.tap("Reel0/Row0");
    assert.equal(
      await game.text("SymbolInfoCard"),
      "Substitutes for all symbols except the Blue, Yellow and Red Piggy.",
    );
  });
});

test("details: an init without a symbol table fails: logged as unreadable, and the watchdog tells the failure", async (t) => {
  for (const [what, edit] of [
    ["symbols null", (init) => (init.uiData.paylines.symbols = null)],
    ["no paylines", (init) => delete init.uiData.paylines],
    ["no uiData", (init) => delete init.uiData],
  ]) {
    const game = await launch(t, "SL_SV", {
      ready: false,
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit, times: 1 });
      },
    });
    await game.untilVisible("ErrorPopup");
    assert.deepEqual(
      await game.texts("ErrorPopup"),
      ["Connection Error", "Game failed to initialize.", "Exit Game"],
      what,
    );
    assert.ok(
      game.log.some(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")),
      what,
    );
    await game.close();
  }
});

test("details: a win on autoplay's last round ends with its popup: no line shows its amount, and the grid is lit again", async (t) => {
  const game = await open(t, { balance: 1000 });
  game.server.force("loss");
  let round = 0;
  game.server.fault("SPIN", { edit: (answer) => ++round === 10 && twoLines(answer) });
  await startAutoPlay(game, 10);
  await game.until(() => round === 10, { within: 120 });
  await game.untilVisible("WinDarkenOverlay", { within: 15 });
  await game.untilVisible("WinPopup", { within: 10 });
  await game.untilHidden("WinPopup", { within: 30 });
  let amounts = 0;
  for (let step = 0; step < 100; step++) {
    if ((await amountOn(game, 7)) !== null || (await amountOn(game, 2)) !== null) amounts++;
    await game.step(0.1);
  }
  assert.deepEqual([amounts, await game.visible("WinDarkenOverlay"), round], [0, false, 10]);
});

test("in an upright window the motorboat's pig goes from -9 to -228.14 in 0.2 s, easing out, and keeps its x", async (t) => {
  const game = await launch(t, "SL_SV");
  const place = async () => (await game.node("MotarPiggy")).position;
  assert.deepEqual(Object.values(await place()).slice(0, 2), [0, -9]);
  await game.resize(...PORTRAIT);
  await game.until(async () => (await place()).y !== -9, { within: 2, every: 1 / 60 });
  const moved = game.time - 1 / 60;
  const share = (y) => (y + 9) / (-228.14 + 9);
  await game.step(0.1 - 1 / 60);
  // Out of a cube at its half: seven eighths of the way.
  near(share((await place()).y), 0.875, 0.04);
  const left = moved + 0.2 - game.time;
  near(await game.timeUntil(async () => (await place()).y === -228.14, { every: 1 / 60 }), left, 1 / 30);
  assert.equal((await place()).x, 0);
});

test("a coin that has flown comes back under its locker in its own cell, at its place and size, stopped and hidden", async (t) => {
  const game = await open(t);
  await spin(game, "coins", blueAndYellow());
  await game.step(0.5);
  const shown = await game.node("Cell0_0/Coin");
  await game.rest();
  const home = async (cell) => {
    const [coin, locker] = (await game.tree(cell, { inactive: true }))[0].children;
    return [
      coin.name,
      locker.name,
      coin.path.endsWith(`${cell}/Coin`),
      coin.active,
      coin.position,
      coin.scale.x,
      coin.frame,
    ];
  };
  assert.equal(shown.active, true);
  for (const cell of ["Cell0_0", "Cell2_4"])
    assert.deepEqual(await home(cell), ["Coin", "Locker", true, false, { x: 0, y: 0 }, 1, -1], cell);
});

test("a coin rests on its cell at its first frame, spins its frames only as it flies, and stops as it lands", async (t) => {
  const game = await open(t);
  await spin(game, "coins", (answer) => {
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "BlueCoin", coinId: 12, action: "added_to_meter", meterValueAfter: 4 },
      { position: [1, 2], coin: "GrandCoin", coinId: 16 },
    ];
  });
  const resting = new Set();
  for (let step = 0; step < 20; step++) {
    await game.step(0.05);
    for (const cell of ["Cell0_0", "Cell1_2"]) resting.add(`${cell} ${(await game.node(`${cell}/Coin`)).frame}`);
  }
  assert.deepEqual([...resting].sort(), ["Cell0_0 -1", "Cell1_2 -1"], "the coins on the reels");
  const flown = {};
  await game.until(
    async () => {
      for (const { frame, scale, sprite } of await game.nodes("CoinFlights/Coin")) {
        const seen = (flown[sprite.split("#")[0]] ??= { start: scale.x, seen: [] });
        seen.seen.push([scale.x < seen.start * 0.999 ? "shrinking" : "flying", frame >= 0 ? "spins" : "still"]);
      }
      return (await game.tappable("Spin")) && Object.keys(flown).length === 2;
    },
    { within: 30, every: 1 / 60 },
  );
  // Each coin keeps its own picture through its flight, its stop included.
  assert.deepEqual(Object.keys(flown).sort(), ["symbol/12", "symbol/16"]);
  for (const [coin, { seen }] of Object.entries(flown)) {
    const still = seen.findIndex(([, frames]) => frames === "still");
    assert.deepEqual(seen[0], ["flying", "spins"], coin);
    assert.ok(still > 0 && seen.slice(still).every(([, frames]) => frames === "still"), `${coin} spun after landing`);
    assert.deepEqual(seen.at(-1), ["shrinking", "still"], coin);
  }
});

test("details: a count-up keeps the decimals that its amount needs, at most three, and 12 counts in tenths", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (const [amount, zero, whole] of [
    [12, "0.0", "12.0"],
    [40.5, "0.0", "40.5"],
    [40.1234, "0.000", "40.123"],
  ]) {
    await spin(game, "lines", (answer) => {
      answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: amount }));
      answer.payload.winAmount = amount;
      answer.player.balance += amount;
    });
    await game.untilVisible("WinPopup/WinPanel", { within: 20 });
    assert.equal((await game.node("WinPopup/WinPanel/Amount")).text, zero, `${amount} from`);
    await game.untilVisible("WinPopup/Skip", { within: 2 });
    await game.tap("WinPopup/Skip");
    await game.frames(1);
    assert.equal(await game.text("WinPopup/WinPanel/Amount"), whole, `${amount} to`);
    await game.rest();
  }
});

test("details: pigs that a free spin reports starting free spins start nothing more; the round ends at its count", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 2));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  let left = 1;
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.triggeredFeatures = ["red_pig"];
      answer.payload.freeSpinsRemaining = left--;
    },
    times: 2,
  });
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilHidden("FreeSpinsPopup", { within: 5 });
  let announced = false;
  await game.until(
    async () => {
      announced ||= await game.visible("FreeSpinsPopup");
      return game.visible("Congratulations");
    },
    { within: 60, every: 0.1 },
  );
  await game.rest();
  await game.step(5);
  announced ||= await game.visible("FreeSpinsPopup");
  const freeSpins = game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  assert.deepEqual([announced, freeSpins], [false, 2]);
});

test("details: the base backdrop fades back under the motorboat, and the free-spin counter goes only once it has crossed", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("loss");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("Motorboat", { within: 60, every: 0 });
  const start = game.time;
  const alphas = [];
  let counterGone;
  let boatGone;
  while (counterGone === undefined && game.time - start < 6) {
    const backdrop = await game.node("FreeBackdrop");
    if (backdrop.visible) alphas.push(colourAlpha(backdrop));
    if (boatGone === undefined && !(await game.visible("Motorboat"))) boatGone = game.time - start;
    if (!(await game.visible("FreeSpinCounter"))) counterGone = game.time - start;
    await game.frames(1);
  }
  assert.ok(
    alphas.some((alpha) => alpha > 0.1 && alpha < 0.9),
    "the free backdrop fades out rather than vanishing",
  );
  assert.ok(
    boatGone !== undefined && counterGone >= boatGone,
    `the counter went at ${counterGone}, the boat at ${boatGone}`,
  );
  await game.rest();
  assert.equal(await game.visible("FreeSpinCounter"), false);
});

test("details: the trigger popup sounds as it opens and the congratulations with theirs; the pigs' popups and the motorboat bring none", async (t) => {
  const game = await open(t, { balance: 1000 });
  const since = (mark, besides = []) =>
    game.sounds
      .slice(mark)
      .map(({ clip }) => clip)
      .filter((clip) => !besides.includes(clip));
  let mark = game.sounds.length;
  await spin(game, "blue and red pigs", (answer) => (answer.payload.freeSpinsRemaining = 1));
  await game.untilVisible("FreeSpinsPopup", { within: 30, every: 0 });
  assert.deepEqual(since(mark, ["click", "reel-spin", "reel-stop"]), ["bonus"]);
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 5 });
  game.server.force("loss");
  roundOf(game, 1);
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.untilVisible("FreeSpinCounter", { within: 10, every: 0 });
  mark = game.sounds.length;
  await game.untilVisible("BluePopup", { within: 10 });
  await game.untilVisible("RedPopup", { within: 10 });
  await game.untilHidden("RedPopup", { within: 10 });
  assert.deepEqual(since(mark, ["click", "reel-spin", "reel-stop"]), []);
  mark = game.sounds.length;
  await game.untilVisible("Congratulations", { within: 60, every: 0 });
  assert.deepEqual(since(mark, ["click", "reel-spin", "reel-stop"]), ["fanfare"]);
  await game.untilVisible("Motorboat", { within: 10, every: 0 });
  mark = game.sounds.length;
  await game.untilHidden("Motorboat", { within: 10 });
  // The base game's music comes back with its backdrop.
  assert.deepEqual(since(mark), ["music"]);
});

test("details: a spin or an autoplay that the balance does not pay for asks nothing and tells of it; an autoplay stops where the balance runs short", async (t) => {
  const notice = ["Information", "Insufficient balance. Please add funds to continue.", "OKAY"];
  // The stake is 1: 25 times the lowest bet.
  for (const [balance, press, spins] of [
    [0.5, (game) => game.tap("Spin"), 0],
    [0.5, (game) => startAutoPlay(game, 10), 0],
    [2.5, (game) => startAutoPlay(game, 10), 2],
  ]) {
    const game = await open(t, { balance });
    game.server.force("loss");
    const sent = game.server.requests.length;
    await press(game);
    await game.untilTappable("ErrorPopup/Ok", { within: 60 });
    assert.deepEqual(await game.texts("ErrorPopup"), notice);
    assert.equal(game.server.requests.length - sent, spins);
    assert.equal(await game.visible("AutoPlayStop"), false);
  }
});

test("details: a stop pressed before the yellow pig's popup opens skips it, and the jackpot panels still stand", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 5));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  const sent = game.server.requests.length;
  await game.tap("FreeSpinsPopup/Card/Ok");
  await game.until(async () => game.server.requests.length > sent, { within: 10, every: 0 });
  await game.step(0.2);
  await game.tap("Stop");
  let popup = false;
  for (let frame = 0; frame < 180; frame++, await game.frames(1)) popup ||= await game.visible("YellowPopup");
  assert.equal(popup, false);
  assert.equal(await game.visible("PigMeters/Grand/Holes"), true);
});

test("through free spins the win readout keeps the trigger's win and lands on the round's total; a spin's popup counts its own win, and no line shows its amount after it", async (t) => {
  const game = await open(t, { balance: 1000 });
  const paying = (amount) => (answer) => {
    answer.payload.lineWins = answer.payload.lineWins.slice(0, 1).map((line) => ({ ...line, winAmount: amount }));
    answer.payload.winAmount = amount;
    answer.player.balance += amount;
  };
  await spin(game, "blue pig", (answer) => {
    answer.payload.freeSpinsRemaining = 2;
    paying(2)(answer);
  });
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  game.server.force("lines");
  game.server.force("lines");
  roundOf(game, 2, paying(1.25));
  await game.tap("FreeSpinsPopup/Card/Ok");
  const readouts = [];
  const popups = [];
  let amounts = 0;
  await game.until(
    async () => {
      const shown = await game.text("WinReadout/Won/Win");
      if (readouts.at(-1) !== shown) readouts.push(shown);
      if (await game.visible("WinPopup/WinPanel/Amount")) {
        const amount = await game.text("WinPopup/WinPanel/Amount");
        if (popups.at(-1) !== amount) popups.push(amount);
      } else if (popups.length > 0) {
        for (const cell of [0, 1, 2, 5, 6, 7]) if ((await amountOn(game, cell)) !== null) amounts++;
      }
      return game.visible("Congratulations");
    },
    { within: 120, every: 0.05 },
  );
  assert.deepEqual(readouts, ["2", "3.25", "4.5"]);
  assert.equal(popups.at(-1), "1.25");
  assert.equal(amounts, 0);
});

test("details: the free-spin counter moves as a spin starts, to the spins that the server's count left used: 5 then 3 left reads 1 and 3", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 5));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  for (let round = 0; round < 4; round++) game.server.force("loss");
  const left = [3, 2, 1, 0];
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.freeSpinsRemaining = left.shift()), times: 4 });
  await game.tap("FreeSpinsPopup/Card/Ok");
  const seen = [];
  await game.until(
    async () => {
      if (await game.visible("FreeSpinCounter")) {
        const shown = await game.text("FreeSpinCounter/Count");
        if (seen.at(-1) !== shown) seen.push(shown);
      }
      return game.visible("Congratulations");
    },
    { within: 120, every: 0.05 },
  );
  // The first spin's answer leaves 3 of 5: the second reads 3, and nothing reads 2.
  assert.deepEqual(seen, ["1 / 5", "3 / 5", "4 / 5", "5 / 5"]);
});

test("details: in autoplay a win's presentation leaves the stop unusable, given back for the pause before the next round", async (t) => {
  const game = await open(t, { balance: 1000 });
  assert.deepEqual(await autoPlayStopThroughRounds(game, ["lines", "loss"]), [[true, false, true], [true]]);
});

test("details: coins without an action step a falling meter down toward zero, and a tier that fell sends nothing on", async (t) => {
  const game = await open(t);
  await spin(game, "coins", (answer) => {
    answer.payload.coinOverlays = [
      { position: [0, 0], coin: "RedCoin", coinId: 14 },
      { position: [1, 1], coin: "RedCoin", coinId: 14 },
      { position: [2, 2], coin: "YellowCoin", coinId: 13 },
    ];
    answer.payload.meters = { blue: 3, red: 0, yellow: { Grand: 8 } };
  });
  const seen = [];
  await game.until(
    async () => {
      const shown = [await game.text(meter("RedPig")), await game.text(tier("Grand"))].join(" ");
      if (seen.at(-1) !== shown) seen.push(shown);
      return game.tappable("Spin");
    },
    { within: 30, every: 0 },
  );
  // 7 to 0 over two coins: the first share is -3, not -4; Grand lands on the server's 8 only with the meters.
  assert.deepEqual(seen, ["7 0.4", "4 0.4", "0 0.4", "0 0.32"]);
  assert.equal(game.sounds.filter(({ clip }) => clip === "coins").length, 0);
});

test("details: in a yellow round the holes keep the client's count against the server's, and a symbol past the last hole fills nothing", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "yellow pig", (answer) => (answer.payload.freeSpinsRemaining = 2));
  await game.untilTappable("FreeSpinsPopup/Card/Ok", { within: 30 });
  const landed = [
    {
      Grand: [
        [0, 0],
        [0, 1],
      ],
    },
    { Grand: [[1, 1]], Major: [0, 1, 2, 3, 4].map((col) => [2, col]) },
  ];
  const collections = [{ Grand: 3 }, { Grand: 3, Major: 4 }];
  let spinIndex = 0;
  roundOf(game, 2, (answer) => {
    const coins = Object.entries(landed[spinIndex++]).flatMap(([name, cells]) =>
      cells.map((position) => ({ position, coin: `${name}Coin`, coinId: name === "Grand" ? 16 : 17 })),
    );
    for (const { position, coinId } of coins) answer.matrix[position[0]][position[1]] = String(coinId);
    Object.assign(answer.payload, {
      coinOverlays: coins,
      jackpotWin: [],
      yellowFSCollections: collections[spinIndex - 1],
    });
  });
  await game.tap("FreeSpinsPopup/Card/Ok");
  const filled = new Set();
  await game.until(
    async () => {
      for (const [name, holes] of [
        ["Grand", 5],
        ["Major", 4],
      ])
        for (let hole = 0; hole < holes; hole++)
          if ((await game.node(`PigMeters/${name}/Holes/Hole${hole}`)).sprite !== "hole") filled.add(`${name} ${hole}`);
      return game.visible("Congratulations");
    },
    { within: 90, every: 0 },
  );
  // The server's 3 for Grand is not taken over the 2 shown: its next symbol fills the third hole, not the fourth.
  assert.deepEqual([...filled].sort(), ["Grand 0", "Grand 1", "Grand 2", "Major 0", "Major 1", "Major 2", "Major 3"]);
  assert.deepEqual(
    game.log.map(({ text }) => text).filter((text) => text.startsWith("[PigMeters] Jackpot")),
    [
      '[PigMeters] Jackpot "Grand" shows 2 hole(s) filled but yellowFSCollections says 3. Keeping the client count; check the backend.',
      '[PigMeters] Jackpot "Major" is already showing all 4 hole(s) filled; this coin will fly but fill nothing.',
    ],
  );
});

test("details: after the first pass the winning cells keep their last frame through the pause, until they are lowered", async (t) => {
  const game = await open(t, { balance: 1000 });
  await spin(game, "lines", twoLines);
  const held = async () =>
    (await game.nodes("WinAnimation"))
      .filter(({ visible, frame }) => visible && frame >= 0)
      .map(({ path, frame }) => ({ cell: Number(/Cell(\d+)\//.exec(path)?.[1]), frame }));
  await game.until(async () => (await held()).length > 0, { within: 15, every: 0 });
  // Past the one pass of every cell, and before the pause of 1 s after it has run out.
  await game.step(1.5);
  const shown = await held();
  assert.deepEqual(
    shown.map(({ cell }) => cell).sort((a, b) => a - b),
    [0, 1, 2, 3, 5, 6, 7],
  );
  for (const { frame } of shown) assert.equal(frame, 23, "the last of the 24 frames");
  // The next spin lowers them.
  await game.rest();
  await spin(game, "loss");
  await game.until(async () => (await held()).length === 0, { within: 1, every: 0 });
  await game.rest();
});
