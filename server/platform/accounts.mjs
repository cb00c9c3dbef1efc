import { randomBytes, scryptSync, timingSafeEqual } from "node:crypto";
import { Refusal } from "../base/Refusal.mjs";

const DEMO_REFERRAL_CODE = "COMET777";
const DEMO_BALANCE = 10_000;

// A light cost: the accounts hold play money, and every test starts a server that opens two of them.
const hash = (password, salt) => scryptSync(String(password), salt, 32, { N: 1024 });

/** The players. An account is plain JSON; each area keeps its own notes on it under its own key. */
export function accounts({ store, clock, events, options }) {
  const all = store.state.accounts;

  const service = {
    all,
    demo: { username: "demo", password: options.demoPassword, referralCode: DEMO_REFERRAL_CODE },
    /** The account that signed in last. */
    current: undefined,

    byId: (id) => all.find((account) => account.id === id),
    named: (username) => all.find((account) => account.username.toLowerCase() === String(username).toLowerCase()),
    withReferralCode: (code) => all.find((account) => account.referralCode === String(code).trim().toUpperCase()),

    open({ username, password, ...details }) {
      if (!/^\S(.{0,30}\S)?$/.test(username)) throw new Refusal("A name has 1 to 32 characters.");
      if (service.named(username)) throw new Refusal("That name is already taken.", 409);
      const id = store.nextId();
      const account = {
        id,
        username,
        name: username,
        referralCode: id.slice(0, 8).toUpperCase(),
        createdAt: clock.now(),
        avatarId: 1,
        preferredMusic: "",
        cash: 0,
        bonuses: [],
        transactions: [],
        games: {},
        ...details,
      };
      service.setPassword(account, password);
      all.push(account);
      events.emit("accountCreated", account);
      return account;
    },

    setPassword(account, password) {
      if (typeof password !== "string" || password.length < 6) {
        throw new Refusal("Password must be at least 6 characters.");
      }
      const salt = randomBytes(16).toString("hex");
      account.password = { salt, hash: hash(password, salt).toString("hex") };
    },

    passwordMatches({ password }, attempt) {
      return timingSafeEqual(hash(attempt, password.salt), Buffer.from(password.hash, "hex"));
    },

    openDemoAccounts() {
      if (all.length === 0) {
        const common = { password: options.demoPassword, isDemo: true, startingBalance: DEMO_BALANCE };
        service.open({ ...common, username: "demo", name: "Demo Player", referralCode: DEMO_REFERRAL_CODE });
        service.open({ ...common, username: "guest", name: "Guest Player", avatarId: 2 });
      }
      service.current = all[0];
    },
  };
  return service;
}

/** Refuses a route that names another player's id. */
export function requireOwnId({ account, params }) {
  if (params.userId !== account.id) throw new Refusal("That is not your account.", 403);
}
