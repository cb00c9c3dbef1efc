import { Refusal } from "../base/Refusal.mjs";
import { cents } from "./money.mjs";

const TOTAL = 80;
const DRAWS = 20;
const numbers = Array.from({ length: TOTAL }, (_, index) => index + 1);

/** Row p - 1 is for p picks; its entry h - 1 multiplies the bet for h hits. */
export const fifteenPickPaytable = [
  [3.8],
  [0, 16],
  [0, 2, 48],
  [0, 1.5, 10, 65],
  [0, 1.5, 4, 12, 100],
  [0, 1, 1.5, 10, 44, 200],
  [0, 0, 2, 6, 24, 100, 300],
  [0, 0, 1, 4, 10, 60, 500, 1000],
  [0, 0, 1, 2.5, 8, 20, 50, 400, 2000],
  [0, 0, 1, 2, 4, 10, 32, 100, 500, 3000],
  [0, 0, 0, 1.5, 4, 10, 20, 70, 600, 1000, 4000],
  [1, 0, 0, 1, 2, 5, 20, 50, 300, 800, 2000, 5000],
  [1, 0, 0, 1, 2, 3, 10, 20, 50, 500, 1500, 3000, 6000],
  [1, 0, 0, 0, 2, 4, 8, 16, 50, 150, 1000, 1500, 4000, 8000],
  [1, 0, 0, 0, 2, 3, 5, 8, 25, 50, 500, 1500, 3000, 5000, 10000],
];

/** Whether `picks` is from `least` to `most` different whole numbers from 1 to `total`. */
export const arePicks = (picks, { least = 1, most, total }) =>
  Array.isArray(picks) &&
  picks.length >= least &&
  picks.length <= most &&
  new Set(picks).size === picks.length &&
  picks.every((pick) => Number.isInteger(pick) && pick >= 1 && pick <= total);

function drawNumbers(random, picks, { drawn, hits }) {
  if (drawn) return drawn;
  if (hits === undefined) return random.sample(numbers, DRAWS);
  const hit = random.sample(picks, hits);
  const others = numbers.filter((number) => !picks.includes(number));
  return random.shuffle([...hit, ...random.sample(others, DRAWS - hit.length)]);
}

/** A whole `server.mjs` for keno. A test may also force `{hits: n}` or `{drawn: [...]}`. */
export function kenoGame({ bets, paytable, minimumPicks = 1, description = "" }) {
  const maximumPicks = paytable.length;
  return {
    outcomes: {
      "no hit": { rig: { hits: 0 } },
      "three hits": { rig: { hits: 3 } },
      "all hits": { rig: { hits: maximumPicks } },
    },
    quirks: {
      "no success": { edit: (answer) => (answer.success = false) },
      "no payload": { edit: (answer) => delete answer.payload },
      "short draw": { rig: { drawn: [5, 6, 7] } },
      "numbers off the board": { rig: { drawn: [0, 81, -3, 999, ...numbers.slice(0, DRAWS - 4)] } },
    },
    init: ({ player }) => ({
      id: "initData",
      gameData: { total: TOTAL, isSpecial: false, draws: DRAWS, maximumPicks, bets, paytable },
      uiData: { description },
      player,
    }),
    requests: {
      DRAW(session, { betIndex, picks }) {
        const totalBet = session.choose(bets, betIndex);
        if (!arePicks(picks, { least: minimumPicks, most: maximumPicks, total: TOTAL }))
          throw new Refusal("Invalid picks");
        session.stake(totalBet);
        const payload = session.draw((rig) => {
          const drawn = drawNumbers(session.random, picks, rig);
          const hits = picks.filter((pick) => drawn.includes(pick));
          const multiplier = paytable[picks.length - 1][hits.length - 1] ?? 0;
          return { currenWinning: cents(totalBet * multiplier), totalBet, hits, drawn };
        });
        session.pay(payload.currenWinning);
        return { id: "ResultData", success: true, payload, player: session.player };
      },
    },
  };
}
