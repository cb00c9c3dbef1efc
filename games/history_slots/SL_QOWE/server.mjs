import {
  cellsOf,
  lineWins,
  money,
  payLines,
  range,
  Refusal,
  spinReels,
  sprinkle,
  sum,
} from "../../../server/rules/index.mjs";

const [WILD, JACKPOT, BONUS, DRIFT, STACKED] = [0, 11, 12, 13, 14];
const names = "Wild Glove Hat Sunglasses Shoes Ace King Queen Jack Ten Nine Jackpot Bonus DriftstepWild StackedWild";
const symbols = names.split(" ");
const bets = [0.01, 0.02, 0.05, 0.1, 0.2, 0.5];
const lines = payLines(25);
const FREE_GAMES = 8;
/** In bet values per line, for three, four and five. */
const payouts = [
  [50, 250, 1000],
  [20, 80, 300],
  [15, 60, 200],
  [12, 40, 150],
  [10, 30, 100],
  [5, 15, 60],
  [5, 15, 50],
  [4, 12, 40],
  [4, 10, 30],
  [3, 8, 25],
  [3, 8, 20],
];
const pays = Object.fromEntries(payouts.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));
const weights = range(5).map((col) => [col === 0 ? 0 : 2, 6, 7, 8, 9, 12, 12, 13, 13, 14, 14, 0, 3, 0, 0]);
const wheelSegments = [
  { type: "credits", value: 50 },
  { type: "credits", value: 100 },
  { type: "credits", value: 250 },
  { type: "credits", value: 500 },
  { type: "multiplierWheel", value: 20 },
  { type: "multiplierWheel", value: 50 },
  { type: "freeGames", value: 0, count: FREE_GAMES, feature: "drumOn" },
  { type: "freeGames", value: 0, count: FREE_GAMES, feature: "velvetRogue" },
];
const multiplierWheelSegments = [2, 3, 5, 10, 2, 3, 5, 25];
const WILDS = [WILD, DRIFT, STACKED];

const tokenOf = (id) => (id === DRIFT ? "driftwild" : id === STACKED ? "stwild" : String(id));

function deal(random, { bet, sticky, mode }, rig) {
  const grid = rig.grid
    ? structuredClone(rig.grid)
    : spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [BONUS] });
  if (rig.fill !== undefined) grid[1].fill(rig.fill);
  if (rig.bonuses !== undefined) {
    for (const { row, col } of cellsOf(grid, BONUS)) grid[row][col] = 9;
    for (const col of rig.bonusReels ?? random.sample(range(5), rig.bonuses)) grid[random.int(0, 2)][col] = BONUS;
  }
  for (const reel of rig.stacked ?? []) for (const row of grid) row[reel] = STACKED;
  for (const [row, col] of rig.drift ?? []) grid[row][col] = DRIFT;
  for (const [row, col] of rig.wilds ?? []) grid[row][col] = WILD;
  if (mode === "velvetRogue" && rig.wildReel !== undefined) for (const row of grid) row[rig.wildReel] = WILD;
  for (const [row, col] of sticky) grid[row][col] = WILD;
  const wins = lineWins(grid, { lines, pays, wilds: WILDS, bet });
  const bonusCount = cellsOf(grid, BONUS).length;
  return { grid, wins, win: sum(wins, ({ win }) => win), bonusCount, slice: rig.slice, next: rig.next };
}

function wheelOutcome(random, bet, slice) {
  const segment = slice ?? random.pick(wheelSegments);
  if (segment.type === "credits") return { result: segment, creditAward: money(segment.value * bet) };
  if (segment.type === "multiplierWheel") {
    const multiplier = random.pick(multiplierWheelSegments);
    return { result: segment, multiplierResult: multiplier, creditAward: money(segment.value * multiplier * bet) };
  }
  return { result: segment, creditAward: 0 };
}

const stacks = ({ grid }) => range(5).filter((col) => grid.every((row) => row[col] === STACKED));

export default {
  state: { free: null },

  outcomes: {
    loss: { rig: { bonuses: 0 }, when: ({ win }) => win === 0 },
    "one line": { rig: { bonuses: 0 }, when: ({ wins }) => wins.length === 1 },
    "three lines": { rig: { bonuses: 0 }, when: ({ wins }) => wins.length === 3 },
    "wild line": {
      rig: { bonuses: 0, wilds: [[1, 2]] },
      when: ({ grid, wins }) => wins.some(({ cells }) => cells.some(({ row, col }) => grid[row][col] === WILD)),
    },
    "stacked wilds": { rig: { bonuses: 0, stacked: [1, 3] } },
    driftstep: {
      rig: {
        bonuses: 0,
        drift: [
          [0, 4],
          [2, 0],
        ],
      },
    },
    "two bonus": { rig: { bonuses: 2, bonusReels: [0, 1] } },
    "big win": { rig: { bonuses: 0, fill: 1 } },
    "wheel credits": { rig: { bonuses: 3, slice: wheelSegments[3] } },
    "wheel credits and a line": { rig: { bonuses: 3, slice: wheelSegments[3] }, when: ({ win }) => win > 0 },
    "wheel multiplier": { rig: { bonuses: 3, slice: wheelSegments[4] } },
    "drum on": {
      rig: {
        bonuses: 3,
        slice: wheelSegments[6],
        next: {
          wilds: [
            [1, 2],
            [0, 3],
          ],
        },
      },
    },
    "velvet rogue": { rig: { bonuses: 3, slice: wheelSegments[7], next: { wildReel: 2 } } },
  },
  quirks: {
    "cell metadata": { rig: { bonuses: 0 }, edit: (answer) => (answer.cellMetadata = { "1:2": "stwildbonus" }) },
    "no balance": { rig: { bonuses: 0 }, when: ({ win }) => win > 0, edit: (answer) => delete answer.player },
    "unmatched wheel": {
      rig: { bonuses: 3, slice: wheelSegments[0] },
      edit: ({ features }) => (features.wheelBonus.result.value = 50.02),
    },
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    features: {
      bonusBet: { description: { enabled: false, multiplier: 0 } },
      wheelBonus: { wheelSegments, multiplierWheelSegments },
      payRules: { linePayDirection: "leftToRight", highestWinPerLineOnly: true },
    },
    uiData: {
      paylines: {
        // From five of a kind down.
        symbols: symbols.map((name, id) => ({
          id,
          name,
          displayName: name,
          multiplier: [...(payouts[id] ?? [])].reverse(),
        })),
      },
    },
    player,
  }),

  requests: {
    SPIN(session, { betIndex, spins }) {
      if (spins !== 100) throw new Refusal("Unknown spin count");
      const { state, random } = session;
      const free = state.free;
      const bet = session.choose(bets, free ? free.betIndex : betIndex);
      session.stake(free ? 0 : money(bet * lines.length));
      const rigOf = (rig) => ({ ...(free?.next ?? {}), ...rig });
      const round = session.draw((rig) =>
        deal(random, { bet, sticky: free?.sticky ?? [], mode: free?.mode }, { ...rigOf(rig), next: rig.next }),
      );
      const triggersWheel = !free && round.bonusCount >= 3;
      const wheel = triggersWheel ? wheelOutcome(random, bet, round.slice) : null;
      session.pay(sum([round.win, wheel?.creditAward ?? 0]));

      let freeGame;
      if (free) {
        delete free.next;
        free.remaining--;
        free.index++;
        free.total = sum([free.total, round.win]);
        if (free.mode === "drumOn")
          for (const { row, col } of cellsOf(round.grid, WILD))
            if (!free.sticky.some(([r, c]) => r === row && c === col)) free.sticky.push([row, col]);
        freeGame = {
          isFreeGame: true,
          freeGameCount: Math.max(free.remaining, 0),
          freeGameAdded: false,
          gameType: free.mode,
          stickyWildPositions: free.mode === "drumOn" ? structuredClone(free.sticky) : [],
          currentGameIndex: free.index,
          totalRoundWin: free.total,
        };
        if (free.remaining <= 0) state.free = null;
      } else if (wheel?.result.type === "freeGames") {
        state.free = { betIndex, mode: wheel.result.feature, remaining: FREE_GAMES, index: 0, total: 0, sticky: [] };
        state.free.next = round.next;
      }

      const drift = cellsOf(round.grid, DRIFT).map(({ row, col }) => [row, col]);
      return {
        id: "ResultData",
        success: true,
        matrix: round.grid.map((row) => row.map(tokenOf)),
        payload: {
          currentWinning: round.win,
          lineWins: round.wins.map(({ line, count, win }) => ({ lineIndex: line, positions: range(count), win })),
        },
        features: {
          ...(freeGame ? { freeGame } : {}),
          wheelBonus: wheel ? { triggered: true, ...wheel } : { triggered: false },
          driftstepWilds: { positions: drift, hasDriftstepWild: drift.length > 0 },
          stackedWilds: { reels: stacks(round), hasStackedWild: stacks(round).length > 0 },
        },
        player: session.player,
      };
    },
  },
};
