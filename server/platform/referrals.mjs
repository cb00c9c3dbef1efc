const REWARDS = { referee: 100, referrer_tiers: [100, 150, 250] };
const MINIMUM_DEPOSIT = 50;

/** Rewards both sides of a referral. A new account's starting money counts as its first deposit. */
export function referrals({ rest, events, accounts, wallet, notifications }) {
  rest.route("GET /features/referral/admin/config", () => ({
    payout_trigger: "first_deposit",
    ad_and_ref: REWARDS,
    ad_only: { referee: REWARDS.referee, referrer_tiers: [] },
    ref_only: REWARDS,
    min_deposit_threshold: MINIMUM_DEPOSIT,
  }));

  events.on("accountCreated", (account) => {
    const referrer = accounts.byId(account.referrerId);
    if (!referrer) return;
    const friends = accounts.all.filter(({ referrerId }) => referrerId === referrer.id).length;
    const amount = REWARDS.referrer_tiers[friends - 1] ?? REWARDS.referrer_tiers.at(-1);
    wallet.award(account, "referral", REWARDS.referee);
    wallet.award(referrer, "referral", amount);
    const message = `${account.username} joined with your code. You earned ${amount} coins.`;
    notifications.send(referrer, { type: "transaction-update", title: "A friend joined", message, amount });
  });
}
