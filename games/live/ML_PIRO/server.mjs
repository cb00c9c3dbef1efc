import { liveRoom, wagerTable } from "../../../server/rules/live_room/index.mjs";
import { CARDS, RANKS, suitOption, SUITS } from "./cards.mjs";

const levels = {
  casual: { chips: [1, 5, 10, 25, 50, 100], min: 1, max: 500 },
  novice: { chips: [10, 20, 50, 100, 250, 500], min: 10, max: 5000 },
  expert: { chips: [100, 250, 500, 1000, 5000, 20_000], min: 100, max: 50_000 },
  high_roller: { chips: [1000, 2500, 5000, 10_000, 25_000, 50_000], min: 1000, max: 250_000 },
};

const wagersOf = (keys, group, ratio, share) =>
  keys.map((key) => [key, { group, payout: [ratio, 1], maxBet: (level) => levels[level].max * share }]);
const options = Object.fromEntries([
  ...wagersOf(RANKS, "main_bets", 1.8, 1),
  ...wagersOf(SUITS.map(suitOption), "side_bets", 2.7, 1),
  ...wagersOf(
    CARDS.map(({ option }) => option),
    "op_bets",
    10,
    0.5,
  ),
]);

const summaryOf = ({ rank, suit }) => ({
  stat: { resultCard: rank, resultSuit: suit },
  record: { result_card: rank, result_suit: suit },
});

function deal(random, rig) {
  const [rank, suit] = (rig.card ?? random.pick(CARDS).option).split("_");
  const byChance = random.chance(0.4) ? { [random.pick(Object.keys(options))]: random.pick([2, 2, 3, 5]) } : {};
  return { rank, suit, bonus: rig.bonus ?? byChance };
}

function* round(room) {
  const { roundId, state } = room;
  const timer = (event) => (timeRemaining) => room.broadcast(event, { roundId, timeRemaining });
  state.phase = "betting";
  room.broadcast("game:round_start", { roundId, playerCount: room.playerCount });
  yield* room.takeBets(15, timer("game:betting_timer"));
  timer("game:betting_timer")(0);

  state.phase = "bonus";
  const { rank, suit, bonus } = room.draw((rig) => deal(room.random, rig));
  room.broadcast("game:bonus", { roundId, bonus });
  yield 1500;

  state.phase = "reveal";
  room.broadcast("game:card_result", { roundId, resultCard: rank, resultSuit: suit });
  yield 11_000;

  state.phase = "paying";
  const winning = [`${rank}_${suit}`, rank, suitOption(suit)];
  const winOf = ({ betOption, amount }) =>
    winning.includes(betOption) ? amount * (1 + options[betOption].payout[0] * (bonus[betOption] ?? 1)) : 0;
  const payouts = room.settle({ winOf, ...summaryOf({ rank, suit }) });
  room.broadcast("game:cashout", { roundId, payouts, leaderboards: room.leaderboards });
  yield 2000;

  state.phase = "cashout";
  yield* room.countDown(5, timer("game:cashout_timer"));
  room.broadcast("game:round_end", { roundId });
}

export default liveRoom({
  levels,
  options,
  round,
  historyLimit: 8,
  gameData: () => ({ wagers: wagerTable(options) }),
  pastRound: (random) => summaryOf(random.pick(CARDS)),
  roundState: ({ roundId, state, timeRemaining }) => ({ roundId, phase: state.phase, timeRemaining }),
  takenBack: (room, bet) => room.broadcast("game:bet_cancel", bet),
  lobbyCount: (hall, room) => (room ? { payload: { count: room.playerCount } } : { playerCount: hall.totalCount }),
  outcomes: {
    "king of spades": { rig: { card: "K_spades", bonus: {} } },
    "jack of diamonds": { rig: { card: "J_diamonds", bonus: {} } },
    "bonus on the winning rank": { rig: { card: "K_clubs", bonus: { K: 5 } } },
    "two bonuses that miss": { rig: { card: "Q_hearts", bonus: { J: 2, specific_Clubs: 3 } } },
    "two bonuses, the first on the winning rank": { rig: { card: "K_clubs", bonus: { K: 2, J: 3 } } },
    "two bonuses, the last on the winning rank": { rig: { card: "K_clubs", bonus: { J: 3, K: 2 } } },
  },
  quirks: {
    ...Object.fromEntries(CARDS.map(({ option }) => [option, { rig: { card: option, bonus: {} } }])),
    "unknown card": { rig: { card: "A_stars", bonus: {} } },
  },
});
