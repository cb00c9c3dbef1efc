// The stand-in's Andar-Bahar: one deck, a middle card, and cards to each side in turn until one matches its rank.
import { cards, isRed, range, rankNumber, shoe } from "../../server/rules/index.mjs";
import { liveRoom, wagerTable } from "../../server/rules/live_room/index.mjs";

const levels = {
  casual: { chips: [10, 50, 100, 500, 1000, 2000], min: 10, max: 5000, bots: 6 },
  novice: { chips: [50, 100, 250, 500, 1000, 5000], min: 50, max: 20_000, bots: 9 },
  expert: { chips: [200, 500, 1000, 2500, 5000, 10_000], min: 200, max: 50_000, bots: 5 },
  high_roller: { chips: [1000, 2500, 5000, 10_000, 25_000, 50_000, 100_000], min: 1000, max: 250_000, bots: 3 },
};

const BAND_RATIOS = [2.5, 3.3, 4.5, 6.5, 9.5, 14.5, 24, 50, 120];
const BANDS = range(9).map((band) => `s_${band * 5 + 1}_${band < 8 ? band * 5 + 5 : 53}`);
const HAND_CODES = { straight: 5, flush: 6, straight_flush: 9 };

const option = (group, payout, share) => ({ group, payout, maxBet: (level) => levels[level].max * share });

/** Of two ratios, the first is for the side that is dealt to first. */
const options = {
  andar: option("main_bets", [0.9, 1], 1),
  bahar: option("main_bets", [0.9, 1], 1),
  first_1_andar: option("op_bets", [15, 15], 0.4),
  first_1_bahar: option("op_bets", [15, 15], 0.4),
  first_3: option("op_bets", { straight_flush: 120, straight: 8, flush: 5 }, 0.4),
  ...Object.fromEntries(BANDS.map((key, band) => [key, option("side_bets", BAND_RATIOS[band], 0.4)])),
};

const onWire = (card) => ({ suit: card.suit.toUpperCase(), rank: card.rank, color: isRed(card) ? "red" : "black" });

function handOf(three) {
  const ranks = three.map(rankNumber).sort((first, second) => first - second);
  const isStraight = (ranks[0] + 1 === ranks[1] && ranks[1] + 1 === ranks[2]) || ranks.join() === "1,12,13";
  const isFlush = three.every((card) => card.suit === three[0].suit);
  if (isStraight) return isFlush ? "straight_flush" : "straight";
  return isFlush ? "flush" : undefined;
}

/**
 * `top` is the first cards, the middle one included, and `count` the card that matches. `toldTwice` sends the round's
 * end and its payout twice each, as a peer that repeats a message.
 */
function deal(random, { top, count, bonus, pace = 700, toldTwice = false } = {}) {
  const [middle, ...deck] = shoe(random, { top: top && cards(top) });
  const matches = (card) => card.rank === middle.rank;
  const dealt = count
    ? [...deck.filter((card) => !matches(card)).slice(0, count - 1), deck.find(matches)]
    : deck.slice(0, deck.findIndex(matches) + 1);
  const sides = isRed(middle) ? ["bahar", "andar"] : ["andar", "bahar"];
  return {
    middleCard: onWire(middle),
    dealt: dealt.map((card, index) => ({ card: onWire(card), side: sides[index % 2] })),
    matchSide: sides[(dealt.length - 1) % 2],
    hand: dealt.length >= 2 ? handOf([middle, dealt[0], dealt[1]]) : undefined,
    bonus: bonus ?? (random.chance(0.25) ? random.pick(Object.keys(options)) : undefined),
    pace,
    toldTwice,
  };
}

/** What each winning option pays for a stake of 1, the stake left out. */
function ratiosOf({ dealt, matchSide, hand, bonus }) {
  const entry = dealt.length % 2 ? 0 : 1;
  const band = BANDS[Math.min(Math.floor((dealt.length - 1) / 5), 8)];
  const ratios = { [matchSide]: options[matchSide].payout[entry], [band]: options[band].payout };
  if (dealt.length <= 2) ratios[`first_1_${matchSide}`] = options[`first_1_${matchSide}`].payout[entry];
  if (hand) ratios.first_3 = options.first_3.payout[hand];
  if (bonus in ratios) ratios[bonus] *= 2;
  return ratios;
}

const summaryOf = ({ middleCard, matchSide, dealt }) => ({
  stat: { middleCard, matchSide, cardsDealt: dealt.length },
  record: {
    middle_card: JSON.stringify(middleCard),
    matching_card: JSON.stringify(dealt.at(-1).card),
    cards_dealt: dealt.length,
    match_side: matchSide,
  },
});

function* dealCards(room, { middleCard, dealt, hand, pace }) {
  const { state } = room;
  for (const { card, side } of dealt) {
    state[`${side}Cards`].push(card);
    const { andarCards, baharCards } = state;
    const cardsDealt = ++state.cardsDealt;
    room.broadcast("game:card_dealt", { card, side, cardsDealt, middleCard, andarCards, baharCards });
    yield cardsDealt <= 2 && pace > 100 ? 1200 : pace;
    if (cardsDealt !== 2 || !hand) continue;
    room.broadcast("game:flush_result", { firstThreeResult: HAND_CODES[hand] });
    yield 5200;
  }
  // The table lays a card every 350 ms, however fast they come.
  yield 500 + Math.max(0, 350 - pace) * dealt.length;
}

function* round(room) {
  const { roundId, state } = room;
  const drawn = room.draw((rig) => deal(room.random, rig));
  const { middleCard, matchSide, bonus } = drawn;
  Object.assign(state, { phase: "waiting", middleCard, andarCards: [], baharCards: [], cardsDealt: 0 });
  room.broadcast("game:round_start", { roundId, middleCard, playerCount: room.playerCount });
  yield 4000;

  state.phase = "betting";
  yield* room.takeBets(25, (timeRemaining) => room.broadcast("game:betting_timer", { timeRemaining, middleCard }));
  state.phase = "dealing";
  if (bonus) room.broadcast("game:bonus", { roundId, bonus });
  yield 1000;
  yield* dealCards(room, drawn);
  const told = drawn.toldTwice ? 2 : 1;
  for (let time = 0; time < told; time++)
    room.broadcast("game:round_end", { roundId, matchSide, middleCard, cardsDealt: state.cardsDealt });
  yield 2200;

  state.phase = "cashout";
  const ratios = ratiosOf(drawn);
  const winOf = ({ betOption, amount }) => (betOption in ratios ? Math.round(amount * (1 + ratios[betOption])) : 0);
  const payouts = room.settle({ winOf, ...summaryOf(drawn) }).filter(({ win }) => win > 0);
  for (let time = 0; time < told; time++) room.broadcast("game:cashout", { payouts, leaderboards: room.leaderboards });
  const tick = (timeRemaining) => room.broadcast("game:cashout_timer", { timeRemaining });
  yield* room.countDown(9, tick);
  tick(0);
}

export default liveRoom({
  levels,
  options,
  round,
  gameData: () => ({ wagers: wagerTable(options) }),
  pastRound: (random) => summaryOf(deal(random)),
  roundState: ({ roundId, state, timeRemaining }) => ({ roundId, ...state, timeRemaining }),
  outcomes: {
    "black middle card, andar wins": { rig: { top: "7S 2H JD", count: 7 } },
    "red middle card, bahar wins": { rig: { top: "QH 2S 9D", count: 3 } },
    "match on card 1": { rig: { top: "AC", count: 1 } },
    "match on card 2": { rig: { top: "5D 9C", count: 2 } },
    "straight flush": { rig: { top: "8H 7H 9H", count: 3 } },
    flush: { rig: { top: "KC 3C 9C", count: 4 } },
    straight: { rig: { top: "4S 5H 6D", count: 3 } },
    bonus: { rig: { top: "JS 2H 8D", count: 3, bonus: "andar" } },
    "49 cards in a burst": { rig: { count: 49, pace: 40 } },
  },
  quirks: {
    ...Object.fromEntries(BANDS.map((key, band) => [key, { rig: { count: band * 5 + 3 } }])),
    "bahar wins, its end and payout told twice": { rig: { top: "QH 2S 9D", count: 3, toldTwice: true } },
  },
});
