// What the servers of line slots share.
import { asTexts, cellsOf, range, spinReels, sprinkle } from "./grid.mjs";
import { money, sum } from "./money.mjs";
import { lineWins, payLines, scatterWin } from "./wins.mjs";

/** A symbol list as `{name, weight, pays: [five, four, three], description}`, in the form that the init sends. */
export const paytableOf = (symbols) => ({
  paylines: {
    symbols: symbols.map(({ name, pays = [0, 0, 0], description = "" }, id) => ({
      id,
      name,
      multiplier: pays,
      description,
    })),
  },
});

/**
 * Deals a grid and its line wins. A symbol that neither pays nor is wild shows at most once on a reel.
 * The rig: `grid`; `show`, how many reels must show each id; `wilds`, a factor on the wild's weight.
 */
export function dealLines(random, { symbols, lines, wild, rows = 3, cols = 5 }, bet, rig) {
  const weights = symbols.map(({ weight = 0 }, id) => (id === wild ? weight * (rig.wilds ?? 1) : weight));
  const oncePerReel = range(symbols.length).filter((id) => !symbols[id].pays && id !== wild);
  const grid = rig.grid ?? spinReels(random, { rows, cols, weights, oncePerReel });
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);

  const pays = {};
  symbols.forEach(({ pays: list }, id) => list && (pays[id] = { 5: list[0], 4: list[1], 3: list[2] }));
  return { grid, wins: lineWins(grid, { lines, pays, wilds: [wild], bet }) };
}

export const winsMessage = (wins) =>
  wins.map(({ line, count, win }) => ({ line, positions: range(count), amount: win }));

/** The answer to a spin: the grid of `round`, its win and lines, then `features` as they stand, then the player. */
export const spinResult = (session, round, features = {}) => ({
  id: "ResultData",
  success: true,
  matrix: asTexts(round.grid),
  payload: { winAmount: round.win, wins: winsMessage(round.wins) },
  ...features,
  player: session.player,
});

/**
 * Stakes a spin at the line bet of `betIndex` on every line, free while the session holds free spins; deals it with
 * `deal(random, bet, rig)`, whose round tells the `spins` it awards, and pays `paid(round)`. With `keepsFreeSpins` the
 * free spins are the player's (`session.saved.freeSpins`), and a player who leaves in them finds them again. Free
 * spins are played at the line bet of the spin that won them (`freeSpinBet` beside the count).
 */
export function playSpin(session, { bets, lineCount, deal, paid = (round) => round.win, keepsFreeSpins }, betIndex) {
  const held = keepsFreeSpins ? session.saved : session.state;
  held.freeSpins ??= 0;
  const asked = session.choose(bets, betIndex);
  const isFree = held.freeSpins > 0;
  // Free spins are dealt at the line bet of the spin that won them, whatever a later request asks for.
  const bet = isFree ? (held.freeSpinBet ?? asked) : asked;
  session.stake(isFree ? 0 : money(bet * lineCount));
  const round = session.draw((rig) => deal(session.random, bet, rig));
  held.freeSpins += round.spins - (isFree ? 1 : 0);
  if (held.freeSpins > 0) held.freeSpinBet = bet;
  else delete held.freeSpinBet;
  session.pay(money(paid(round)));
  return round;
}

/**
 * A "FREESPIN" request with the event "FREESPINOPTION": the option that the player chose for the free spins that
 * `state.pendingOptions` waits on; the run then holds its `count`. It is told only, and nothing answers it.
 */
export function takeFreeSpinOption(session, { Event, option }, options) {
  const { state } = session;
  if (Event !== "FREESPINOPTION" || !state.pendingOptions) return undefined;
  const chosen = session.choose(options, option);
  state.pendingOptions = false;
  state.option = option;
  state.freeSpins = chosen.count;
  return undefined;
}

/**
 * An outcome for each tier and for just under it. `isPlain` tells a round without a feature. A mega win stays under
 * `top`, for a game with a picture above it.
 */
export function tierOutcomes([big, huge, mega, top = Infinity], isPlain) {
  const between = (low, high) => ({
    rig: { wilds: 5 },
    when: (round) => isPlain(round) && round.times >= low && round.times < high,
  });
  return {
    "just under big win": between(big * 0.9, big),
    "big win": between(big, huge * 0.9),
    "just under huge win": between(huge * 0.9, huge),
    "huge win": between(huge, mega * 0.9),
    "just under mega win": between(mega * 0.9, mega),
    "mega win": between(mega, top),
  };
}

/**
 * The whole server of a 3 x 5 slot with a scatter, a jackpot, a prize wheel and, if it has that symbol, free spins.
 * `ids` names the special symbols. Beside the rig of `dealLines` it takes `slice`, and `total` for an exact win.
 */
export function wheelSlot({ symbols, ids, lineCount, bets, spinBonus, tiers, scatterPays, jackpotPays, freeSpins }) {
  const lines = payLines(lineCount);
  const hasFreeSpins = ids.freeSpin !== undefined;

  function deal(random, bet, rig) {
    const { grid, wins } = dealLines(random, { symbols, lines, wild: ids.wild }, bet, rig);
    const totalBet = bet * lineCount;
    const shown = (id) => cellsOf(grid, id).length;
    const slice = shown(ids.bonus) >= 3 ? (rig.slice ?? random.int(0, spinBonus.length - 1)) : -1;
    const round = {
      grid,
      wins,
      slice,
      bonus: money(Math.max(spinBonus[slice] ?? 0, 0) * bet),
      scatter: scatterWin(grid, { symbol: ids.scatter, payouts: scatterPays, bet: totalBet }).win,
      jackpot: shown(ids.jackpot) === 5 ? money(jackpotPays * totalBet) : 0,
      spins: shown(ids.freeSpin) >= 3 ? (rig.spins ?? freeSpins) : 0,
    };
    const win = rig.total ?? sum([...wins.map((each) => each.win), round.bonus, round.scatter]);
    return { ...round, win, times: win / totalBet, rig };
  }

  const hasOnly = (round, ...features) =>
    Object.entries({
      wheel: round.slice >= 0,
      scatter: round.scatter,
      jackpot: round.jackpot,
      spins: round.spins,
    }).every(([feature, value]) => Boolean(value) === features.includes(feature));
  const small = (round) => round.times < tiers[0];
  const showing = (show, features, when = small, rig = {}) => ({
    rig: { show, ...rig },
    when: (round) => hasOnly(round, ...features) && when(round),
  });
  const prize = spinBonus.findIndex((value) => value > 0);
  const wheel = (slice) => showing({ [ids.bonus]: 3 }, ["wheel"], (round) => !round.wins.length, { slice });
  const award = showing({ [ids.freeSpin]: 3 }, ["spins"], (round) => round.win === 0);

  return {
    state: { freeSpins: 0 },
    outcomes: {
      loss: (round) => hasOnly(round) && round.win === 0,
      "one line": (round) => hasOnly(round) && round.wins.length === 1 && round.wins[0].count === 3,
      "several lines": (round) => hasOnly(round) && round.wins.length > 2 && small(round),
      ...tierOutcomes(tiers, hasOnly),
      scatter: showing({ [ids.scatter]: 3 }, ["scatter"], (round) => !round.wins.length && small(round)),
      jackpot: showing({ [ids.jackpot]: 5 }, ["jackpot"]),
      "jackpot with tier": showing({ [ids.jackpot]: 5 }, ["jackpot"], (round) => !small(round), { wilds: 8 }),
      "jackpot with wheel": showing({ [ids.jackpot]: 5, [ids.bonus]: 3 }, ["jackpot", "wheel"], small, {
        slice: prize,
      }),
      wheel: wheel(prize),
      "wheel without prize": wheel(spinBonus.indexOf(-1)),
      ...(hasFreeSpins && { "free spins": award }),
    },
    init: ({ player }) => ({
      id: "initData",
      gameData: { lines, bets, spinBonus },
      uiData: paytableOf(symbols),
      player,
    }),
    requests: {
      SPIN(session, { betIndex }) {
        const { state } = session;
        // The spin's win, as told and as offered to a gamble, holds its jackpot; `jackpot.amount` names that share.
        const paid = (round) => money(round.win + round.jackpot);
        const round = playSpin(session, { bets, lineCount, deal, paid }, betIndex);
        const win = paid(round);
        Object.assign(state, { lastWin: win, lastRig: round.rig });
        return spinResult(
          session,
          { ...round, win },
          {
            bonus: { BonusSpinStopIndex: round.slice, amount: round.bonus },
            jackpot: { isTriggered: round.jackpot > 0, amount: round.jackpot },
            scatter: { amount: round.scatter },
            freeSpin: { count: state.freeSpins, isFreeSpin: round.spins > 0 },
          },
        );
      },
    },
  };
}

/**
 * The double-up of a win that the client offers unasked: "GAMBLE_OFFER" {winning}, whose answer {success, balance,
 * winAmount} goes out on "gamble:result" (the game's `answerEvents`). Only the round's last win,
 * `session.state.lastWin`, may be offered, and only once. Its fate is `session.state.fate` when a rig set one, else
 * drawn by `weights`; "refused" fails it.
 */
export function answerGambleOffer(session, { winning }, { weights, factors }) {
  const { state, random } = session;
  const fate = state.fate ?? Object.keys(weights)[random.weighted(Object.values(weights))];
  const success = fate !== "refused" && winning > 0 && winning === state.lastWin;
  const winAmount = success ? money(winning * factors[fate]) : 0;
  state.lastWin = 0;
  if (success) {
    session.raise(winning);
    session.pay(winAmount);
  }
  return { success, balance: session.balance, winAmount };
}
