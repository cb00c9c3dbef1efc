import { Channel } from "../base/Channel.mjs";
import { MINUTE } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { whole } from "../base/Rest.mjs";
import { AGENT, Conversation } from "./Conversation.mjs";

/** The support chat. Whatever a player can do in it can be done over REST and over the realtime channel. */
export function supportChat(world) {
  const { rest, supportAgent } = world;
  const channel = new Channel(world, "/support-chat", (socket, message) => {
    socket.emit("internal:error", { message, code: "REFUSED" });
  });
  let chatEnabled = true;
  let isListed = true;

  function open(account, id) {
    const conversation = new Conversation(world, account);
    if (id !== conversation.id) throw new Refusal("Conversation not found.", 404);
    return conversation;
  }

  function send(conversation, payload) {
    if (!chatEnabled) throw new Refusal("The chat is switched off.", 403);
    const message = conversation.addFromPlayer(payload);
    supportAgent.answer(conversation, message);
    return message;
  }

  function summary(conversation) {
    const last = conversation.messages.at(-1);
    return {
      id: conversation.id,
      rootName: AGENT.senderName,
      staffName: conversation.account.username,
      lastMessageAt: last?.createdAt ?? null,
      lastMessagePreview: last?.message ?? "",
      unreadCount: conversation.unreadCount,
      counterpartOnline: supportAgent.isOnline,
      disappearingTimer: conversation.timer,
    };
  }

  rest.route("GET /support/conversations", ({ account }) => {
    return whole({ status: true, data: isListed ? [summary(new Conversation(world, account))] : [], chatEnabled });
  });

  function route(method, path, handler) {
    rest.route(`${method} /support/conversations/:id${path}`, ({ account, params, query, body }) => {
      return whole({ status: true, data: handler(open(account, params.id), method === "GET" ? query : body) });
    });
  }

  function event(name, handler) {
    channel.on(`internal:${name}`, ({ account, payload }) => handler(open(account, payload.conversationId), payload));
  }

  const ACTIONS = [
    ["POST", "/messages", "send-message", send],
    ["POST", "/read", "mark-read", (chat, { upTo }) => chat.markRead(upTo)],
    ["DELETE", "/messages", "delete-messages", (chat, { messageIds }) => chat.delete(messageIds)],
    ["PATCH", "/disappearing", "set-disappearing", (chat, { timer }) => chat.setTimer(timer)],
  ];
  for (const [method, path, name, action] of ACTIONS) {
    route(method, path, action);
    event(name, action);
  }
  route("GET", "", (chat, { before }) => ({ id: chat.id, ...chat.page(before), unreadCount: chat.unreadCount }));
  route("GET", "/messages", (chat, { before }) => chat.page(before));
  event("join-conversation", (chat) =>
    chat.push("presence", { userId: AGENT.senderId, online: supportAgent.isOnline }),
  );

  world.arrangement("chat disabled", () => (chatEnabled = false));
  world.arrangement("no conversation", () => (isListed = false));
  world.arrangement("long chat", (account, count = 100) => {
    delete account.support;
    const conversation = new Conversation(world, account);
    const player = { senderId: account.id, senderRole: "PLAYER", senderName: account.username };
    for (let number = 1; number <= count; number++) {
      const time = world.clock.now() - (count + 1 - number) * 30 * MINUTE;
      conversation.insert({ ...(number % 2 ? player : AGENT), message: `Message ${number}` }, time);
    }
  });

  return channel;
}
