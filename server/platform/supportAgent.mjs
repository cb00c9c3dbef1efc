import { SECOND } from "../base/clock.mjs";
import { AGENT, Conversation } from "./Conversation.mjs";

const READING_TIME = 1 * SECOND;
const TYPING_TIME = 2 * SECOND;

/** The first topic that a message touches is answered. */
const TOPICS = [
  [/balance|how much/i, ({ balance }) => `Your balance is ${balance.toFixed(2)}. Records lists every round behind it.`],
  [/jackpot/i, () => "Every bet feeds the four jackpots. At midnight UTC the day's twenty biggest players share them."],
  [/cashback/i, () => "Cashback is worked out from each day's bets at midnight UTC. Claim it in the Cashback panel."],
  [/power|bonus hour/i, () => "Power Hour runs once a day. Opt in while it is on to get a top-up with a 50% bonus."],
  [/bonus|free|coins|broke/i, () => "There is a free bonus game every hour, every day and every week. Good luck!"],
  [/deposit|withdraw|cash ?out|money/i, () => "Everything here is play money, so there is nothing to pay in or out."],
  [/password/i, () => "You can change your password in Settings. We will never ask you for it."],
  [/level|xp|task/i, () => "Every round earns XP, and daily tasks earn more. Each new level has coins to claim."],
  [/friend|refer|invite/i, ({ code }) => `Share your code ${code}: you both get coins when a friend signs up with it.`],
  [/thank|bye/i, ({ name }) => `You're welcome, ${name}. Enjoy your games!`],
  [/\b(hi|hello|hey)\b/i, ({ name }) => `Hi ${name}! What can I help you with?`],
];

function replyTo({ message, attachments }, facts) {
  const topic = TOPICS.find(([pattern]) => pattern.test(message));
  if (topic) return topic[1](facts);
  if (attachments.length > 0) return "Thanks, your file has arrived. What should I look for in it?";
  return "I can help with your balance, bonuses, jackpots, cashback, levels and referrals. Which is it about?";
}

/** The scripted agent at the other end of the support chat. */
export function supportAgent(world) {
  const { clock, events, wallet } = world;
  const cancelReply = new Map();
  const waiting = new Map();
  const agent = { isOnline: true, answer };

  const type = (conversation, isTyping) => conversation.push("typing", { userId: AGENT.senderId, isTyping });

  /** Several messages in a row get one answer, to the last of them. */
  function answer(conversation, message) {
    const { account } = conversation;
    cancelReply.get(account)?.();
    if (!agent.isOnline) return void waiting.set(account, message);

    const later = (ms, step) => cancelReply.set(account, clock.after(ms, step));
    later(READING_TIME, () => {
      type(conversation, true);
      later(TYPING_TIME, () => {
        const facts = { name: account.name, code: account.referralCode, balance: wallet.total(account) };
        type(conversation, false);
        conversation.add({ ...AGENT, message: replyTo(message, facts) });
      });
    });
  }

  events.on("accountCreated", (account) => {
    const conversation = new Conversation(world, account);
    conversation.insert({ ...AGENT, message: "Welcome to Velquora! I'm Stella. Ask me anything." });
    if (!world.options.news) conversation.markRead();
  });

  const scripted = (name, action) => {
    world.arrangement(name, (account, ...details) => action(new Conversation(world, account), ...details));
  };
  scripted("agent says", (chat, message, fields) => chat.add({ ...AGENT, message, ...fields }));
  scripted("agent sends image", (chat) => chat.add({ ...AGENT, attachments: [world.cdn("banners/jackpots.png")] }));
  scripted("agent announces", (chat, message) =>
    chat.add({ ...AGENT, message, isBroadcast: true, campaignId: "news" }),
  );
  scripted("agent types", (chat, isTyping = true) => type(chat, isTyping));
  scripted("agent deletes", (chat, id) => chat.delete([id], AGENT.senderId));
  scripted("agent sets timer", (chat, seconds) => chat.setTimer(seconds, AGENT.senderId));
  scripted("agent online", (chat, online) => {
    agent.isOnline = online;
    world.supportChat.pushToAll("internal:presence", { userId: AGENT.senderId, online });
    if (!online) return;
    for (const [account, message] of waiting) answer(new Conversation(world, account), message);
    waiting.clear();
  });

  return agent;
}
