import fs from "node:fs";
import { createRequire } from "node:module";
import { HOUR } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { cents } from "../rules/money.mjs";
import { testPage } from "./testPage.mjs";

const CODE = "WB_CUPS";
const BETS = [1, 2, 5, 10, 25, 50, 100];
const CUPS = 3;
const PAYOUT = 2.9;
const FILES = {
  "cups.html": new URL("cups.html", import.meta.url),
  "cups.js": new URL("cups.js", import.meta.url),
  "display.woff": createRequire(import.meta.url).resolve(
    "@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff",
  ),
};

/** Star Cups, the game that runs as a web page: find the star under one of three cups. */
export function webGame(world) {
  const { rest, tokens, accounts, wallet, ledger, events } = world;
  const random = world.random(CODE);
  const visits = new Map();
  let standInPage;

  // The page's address is logged and shown, so its token is good for this game's rounds and nothing else.
  function pageAddress(account) {
    if (standInPage) return standInPage;
    return `${world.url}/web/cups.html#${tokens.sign("page", { sub: account.id }, 12 * HOUR)}`;
  }

  function playerOf(headers) {
    const { sub, jti } = tokens.verify("page", headers.authorization?.replace(/^Bearer /, ""), "Session expired");
    const account = accounts.byId(sub);
    if (!visits.has(jti)) visits.set(jti, ledger.visit(account, CODE));
    return { account, visit: visits.get(jti) };
  }

  world.catalogue.addWebGame({
    code: CODE,
    title: "Star Cups",
    description: "Three cups, one star. Find it and nearly triple your bet.",
    category: "Other",
    tag: "new",
    pictures: "web",
  });
  events.on("started", () => {
    world.host.library.add(CODE, {
      init: ({ account }) => ({ id: "initData", gameData: { url: pageAddress(account) } }),
    });
  });

  for (const [name, file] of Object.entries(FILES)) {
    rest.serve(`GET /web/${name}`, (request, response) => rest.send(response, fs.readFileSync(file), name));
  }

  rest.openRoute("GET /web/cups", ({ headers }) => {
    return { bets: BETS, payout: PAYOUT, balance: wallet.total(playerOf(headers).account) };
  });

  rest.openRoute("POST /web/cups", ({ headers, body: { bet, cup } }) => {
    const { account, visit } = playerOf(headers);
    if (!BETS.includes(bet) || !Number.isInteger(cup) || cup < 0 || cup >= CUPS) throw new Refusal("Invalid bet");
    visit.stake(bet);
    const star = random.int(0, CUPS - 1);
    const win = visit.pay(star === cup ? cents(bet * PAYOUT) : 0);
    return { star, win, balance: wallet.total(account) };
  });

  rest.serve("GET /web/test", (request, response) => rest.send(response, testPage(request.query), "html"));
  world.arrangement(
    "web page",
    (account, page) => (standInPage = `${world.url}/web/test?${new URLSearchParams(page)}`),
  );

  return { pageAddress };
}
