import { assert, inLobby, press, test } from "../shared/scenario.mjs";

const CONFIG = "GET /features/referral/admin/config";

test("each target gets a link of its own, and the copied link only the code", async (t) => {
  const settings = { referral: { baseSignupUrl: "https://play.test/join" } };
  const client = await inLobby(t, undefined, { settings });
  const { server } = client;
  const link = `https://play.test/join?ref=${server.demo.referralCode}`;
  server.fault(CONFIG, { delay: 700, body: { data: { ref_only: { referee: 0, referrer_tiers: [7, 12] } } } });
  await press(client, "ShareButton");
  const note = (referrer) => `Referee gets $5.00, and Referrer gets $${referrer} on their first deposit (min $20).`;
  assert.equal(await client.text("ShareView/Note"), note("5.00"));
  await press(client, "ShareView/Link/Copy");
  assert.equal(await client.clipboard(), link);
  assert.equal(await client.text("ShareView/Note"), note("7.00"));
  await press(client, "ShareView/Code/Copy");
  assert.equal(await client.clipboard(), server.demo.referralCode);

  for (const target of ["WhatsApp", "Telegram", "Twitter", "Facebook", "Instagram"]) await press(client, target);
  const pitch =
    "Play exciting games and win amazing rewards! Sign up now using my link to get a $5.00 bonus on their first deposit (min $20):";
  const from = (source) => `${link}&utm_source=${source}&utm_medium=social_share&utm_campaign=referral`;
  assert.deepEqual(
    client.opened.map((address) => Object.fromEntries(new URL(address).searchParams)),
    [
      { text: `${pitch} ${from("whatsapp")}` },
      { url: from("telegram"), text: pitch },
      { text: `${pitch} ${from("twitter")}` },
      { u: from("facebook"), quote: `${pitch} ${from("facebook")}` },
      {},
    ],
  );
  assert.equal(await client.clipboard(), `${pitch} ${from("instagram")}`);
});
