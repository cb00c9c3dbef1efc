// The stand-in's dice room: three dice a round, four shared rooms, and a bonus announced as the bets close.
//
// The dice and the bonus are drawn as the bets close, so an outcome forced while bets are taken is that round's. What
// shapes a round from its start (a late start, a hurried end, a join in some phase, standing bets, a newcomer) is taken
// as the round starts, when the next forced outcome is of that kind. A room keeps its pace in `room.pace`
// (milliseconds, as in PACE), which a test may change.
import { SECOND } from "../../../server/base/clock.mjs";
import { money, range, sum } from "../../../server/rules/index.mjs";
import { LEVELS, liveRoom, perLevel } from "../../../server/rules/live_room/index.mjs";

const levels = {
  casual: { chips: [1, 5, 10, 25, 50, 100], min: 1, max: 1000, bots: 6 },
  novice: { chips: [10, 25, 50, 100, 250, 500], min: 10, max: 5000, bots: 9 },
  expert: { chips: [50, 100, 250, 500, 1000, 2500], min: 50, max: 25_000, bots: 4 },
  high_roller: { chips: [250, 500, 1000, 2500, 5000, 10_000], min: 250, max: 100_000, bots: 2 },
};

export const PACE = {
  /** Bets are taken for so long after a round starts. */
  betting: 15 * SECOND,
  /** From the close of the bets (and the bonus) to the dice. */
  rolling: 2 * SECOND,
  /** From the dice to the pay-out: the box opens, and the client lights the result two seconds in. */
  reveal: 4 * SECOND,
  /** From the pay-out to the end of the round. */
  settling: SECOND,
  /** The countdown to the next round. */
  nextRound: 5 * SECOND,
};
/** Of `rolling`, the first part is "dealing": the shaker closes and the bonus badges drop. */
const DEALING = 500;

const FACES = range(6).map((face) => face + 1);
const SUMS = range(14).map((index) => index + 4);
const SUM_RATIOS = { 4: 50, 5: 18, 6: 14, 7: 12, 8: 8, 9: 6, 10: 6 };

/** The pay tables: `payout[1]` is what a stake of 1 wins, the stake left out; `share` is of the level's maximum. */
const tables = {
  main_bets: Object.fromEntries(["small", "big", "odd", "even"].map((key) => [key, { ratio: 1, share: 1 }])),
  side_bets: {
    single_match_1: { ratio: 1, share: 0.5 },
    single_match_2: { ratio: 2, share: 0.5 },
    single_match_3: { ratio: 3, share: 0.5 },
    specific_3: { ratio: 150, share: 0.1 },
    specific_2: { ratio: 8, share: 0.1 },
  },
  op_bets: Object.fromEntries(
    SUMS.map((total) => [`sum_${total}`, { ratio: SUM_RATIOS[Math.min(total, 21 - total)], share: 0.2 }]),
  ),
};
const maxOf = (share) => (level) => levels[level].max * share;

/** The thirty areas of the table, each with the pay table that limits it. */
const options = Object.fromEntries([
  ...Object.keys(tables.main_bets).map((key) => [key, { group: "main_bets", table: tables.main_bets[key] }]),
  ...FACES.map((face) => [`single_${face}`, { group: "side_bets", table: tables.side_bets.single_match_1 }]),
  ...FACES.map((face) => [`specific_3_${face}`, { group: "side_bets", table: tables.side_bets.specific_3 }]),
  ...SUMS.map((total) => [`sum_${total}`, { group: "op_bets", table: tables.op_bets[`sum_${total}`] }]),
]);
for (const option of Object.values(options)) option.maxBet = maxOf(option.table.share);

function wagers() {
  const wire = ({ ratio, share }) => ({ payout: [1, ratio], max_bet_limit: perLevel(maxOf(share)) });
  return Object.fromEntries(
    Object.entries(tables).map(([group, table]) => [
      group,
      Object.fromEntries(Object.entries(table).map(([key, entry]) => [key, wire(entry)])),
    ]),
  );
}

const BONUS_MULTIPLIERS = [2, 3, 4, 5, 6, 8, 10];

function bonusByChance(random) {
  if (random.chance(0.4)) return {};
  const keys = random.sample(Object.keys(options), random.int(1, 3));
  return Object.fromEntries(
    keys.map((key) => [key, random.sample(BONUS_MULTIPLIERS, random.int(1, 3)).sort((a, b) => a - b)]),
  );
}

const sideOf = ([first, second, third], total) => {
  if (first === second && second === third) return "triple";
  return total <= 10 ? "small" : "big";
};

/** What a round may be given from its start. */
const ROUND_SHAPES = ["lateBy", "hurried", "joinAt", "standing", "newcomer"];
const shapesRound = (rig) => rig !== undefined && ROUND_SHAPES.some((key) => rig[key] !== undefined);

/**
 * A round's outcome. The rig may give `dice`, `matchSide`, `sum` (what the broadcast says; a wrong one makes the
 * result unusable and the round void) and `bonus`; and for the round from its start `lateBy` (ms that the start reaches
 * the players late), `hurried` (the next round starts while the dice are still shown), `joinAt` (the phase in which a
 * player who wakes the room finds it, or "none" for a room between rounds), `standing` (bets that stand when a player
 * joins: `[who, option, amount]`, `who` a bot's index or "player") and `newcomer` (`{username, balance}`, a rich player
 * who sits down during the bets).
 */
function deal(random, rig) {
  const dice = rig.dice ?? [random.int(1, 6), random.int(1, 6), random.int(1, 6)];
  const total = dice.reduce((all, face) => all + face, 0);
  const valid = dice.length === 3 && dice.every((face) => Number.isInteger(face) && face >= 1 && face <= 6);
  return {
    ...rig,
    dice,
    sum: rig.sum ?? total,
    matchSide: rig.matchSide ?? sideOf(dice, total),
    valid: valid && (rig.sum ?? total) === total,
    bonus: rig.bonus ?? bonusByChance(random),
  };
}

/**
 * What each winning option pays for a stake of 1, the stake left out. The table counts as won only the side that the
 * result names (odd and even too, which it lights by the total), and a triple area only on its triple, so these alone
 * are paid.
 */
function ratiosOf({ dice, sum: total, matchSide, bonus }) {
  const ratios = {};
  if (Object.hasOwn(tables.main_bets, matchSide)) ratios[matchSide] = tables.main_bets[matchSide].ratio;
  if (tables.op_bets[`sum_${total}`]) ratios[`sum_${total}`] = tables.op_bets[`sum_${total}`].ratio;
  for (const face of new Set(dice)) {
    const count = dice.filter((die) => die === face).length;
    ratios[`single_${face}`] = tables.side_bets[`single_match_${count}`].ratio;
    if (count === 3) ratios[`specific_3_${face}`] = tables.side_bets.specific_3.ratio;
  }
  // A bonus on a winning area multiplies its win by the highest multiplier announced for it.
  for (const [option, multipliers] of Object.entries(bonus)) {
    if (option in ratios && multipliers.length > 0) ratios[option] *= Math.max(...multipliers);
  }
  return ratios;
}

const summaryOf = ({ dice: [dice1, dice2, dice3], sum: total, matchSide }) => ({
  stat: { dice1, dice2, dice3, sum: total, matchSide },
  record: { dice_1: dice1, dice_2: dice2, dice_3: dice3, match_side: matchSide },
});

const paceOf = (room) => ({ ...PACE, ...room.pace });

function* round(room) {
  const { roundId, state, clock } = room;
  // A forced round shape is taken now; its dice, if it gives any, are dealt at the close.
  const shape = shapesRound(room.peek()) ? room.draw((rig) => rig) : {};
  const pace = paceOf(room);
  if (shape.hurried) Object.assign(pace, { reveal: 2500, settling: 500, nextRound: SECOND });
  const lateBy = shape.lateBy ?? 0;
  const startedAt = clock.now() - lateBy;
  const bettingEndTime = startedAt + pace.betting;
  const afterBets = pace.rolling + pace.reveal + pace.settling + pace.nextRound;
  Object.assign(state, { shape, phase: "betting", startedAt, bettingEndTime, nextRoundAt: bettingEndTime + afterBets });
  const stamp = () => ({ roundId, serverTime: clock.now() });
  const enter = (phase, untilNext) => Object.assign(state, { phase, nextRoundAt: clock.now() + untilNext });

  room.broadcast("game:round_start", { ...stamp(), startedAt, bettingEndTime, playerCount: room.playerCount });
  const timer = () =>
    room.broadcast("game:betting_timer", {
      ...stamp(),
      bettingEndTime,
      timeRemaining: Math.max(0, bettingEndTime - clock.now()),
    });
  const seconds = Math.max(0, Math.ceil((pace.betting - lateBy) / SECOND));
  yield* room.takeBets(seconds, (left) => {
    timer();
    if (shape.newcomer && left === seconds - 2) seatNewcomer(room, shape.newcomer);
    if (shape.newcomer && left === seconds - 3) room.place(room.bots.at(-1), "big", room.chips[2]);
  });
  timer();

  // A shape forced for the next round stays forced, and this round is dealt by chance.
  const rigged = shapesRound(shape) || shapesRound(room.peek());
  const drawn = rigged ? deal(room.random, shape) : room.draw((rig) => deal(room.random, rig));
  state.drawn = drawn;

  // Every round closes its bets with a bonus message, empty or not.
  enter("dealing", afterBets);
  room.broadcast("game:bonus", { roundId, bonus: drawn.bonus });
  yield Math.min(DEALING, pace.rolling);
  enter("rolling", afterBets - DEALING);
  yield Math.max(0, pace.rolling - DEALING);

  enter("result", pace.reveal + pace.settling + pace.nextRound);
  const [dice1, dice2, dice3] = drawn.dice;
  room.broadcast("game:dice_result", { roundId, dice1, dice2, dice3, sum: drawn.sum, matchSide: drawn.matchSide });
  yield pace.reveal;

  // A result that the players could not use is void: every stake goes back.
  const ratios = drawn.valid ? ratiosOf(drawn) : {};
  const winOf = ({ betOption, amount }) => (drawn.valid ? money(amount * (1 + (ratios[betOption] ?? -1))) : amount);
  const payouts = room.settle({ winOf, ...summaryOf(drawn) });
  if (!drawn.valid) room.stats.pop();
  room.broadcast("game:cashout", {
    roundId,
    payouts,
    leaderboards: room.leaderboards,
    stats: room.statTexts,
    playerCount: room.playerCount,
  });
  yield pace.settling;

  const nextRoundStartTime = clock.now() + pace.nextRound;
  enter("nextround", pace.nextRound);
  room.broadcast("game:round_end", {
    ...stamp(),
    cashoutInterval: pace.nextRound / SECOND,
    nextRoundStartTime,
  });
  const tick = () =>
    room.broadcast("game:cashout_timer", {
      ...stamp(),
      cashoutEndTime: nextRoundStartTime,
      timeRemaining: Math.max(0, nextRoundStartTime - clock.now()),
    });
  yield* room.countDown(Math.ceil(pace.nextRound / SECOND), tick);
}

function seatNewcomer(room, { username, balance }) {
  const seated = room.bots.find((bot) => bot.username === username);
  if (seated) room.bots.push(...room.bots.splice(room.bots.indexOf(seated), 1));
  else room.seatBot(username, balance);
  room.bots.at(-1).balance = Math.max(room.bots.at(-1).balance, balance);
  room.broadcast("game:leaderboard_update", { playerCount: room.playerCount, leaderboards: room.leaderboards });
}

function roundState(room) {
  const { roundId, state, clock } = room;
  if (!state.phase || state.shape?.joinAt === "none") return undefined;
  const serverTime = clock.now();
  const end = state.phase === "betting" ? state.bettingEndTime : state.nextRoundAt;
  const { startedAt, bettingEndTime, phase } = state;
  return { roundId, startedAt, bettingEndTime, serverTime, timeRemaining: Math.max(0, end - serverTime), phase };
}

/** Before a player sits down the room is brought to the phase that the round asks for, with its standing bets. */
function arriving(room, session) {
  const { shape } = room.state;
  if (!shape) return;
  const { joinAt, standing = [] } = shape;
  if (joinAt !== "none") delete shape.joinAt;
  delete shape.standing;
  if (joinAt && joinAt !== "none") room.stepUntil(() => room.state.phase === joinAt);
  for (const [who, option, amount] of standing) {
    room.place(who === "player" ? session.shared.playerOf(session) : room.bots[who], option, amount);
  }
}

/** The newcomer hears of the room once more, after the answer to its join. */
function joined(room, session) {
  session.after(0, () => {
    session.send("room:joined", { ...room.describe(), lobby: session.shared.lobby });
    if (room.state.shape?.joinAt === "none") delete room.state.shape.joinAt;
  });
}

function left(room) {
  room.broadcast("room:left", { roomId: room.roomId, playerCount: room.playerCount });
}

/** The richest and the biggest winners of all four rooms, for the home screen. */
function hallBoards(hall) {
  const best = (key) =>
    LEVELS.flatMap((level) => hall.room(level).leaderboards[key])
      .sort((first, second) => second[key] - first[key])
      .slice(0, 5)
      .map((entry, index) => ({ ...entry, rank: index + 1 }));
  return { richest: best("balance"), winners: best("totalWins") };
}

const rules = liveRoom({
  levels,
  options,
  round,
  roundState,
  arriving,
  joined,
  left,
  statsNewestFirst: true,
  gameData: (hall) => ({
    wagers: wagers(),
    leaderboards: hallBoards(hall),
    stats: hall.room("casual").statTexts,
    roundInterval: sum(Object.values(PACE)) / SECOND,
    diceInterval: PACE.reveal / SECOND,
    diceLimit: 6,
    bonusMultipliers: { small: 1, big: 1, odd: 1, even: 1 },
  }),
  pastRound: (random) => summaryOf(deal(random, {})),
  outcomes: {
    small: { rig: { dice: [2, 2, 5], bonus: {} } },
    big: { rig: { dice: [4, 5, 6], bonus: {} } },
    "odd and big": { rig: { dice: [3, 4, 6], bonus: {} } },
    "odd as the side": { rig: { dice: [3, 4, 6], matchSide: "odd", bonus: {} } },
    "even and small": { rig: { dice: [1, 3, 6], bonus: {} } },
    triple: { rig: { dice: [3, 3, 3], bonus: {} } },
    "bonus on the winning sum": { rig: { dice: [2, 2, 5], bonus: { sum_9: [2, 4, 6], big: [10] } } },
    "bonus that misses": { rig: { dice: [1, 1, 2], bonus: { big: [5], single_6: [3], specific_3_4: [2, 8] } } },
    "no bonus": { rig: { bonus: {} } },
  },
  quirks: {
    "a rich player sits down": { rig: { newcomer: { username: "Maximilian", balance: 9_000_000 }, bonus: {} } },
    ...Object.fromEntries(SUMS.map((total) => [`sum ${total}`, { rig: { bonus: {} }, when: (r) => r.sum === total }])),
    ...Object.fromEntries(FACES.map((face) => [`triple ${face}`, { rig: { dice: [face, face, face], bonus: {} } }])),
    "dice out of range": { rig: { dice: [1, 2, 7], sum: 10, matchSide: "small", bonus: {} } },
    "sum that does not add up": { rig: { dice: [1, 2, 3], sum: 9, bonus: {} } },
    "side that contradicts the dice": { rig: { dice: [2, 2, 5], matchSide: "big", bonus: {} } },
    "late round start": { rig: { lateBy: 8 * SECOND } },
    "round start 20 s late": { rig: { lateBy: 20 * SECOND } },
    "round start during the reveal": { rig: { hurried: true } },
    "join while betting": { rig: { joinAt: "betting" } },
    "join while dealing": { rig: { joinAt: "dealing" } },
    "join while rolling": { rig: { joinAt: "rolling" } },
    "join at the result": { rig: { joinAt: "result" } },
    "join before the next round": { rig: { joinAt: "nextround" } },
    "join between rounds": { rig: { joinAt: "none" } },
    "join to standing bets": {
      rig: {
        standing: [
          ["player", "small", 10],
          ["player", "sum_9", 5],
          [0, "big", 50],
          [0, "big", 25],
          [1, "single_3", 10],
        ],
      },
    },
  },
});

/** A double answers with one entry for each area, holding what now stands there. */
function doubled(session, payload) {
  const answer = rules.requests.DOUBLE_BET(session, payload);
  const byOption = new Map();
  for (const { oldAmount, newAmount, ...bet } of answer.payload.bets) {
    const before = byOption.get(bet.betOption);
    const amount = money((before?.amount ?? 0) + newAmount);
    byOption.set(bet.betOption, { ...bet, amount, delta: money((before?.delta ?? 0) + bet.delta) });
  }
  return { ...answer, payload: { ...answer.payload, bets: [...byOption.values()] } };
}

export default {
  ...rules,
  requests: { ...rules.requests, DOUBLE_BET: doubled },
  evicted: { event: "force-disconnect", message: { message: "Another device has logged in with your account." } },
  // The answer to a refused request carries the reason, when there is one.
  refusal: (session, message) => ({ success: false, payload: message ? { message } : {} }),
};
