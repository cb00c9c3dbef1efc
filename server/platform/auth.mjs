import { DAY, MINUTE, SECOND } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { whole } from "../base/Rest.mjs";
import { prepend } from "../base/Store.mjs";

const REFRESH_COOKIE = "refreshToken";
const REFRESH_LIFETIME = 30 * DAY;
const MOST_SIGN_INS = 20;

/** Signing up, in and out. A sign-in lasts through many token pairs; each refresh token is good once. */
export function auth(world) {
  const { rest, accounts, tokens, store } = world;
  let accessLifetime = 15 * MINUTE;
  let refreshAnswersFlat = false;

  function issueTokens(account, signIn, response) {
    const claims = { sub: account.id, sid: signIn.id };
    const accessToken = tokens.sign("access", claims, accessLifetime);
    const refreshToken = tokens.sign("refresh", { ...claims, turn: ++signIn.turn }, REFRESH_LIFETIME);
    response.cookie(REFRESH_COOKIE, refreshToken, { httpOnly: true, sameSite: "strict" });
    accounts.current = account;
    // A crash must not forget a token that the client has already stored.
    store.save();
    return { accessToken, refreshToken };
  }

  function startSignIn(account, response) {
    const signIn = prepend((account.signIns ??= []), { id: store.nextId(), turn: 0 }, MOST_SIGN_INS);
    return { ...issueTokens(account, signIn, response), user: world.users.profile(account) };
  }

  function signInOf({ sub, sid }) {
    const account = accounts.byId(sub);
    const signIn = account?.signIns?.find(({ id }) => id === sid);
    if (!signIn) throw new Refusal("Session expired", 401);
    return { account, signIn };
  }

  rest.openRoute("POST /auth/login", ({ body, response }) => {
    const account = accounts.named(body.username);
    if (!account || !accounts.passwordMatches(account, body.password)) {
      throw new Refusal("Invalid username or password.", 401);
    }
    return startSignIn(account, response);
  });

  rest.openRoute("POST /auth/signup", ({ body, response }) => {
    const referrer = body.ref ? accounts.withReferralCode(body.ref) : undefined;
    if (body.ref && !referrer) throw new Refusal("Invalid referral code.");
    const username = String(body.username ?? "");
    const name = String(body.name || username);
    return startSignIn(accounts.open({ username, name, password: body.password, referrerId: referrer?.id }), response);
  });

  rest.openRoute("POST /auth/refresh-token", ({ body, headers, response }) => {
    const cookie = headers.cookie?.match(new RegExp(`${REFRESH_COOKIE}=([^;]+)`))?.[1];
    const claims = tokens.verify("refresh", body.refreshToken || cookie, "Session expired");
    const { account, signIn } = signInOf(claims);
    if (claims.turn !== signIn.turn) throw new Refusal("This refresh token has already been used.", 401);
    const pair = issueTokens(account, signIn, response);
    return refreshAnswersFlat ? whole({ success: true, ...pair }) : pair;
  });

  rest.route("POST /auth/logout", ({ account, signIn, response }) => {
    account.signIns = account.signIns.filter((other) => other !== signIn);
    response.clearCookie(REFRESH_COOKIE);
    return {};
  });

  world.arrangement("token lifetime", (account, seconds) => (accessLifetime = seconds * SECOND));
  world.arrangement("flat refresh answer", () => (refreshAnswersFlat = true));
  world.arrangement("signed out everywhere", (account) => (account.signIns = []));

  return {
    /** Gives `{account, signIn}` for an access token, or refuses. */
    authenticate: (token) => signInOf(tokens.verify("access", token)),
  };
}
