import { iso } from "../base/clock.mjs";
import { whole } from "../base/Rest.mjs";
import { cents } from "../rules/money.mjs";

const MOST_PER_PAGE = 100;

const text = (amount) => cents(amount).toFixed(2);

/** The player's history, page by page and newest first, read from the ledger and the wallet. */
export function reports(world) {
  const { rest, ledger, wallet } = world;

  function report(path, entriesOf, row) {
    rest.route(`GET ${path}`, ({ account, query }) => {
      const entries = entriesOf(account);
      const page = Math.max(1, parseInt(query.page) || 1);
      const limit = Math.min(Math.max(1, parseInt(query.limit) || 20), MOST_PER_PAGE);
      const data = entries.slice((page - 1) * limit, page * limit).map(row);
      const meta = { total: entries.length, page, limit, pages: Math.ceil(entries.length / limit) };
      return whole({ success: true, data, meta });
    });
  }

  const balances = ({ id, gameName, before, after }) => {
    return { id, gameName, inBalance: text(before), outBalance: text(after) };
  };
  const sessionRow = (visit) => ({ ...balances(visit), spinsCount: visit.rounds, type: "game" });
  const spinRow = (round) => ({ ...balances(round), betAmount: text(round.bet), totalWin: text(round.win) });
  const transactionRow = ({ id, type, amount, multiplier, at }) => {
    return { transactionId: id, type, walletType: "main", amount, happyHourMultiplier: multiplier, createdAt: iso(at) };
  };
  const bonusRow = ({ id, type, amount, expiresAt, at }) => {
    return { id, type, originalAmount: text(amount), expiresAt: iso(expiresAt), createdAt: iso(at) };
  };

  report("/reports/sessions/me", ledger.visits, sessionRow);
  report("/reports/spins/me", ledger.rounds, spinRow);
  report("/transactions/user/me", (account) => account.transactions, transactionRow);
  report("/transactions/user/me/bonus", (account) => account.bonuses, bonusRow);

  // Each report gets `rows` more rows; the day's tally, the level and the balance stay as they are.
  world.arrangement("long reports", (account, rows = 1600) => {
    const random = world.random("long reports");
    for (let index = 0; index < rows; index++) {
      const [before, bet, win] = [wallet.total(account), random.pick([1, 2, 5]), random.pick([0, 0, 1.5, 12])];
      const at = account.createdAt - (index + 1) * 600_000;
      const play = { id: world.store.nextNumber(), gameName: "Star Cups", before, after: before - bet + win };
      ledger.visits(account).push({ ...play, rounds: random.int(1, 90) });
      ledger.rounds(account).push({ ...play, bet, win });
      account.transactions.push({ id: `t${play.id}`, type: "deposit", amount: bet * 10, multiplier: null, at });
      account.bonuses.push({ id: `b${play.id}`, type: "hourly_spin", amount: bet * 10, left: 0, at, expiresAt: at });
    }
  });
}
