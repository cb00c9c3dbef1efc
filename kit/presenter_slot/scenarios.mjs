// The link of every presenter-style game, as its player meets it, and how their sounds fade. A game's link test runs
// the link's scenarios with its code and adds what is its own.
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, assert, launch, test } from "../../tests/support/game.mjs";
import { awayByHost, checkLinkLog } from "../line_slot/player.mjs";
import { checkHandOffAndSpinLog, renewedLinkLine, startAutoPlay } from "../slot_client/player.mjs";
import { apart, drawnOver, edgeViews, uprightSpotsInWideViews } from "../widgets/testing.mjs";

export const near = (actual, expected, slack = 0.08) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
export const disconnected = "Game disconnected due to network error. Please relaunch the game.";

/** Taps spin with that outcome (a name, or a name and its rig), its answer changed by `change`, and gives the answer. */
export async function spin(game, outcome, change = () => {}) {
  let sent;
  game.server.force(...[outcome].flat());
  game.server.fault("SPIN", { edit: (answer) => change((sent = answer), answer), times: 1 });
  await game.tap("Spin");
  await game.until(async () => sent !== undefined);
  return sent;
}

/** The rules page of the game of `code`, opened on an init whose symbol at `index` has that payout by run. */
export async function rulesWithPayout(t, code, index, payout) {
  const edit = (init) => (init.uiData.paylines.symbols[index].payout = payout);
  const game = await launch(t, code, { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  return game;
}

/** The amount on the reels' cell at that flat position, or null while it shows none. */
export async function amountOn(game, cell) {
  const label = `WinAmounts/Cell${cell}/WinLineText`;
  return (await game.visible(label)) ? game.text(label) : null;
}

/** Of the cells, those that show the amount, from the moment that one does. */
export async function cellsShowing(game, cells, amount) {
  const showing = async () => {
    const found = [];
    for (const cell of cells) if ((await amountOn(game, cell)) === amount) found.push(cell);
    return found;
  };
  await game.until(async () => (await showing()).length > 0, { within: 40, every: 0.05 });
  return showing();
}

/** The clip that plays now falls to silence over about that long, from the frame in which it was asked to, and stops. */
export async function fadesOut(game, clip, seconds = 0.25) {
  const heard = async () => (await game.playing()).filter((sound) => sound.clip === clip);
  const start = game.time;
  await game.frames(2);
  const falling = await heard();
  assert.ok(falling.length > 0, `no ${clip} sound to fade`);
  for (const { volume } of falling) assert.ok(volume > 0 && volume < 1, `the ${clip} sound at ${volume} as it fades`);
  await game.until(async () => (await heard()).length === 0, { within: 1, every: 0 });
  near(game.time - start, seconds, 0.05);
}

/**
 * From now, frame by frame, where each reel's top cell stands, until all five have stood still for a while: the frame
 * in which each reel came to rest, from 0.
 */
export async function settlingFrames(game, { reels = 5, frames = 60 } = {}) {
  const seen = [];
  for (let frame = 0; frame < frames; frame++) {
    const ys = [];
    for (let reel = 0; reel < reels; reel++) ys.push((await game.node(`Reel${reel}/Row0`)).box.y);
    seen.push(ys);
    await game.frames(1);
  }
  return [...Array(reels).keys()].map((reel) => {
    const last = seen.at(-1)[reel];
    let at = seen.length - 1;
    while (at > 0 && Math.abs(seen[at - 1][reel] - last) < 0.01) at--;
    return at;
  });
}

/**
 * The spin button held for 3 s opens the autoplay panel, with the button's click and the panel's; a choice clicks,
 * closes it and starts the first spin; the autoplay stop clicks once. `heard(action)` gives the control sounds that
 * follow an action, in the game's own clips.
 */
export async function checkAutoPlayClicks(game, heard) {
  assert.deepEqual(await heard(() => game.hold("Spin", 3.1)), ["click", "click"]);
  game.server.force("loss");
  await game.untilTappable("Auto10");
  assert.deepEqual((await heard(() => game.tap("Auto10"))).slice(0, 3), ["click", "click", "click"]);
  await game.untilTappable("AutoStop", { within: 3 });
  assert.deepEqual(await heard(() => game.tap("AutoStop")), ["click"]);
  await game.rest();
}

/**
 * Autoplay over the rounds of `outcomes`: whether its stop could be pressed, frame by frame from each round's request
 * until the next, each state in the order shown. A winning round's controls rest while its win shows, and come back
 * for the pause before the next round.
 */
export async function autoPlayStopThroughRounds(game, outcomes) {
  for (const outcome of [...outcomes, "loss"]) game.server.force(outcome);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  await startAutoPlay(game, 10);
  await game.until(() => spins() === 1, { every: 0, within: 10 });
  const rounds = [];
  for (let n = 1; n <= outcomes.length; ++n) {
    const states = [];
    while (spins() === n) {
      const usable = (await game.node("AutoStop")).interactable;
      if (states.at(-1) !== usable) states.push(usable);
      await game.frames(1);
    }
    rounds.push(states);
  }
  await game.tap("AutoStop");
  await game.rest();
  return rounds;
}

/**
 * Free spins start with their trigger's win of 2.5 still on the readout, and it stands through their first game until
 * that game lands; `start` is the button that starts them.
 */
export async function triggerWinStandsIntoFreeSpins(game, start) {
  await spin(game, "free spins", ({ payload }) => (payload.winAmount = payload.totalWin = 2.5));
  game.server.force("loss");
  await game.untilTappable(start, { within: 30 });
  assert.equal(await game.text("Win"), "2.5");
  await game.tap(start);
  const sent = game.server.requests.length;
  await game.until(() => game.server.requests.length > sent, { every: 0, within: 5 });
  await game.step(0.5);
  assert.equal(await game.text("Win"), "2.5", "as the first free game turns");
}

/**
 * Presses spin, into a loss, while the line's win sound of the round shown is at its level with most of its clip to
 * go: the sound fades out over 0.25 s, and the new round is played out.
 */
export async function spinCutsWinSound(game) {
  const sounding = async () =>
    (await game.playing()).some(({ clip, volume, at }) => clip === "win" && volume === 1 && at < 0.4);
  await game.until(async () => (await game.tappable("Spin")) && (await sounding()), { within: 15, every: 0 });
  game.server.force("loss");
  await game.tap("Spin");
  await fadesOut(game, "win");
  await game.rest();
}

/** Waits for the clip to start, then follows the music over `seconds`: each sample is `[time, {clip: sound}]`. */
export async function musicFrom(game, clip, seconds) {
  const music = async () =>
    Object.fromEntries((await game.playing()).filter(({ loop }) => loop).map((sound) => [sound.clip, sound]));
  await game.until(async () => (await music())[clip] !== undefined, { within: 200, every: 0 });
  const start = game.time;
  const samples = [];
  while (game.time - start <= seconds) {
    samples.push([game.time - start, await music()]);
    await game.step(0.1);
  }
  return samples;
}

/** The one piece falls as the other rises from its beginning, both heard for a second, then the new one alone. */
export function crossesOver(samples, from, to, level = 0.5) {
  for (const [time, heard] of samples) {
    if (time > 0.15 && time < 0.85) {
      assert.ok(heard[from]?.volume > 0 && heard[from].volume < level, `${from} at ${heard[from]?.volume} at ${time}`);
      assert.ok(heard[to].volume > 0 && heard[to].volume < level, `${to} at ${heard[to].volume} at ${time}`);
    }
    if (time > 1.05) assert.deepEqual([heard[from], heard[to].volume], [undefined, level], `at ${time}`);
  }
  for (let index = 1; index < samples.length; index++)
    assert.ok(samples[index][1][to].volume >= samples[index - 1][1][to].volume, `${to} falls back`);
  const [time, heard] = samples.at(-1);
  near(heard[to].at, time, 0.1);
}

const pings = ({ server }) => server.record.filter(({ kind, name }) => kind === "event" && name === "ping");

/**
 * `jackpots`: the game shows the jackpot boxes. `comparesNamespace`: a hand-off of the same token and address links
 * anew when it names another namespace, which the game tests itself.
 */
export function linkScenarios(
  code,
  {
    jackpots = true,
    comparesNamespace = false,
    backgroundTimeout = "[SOCKET] Background timeout — closing connection",
    backgroundByHost = true,
  } = {},
) {
  test("the link tells of a hand-off, a spin and the close after the background in the game's words", async (t) => {
    const game = await launch(t, code);
    await checkHandOffAndSpinLog(game, {
      handOff: ["[SocketIO] Auth received", renewedLinkLine],
      spin: "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
    });
    await checkLinkLog(game, {
      told: ["[SocketIO] Init received: {init}", backgroundTimeout],
      away: backgroundByHost ? awayByHost(game) : undefined,
    });
  });

  test("the link opens with the token, a ping goes at the connect and every 2 s; withheld pongs count from 2 / 5 and the fifth ends the game", async (t) => {
    const game = await launch(t, code);
    // The link opens "/playground" with the token alone.
    const connect = game.server.record.findLast(({ kind }) => kind === "connect");
    assert.equal(connect.name, "connect /playground");
    assert.deepEqual(Object.keys(connect.auth), ["token"]);
    assert.ok(pings(game).length >= 1, "no ping at the connect");
    await game.step(4);
    const times = pings(game).map(({ at }) => at);
    for (let index = 1; index < times.length; index++) near((times[index] - times[index - 1]) / 1000, 2, 0.01);

    game.server.fault("game:ping", { silence: true });
    const sent = pings(game).length;
    await game.until(async () => pings(game).length > sent, { every: 0 });
    // Counted from the first unanswered ping.
    near(await game.timeUntil(() => game.visible("ReconnectPopup/text=2 / 5")), 4);
    for (const count of [3, 4]) near(await game.timeUntil(() => game.visible(`ReconnectPopup/text=${count} / 5`)), 2);
    near(await game.timeUntil(() => game.visible(`DisconnectPopup/text=${disconnected}`)), 2);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("without an init in 20 s the game says so and leaves", async (t) => {
    const game = await launch(t, code);
    await game.leave();
    game.server.fault("game:init", { silence: true, times: 1 });
    await game.enter({ ready: false });
    const message = "Initialization timed out. Please check your connection.";
    near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), 19.4, 0.7);
    assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
    assert.equal(await game.text("ErrorPopup/Ok"), "Exit Game");
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  });

  test("a refused or unreadable spin ends autoplay and leaves only the way out, a refused one's stake given back", async (t) => {
    const cases = [
      { fault: { refuse: "No." }, told: "Spin failed", givesStakeBack: true },
      // The server may have played a spin whose answer could not be read: the balance stays as the spin showed it.
      { fault: { malformed: true }, told: "The outcome of the spin could not be read. Please restart the game." },
    ];
    for (const { fault, told, givesStakeBack = false } of cases) {
      const game = await launch(t, code, { before: (server) => (server.balance = 100) });
      game.server.fault("SPIN", { ...fault, times: 1 });
      await startAutoPlay(game, 10);
      const whileOut = await game.shownBalance();
      await game.untilVisible("ErrorPopup", { within: 10 });
      assert.equal(await game.text("ErrorPopup"), `Server Error ${told} Exit Game`);
      assert.equal(await game.shownBalance(), givesStakeBack ? 100 : whileOut, told);
      await game.step(3);
      assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
      await game.tap("ErrorPopup/Ok");
      await game.untilLeft();
    }
  });

  if (jackpots)
    test("a jackpot's tap asks for it by its tier, once a second, and gets no answer", async (t) => {
      const game = await launch(t, code);
      const asked = () => game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN");
      await game.tapThrough("Jackpots/major", "Jackpots/major");
      await game.frames(2);
      assert.deepEqual(asked(), [{ type: "JACKPOT_OPEN", payload: { tier: "major" } }]);
      await game.step(1.1);
      await game.tap("Jackpots/grand");
      await game.frames(2);
      assert.deepEqual(asked().at(-1), { type: "JACKPOT_OPEN", payload: { tier: "grand" } });
      assert.equal(asked().length, 2);
    });

  test("the host's message that the game is hidden silences it alone: the next launch is heard", async (t) => {
    const game = await launch(t, code);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
    assert.ok((await music()) > 0, "no music to hear");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.frames(2);
    assert.equal(await music(), 0);
    await game.leave();
    await game.enter();
    await game.step(1);
    assert.ok((await music()) > 0, "the next launch is silent");
  });

  if (!comparesNamespace)
    test("a hand-off of the same token and address is ignored, whatever namespace it names", async (t) => {
      const game = await launch(t, code);
      const { server } = game;
      const connects = () => server.record.filter(({ kind }) => kind === "connect");
      const { token } = connects().at(-1).auth;
      const before = connects().length;
      for (const nameSpace of ["playground", "other"]) {
        const handOff = { cookie: token, socketURL: server.url, nameSpace };
        await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
        await game.step(1);
      }
      assert.equal(connects().length, before);
      await game.tap("Spin");
      await game.rest();
      await game.checkBalance();
    });

  test("a balance sync without a balance changes nothing", async (t) => {
    const game = await launch(t, code);
    const before = await game.text("Balance");
    game.server.push("balance:sync", "{}");
    await game.step(0.5);
    assert.equal(await game.text("Balance"), before);
  });
}

/**
 * The free games' counter, which stands in the logo's place, keeps clear of the readouts and buttons at the top of every
 * upright window: the line count, the ping and the screen switch. The game shows the counter `counter` already.
 */
export async function counterClearOfTheTop(game, counter) {
  const crossed = [];
  for (const [width, height] of [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]]) {
    await game.resize(width, height);
    await game.step(1);
    const plate = (await game.node(`${counter}/Plate`)).box;
    let seen = 0;
    for (const name of ["Lines/Count", "Latency/Ping", "ScreenMode/Expand"]) {
      if (!(await game.visible(name))) continue;
      seen += 1;
      const box = (await game.node(name)).box;
      if (!apart(plate, box))
        crossed.push(`${name} in ${width}x${height}: ${JSON.stringify(box)} under ${JSON.stringify(plate)}`);
    }
    assert.ok(seen >= 2, `the top of ${width}x${height} shows its readouts (${seen} seen)`);
  }
  assert.deepEqual(crossed, []);
}

/**
 * The free games' backdrop, shown already, is its upright painting in every upright window, as the base backdrop is,
 * and the landscape one again in the usual window.
 */
export async function freeBackdropUpright(game) {
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  for await (const { width, height, backdrop } of edgeViews(game, windows, { selector: "FreeBackdrop" }))
    assert.equal(backdrop.sprite, "backdrop-free-portrait", `${width}x${height}`);
  await game.resize(...LANDSCAPE);
  await game.step(1);
  assert.equal((await game.node("FreeBackdrop")).sprite, "backdrop-free");
}

/**
 * In every upright shape of window, the two ground pieces that a backdrop's `places` give the upright view (as the
 * game's art passes them to `art.backdrop`) stand whole across the window and under nothing drawn: not the board, the
 * jackpots nor a button. They may stand beside the win readout, inside its wide box, and under the soft shade over the
 * buttons. Nor do they show in the wide windows that show the backdrop's pieces at its sides. `names` names the two;
 * `selector` is the backdrop shown, "Background" or, in free games, "FreeBackdrop". Ends on the usual landscape window.
 */
export async function uprightPiecesClear(game, places, names, { selector = "Background" } = {}) {
  const faults = [];
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  for await (const { width, height, backdrop, portrait } of edgeViews(game, windows, { selector })) {
    assert.equal(backdrop.sprite.endsWith("-portrait"), true, `${width}x${height}: ${backdrop.sprite}`);
    // The reels' strips run on past their window, which hides them there; the board's frame holds that window.
    const except = [backdrop.path];
    for (const over of ["PortraitPanel/Shade", "PortraitPanel/WinReadout", "Board/Reels"])
      except.push((await game.node(over)).path);
    for (const [index, piece] of names.entries()) {
      const { size, spots } = places[index];
      const square = portrait({ size, ...spots[1] });
      const shape = `${width}x${height}: the ${piece}`;
      if (square.x < 0 || square.y < 0 || square.x + square.width > width || square.y + square.height > height)
        faults.push(`${shape} runs past the window's edge`);
      for (const path of await drawnOver(game, square, { except })) faults.push(`${shape} stands behind ${path}`);
    }
  }
  faults.push(
    ...(await uprightSpotsInWideViews(
      game,
      places,
      names.map((piece) => `the ${piece}`),
      { selector },
    )),
  );
  assert.deepEqual(faults, []);
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
}

/**
 * A link lost in free games, once between two of them and once with one out: the balance readout behind the
 * disconnection popup keeps what it showed through them, though their wins have moved the server's. `start` names the
 * button of the free games' card.
 */
export async function lostInFreeGames(t, code, { trigger = "free spins", start }) {
  for (const lose of ["between two free games", "with a free game out"]) {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const { server } = game;
    const freeGames = () => server.requests.filter(({ type, payload }) => type === "SPIN" && payload.isFreeSpin).length;
    // The first free game wins, so that the server's balance moves off the one that the readout holds.
    server.force(trigger);
    server.force("lines");
    await game.tap("Spin");
    await game.untilTappable(start, { within: 30 });
    const kept = await game.shownBalance();
    await game.tap(start);
    await game.until(() => freeGames() >= 2, { within: 60 });
    server.force("lines");
    if (lose === "with a free game out") server.fault("SPIN", { drop: true, times: 1 });
    else {
      const played = freeGames();
      await game.until(() => freeGames() > played, { within: 30 });
      await game.step(1.5);
      server.drop();
    }
    await game.untilVisible("DisconnectPopup", { within: 30 });
    assert.ok(Math.abs(server.balance - kept) >= 0.005, `${lose}: the free games won nothing`);
    for (const when of ["as the popup opens", "a while later"]) {
      await game.step(when === "as the popup opens" ? 0.2 : 6);
      const shown = await game.shownBalance();
      assert.ok(Math.abs(shown - kept) < 0.005, `${lose}, ${when}: ${shown}, the free games began at ${kept}`);
    }
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
}

/** Balances and the texts that the presenter-style readouts give them: at most three decimals, no grouping. */
export const wideBalances = [
  [0, "0"],
  [0.01, "0.01"],
  [0.005, "0.005"],
  [999.995, "999.995"],
  [1000, "1000"],
  [12345.678, "12345.678"],
  [1234567.89, "1234567.89"],
  [100000000, "100000000"],
];
export const wideWins = [
  [0.001, "0.001"],
  [0.5, "0.5"],
  [250000, "250000"],
];

/**
 * The readouts of the game of `code` at values that play never meets: total stakes of 0.01 and 1000 (line bets of
 * them over the game's `divisor`), wins of `lines` rounds, and pushed balances; then both windows pictured with the
 * widest of them and nothing running out of its plate. `jackpots` are pushed pools and the texts that they read.
 */
export async function readoutsAtWideAmounts(t, code, { divisor, lines = "lines", jackpots = [] }) {
  const stakes = [
    [0.01, "0.01"],
    [1000, "1000"],
  ];
  const edit = (init) => (init.gameData.bets = stakes.map(([stake]) => stake / divisor));
  const bare = await launch(t, code, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  for (const [index, [, shown]] of stakes.entries()) {
    if (index) await bare.tap("BetPlus");
    assert.equal(await bare.text("Bet"), `TOTAL PAY ${shown}`);
  }

  const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
  for (const [win, shown] of wideWins) {
    await spin(game, lines, ({ payload }) => Object.assign(payload, { winAmount: win, totalWin: win, gameWin: win }));
    await game.rest();
    assert.equal(await game.text("WinReadout/Win"), shown, `a win of ${win}`);
  }
  for (const [amount, shown] of wideBalances) {
    game.server.syncBalance(amount);
    await game.frames(2);
    assert.equal(await game.text("Balance"), `BALANCE : ${shown}`, `a balance of ${amount}`);
  }
  if (jackpots.length) {
    const values = Object.fromEntries(jackpots.map(([tier, value]) => [`${tier}Jackpot`, value]));
    game.server.push("jackpot:sync", { gameId: code, values });
    await game.frames(2);
    for (const [tier, , shown] of jackpots)
      assert.equal((await game.node(`Jackpots/${tier}/Value`)).text, shown, `the ${tier} pool`);
  }
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-landscape.png"));
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("wide-portrait.png"));
}

/**
 * The autoplay panel slides up from 600 below over 0.35 s, easing out, and back down there over 0.35 s, easing in,
 * before it hides; the settings panel fades in over 0.35 s.
 */
export async function checkPanelMotions(game) {
  const y = async () => (await game.nodes("AutoPlayPanel"))[0]?.position.y;
  // How far along each ease a height stands, and the time that two frames' heights tell.
  const frameGap = async (along) => {
    const first = along(await y());
    await game.frames(1);
    return (along(await y()) - first) * 0.35;
  };
  await game.hold("Spin", 3.1);
  near(await frameGap((at) => 1 - Math.cbrt(-at / 600)), 1 / 60, 0.002);
  const opening = await game.timeUntil(async () => (await y()) === 0, { every: 0, within: 1 });
  await game.tap("AutoPlayPanel/Close");
  await game.frames(3);
  near(await frameGap((at) => Math.cbrt(-at / 600)), 1 / 60, 0.002);
  const closing = await game.timeUntil(async () => !(await game.visible("AutoPlayPanel")), { every: 0, within: 1 });
  await game.tap("SettingsOpen");
  const fading = await game.timeUntil(async () => (await game.node("SettingsPanel")).alpha === 1, { every: 0 });
  // Over the rest of each 0.35 s.
  assert.ok(opening < 0.35 && closing < 0.35 && closing > 0.2, `${opening}, ${closing}`);
  near(fading, 0.35, 0.04);
}

/**
 * Leaving by the exit question shows the loading popup as the link closes, its dots from one, and it stands until the
 * game is gone.
 */
export async function checkLeavingUnderLoading(game) {
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  // The question shrinks away over 0.3 s, and the loading popup takes its place.
  await game.untilVisible("LoadingPopup", { within: 0.4, every: 0 });
  assert.equal(await game.text("LoadingPopup/Message"), ".");
  let frames = 0;
  while (await game.isInGame()) {
    assert.equal(await game.visible("LoadingPopup"), true, `${frames} frames on`);
    await game.frames(1);
    frames++;
  }
  assert.ok(frames >= 30, `the game left ${frames} frames after the popup`);
}

/**
 * A result whose first cell holds a symbol that the game has no picture for: warned of in the template's words, with
 * the table's length, and drawn as symbol 0; the round ends as ever.
 */
export async function checkUnknownSymbolWarned(game, outcome = "loss") {
  const from = game.log.length;
  await spin(game, outcome, (answer) => {
    const matrix = answer.matrix ?? answer.payload.matrix;
    matrix[0][0] = typeof matrix[0][0] === "string" ? "42" : 42;
  });
  await game.rest();
  const warned = game.log.slice(from).filter(({ text }) => text.startsWith("[SlotView] ") && /42/.test(text));
  assert.equal(warned.length > 0, true, "the symbol was not warned of");
  for (const { level, text } of warned) {
    assert.equal(level, "warning");
    assert.match(text, /^\[SlotView\] symbolId 42 is outside symbolSprites \(length \d+\)\.$/);
  }
  assert.equal((await game.node("Reel0/Row0")).sprite, "symbol/0");
}

/**
 * The rules show a card for each of `ids`, in that order, each with its symbol's picture and the init's pays at the
 * lowest bet, the largest run first, each run written by `row` (the run and the pay).
 */
export async function checkRulesCards(game, ids, row) {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const [rules] = await game.tree("RulesPanel");
  const cards = [];
  const walk = (node) => (/^RuleSymbol\d+$/.test(node.name) ? cards.push(node) : node.children.forEach(walk));
  walk(rules);
  assert.deepEqual(
    cards.map(({ name }) => name),
    ids.map((id) => `RuleSymbol${id}`),
  );
  const { symbols } = game.server.session.game.rules.init(game.server.session).uiData.paylines;
  const find = (node, name) =>
    node.name === name ? node : node.children.map((child) => find(child, name)).find(Boolean);
  for (const [index, id] of ids.entries()) {
    assert.equal(find(cards[index], "Symbol").sprite, `symbol/${id}`);
    const { payout } = symbols.find((symbol) => symbol.id === id);
    const pays = Object.entries(payout)
      .sort(([a], [b]) => b - a)
      .map(([count, times]) => row(count, times))
      .join("\n");
    assert.ok(pays !== "", `symbol ${id} pays nothing`);
    assert.equal(find(cards[index], "Pays").text, pays, `symbol ${id}`);
  }
}
