import { Refusal } from "../base/Refusal.mjs";
import { whole } from "../base/Rest.mjs";
import { requireOwnId } from "./accounts.mjs";

/** The player's own account: profile, avatar and password. */
export function users(world) {
  const { rest, accounts, wallet } = world;

  function profile(account) {
    const levelInfo = world.levels.progress(account);
    return {
      _id: account.id,
      name: account.name,
      username: account.username,
      avatar: `avatar${account.avatarId}`,
      avatarId: account.avatarId,
      balance: account.cash,
      bonusBalance: wallet.bonus(account),
      preferredMusic: account.preferredMusic,
      referral_code: account.referralCode,
      status: "active",
      level: levelInfo.level,
      levelInfo,
      role: { name: "player", descendants: [], status: "active" },
    };
  }

  rest.route("GET /users/me", ({ account }) => profile(account));

  rest.route("PATCH /users/:userId/avatar", ({ account, params, body }) => {
    requireOwnId({ account, params });
    if (!Number.isInteger(body.avatarId) || body.avatarId < 1) throw new Refusal("There is no such avatar.");
    account.avatarId = body.avatarId;
    return profile(account);
  });

  rest.route("POST /users/:userId/reset-password", ({ account, signIn, params, body }) => {
    requireOwnId({ account, params });
    if (!accounts.passwordMatches(account, body.oldPassword)) throw new Refusal("Current password is incorrect.");
    if (body.newPassword !== body.confirmPassword) throw new Refusal("Passwords do not match.");
    accounts.setPassword(account, body.newPassword);
    account.signIns = [signIn];
    return whole({ success: true, message: "Password updated successfully." });
  });

  return { profile };
}
