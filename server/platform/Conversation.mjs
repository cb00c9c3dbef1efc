import { iso, SECOND } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";

const PAGE_SIZE = 30;
const LONGEST_MESSAGE = 4000;
const TIMERS = [0, 86_400];
// The stand-in's own files are stored under the address they were sent with, and its port changes with every start.
const OWN_FILE = /^https?:\/\/(?:127\.0\.0\.1|localhost):\d+\/cdn\//;

export const AGENT = { senderId: "agent-stella", senderRole: "ROOT", senderName: "Stella" };

/** One player's conversation with support. Every change is also pushed to the player's "/support-chat" sockets. */
export class Conversation {
  #world;
  #notes;

  constructor(world, account) {
    this.#world = world;
    this.account = account;
    this.id = `chat-${account.id}`;
    this.#notes = account.support ??= { messages: [], timer: 0, readUpTo: 0 };
  }

  /** Oldest first, without those that have disappeared. */
  get messages() {
    const now = this.#world.clock.now();
    this.#notes.messages = this.#notes.messages.filter(({ vanishesAt }) => !vanishesAt || vanishesAt > now);
    return this.#notes.messages;
  }

  get timer() {
    return this.#notes.timer;
  }

  get unreadCount() {
    const isUnread = ({ senderId, createdAt }) =>
      senderId !== this.account.id && Date.parse(createdAt) > this.#notes.readUpTo;
    return this.messages.filter(isUnread).length;
  }

  page(before) {
    const limit = Date.parse(before) || Infinity;
    const older = this.messages.filter(({ createdAt }) => Date.parse(createdAt) < limit);
    return {
      messages: older.slice(-PAGE_SIZE).map((message) => this.#shown(message)),
      hasMore: older.length > PAGE_SIZE,
    };
  }

  #shown(message) {
    const here = this.#world.cdn("");
    return { ...message, attachments: message.attachments.map((address) => address.replace(OWN_FILE, here)) };
  }

  push(event, payload) {
    this.#world.supportChat.push(this.account, `internal:${event}`, { conversationId: this.id, ...payload });
  }

  /** Adds a message without telling anybody. Times never repeat, because paging goes by them. */
  insert(fields, time = this.#world.clock.now()) {
    const at = Math.max(time, (Date.parse(this.messages.at(-1)?.createdAt) || 0) + 1);
    const blank = { id: this.#world.store.nextId(), conversationId: this.id, message: "", attachments: [] };
    const message = { ...blank, isBroadcast: false, createdAt: iso(at), ...fields };
    if (this.timer > 0) message.vanishesAt = at + this.timer * SECOND;
    this.messages.push(message);
    return message;
  }

  add(fields) {
    const message = this.#shown(this.insert(fields));
    this.push("new-message", message);
    return message;
  }

  addFromPlayer({ message, attachments }) {
    const text = String(message ?? "");
    const files = Array.isArray(attachments) ? attachments.map(String) : [];
    if (!text.trim() && files.length === 0) throw new Refusal("A message cannot be empty.");
    if (text.length > LONGEST_MESSAGE) throw new Refusal("That message is too long.");
    const sender = { senderId: this.account.id, senderRole: "PLAYER", senderName: this.account.username };
    return this.add({ ...sender, message: text, attachments: files });
  }

  markRead(upTo) {
    this.#notes.readUpTo = Math.max(this.#notes.readUpTo, Date.parse(upTo) || this.#world.clock.now());
  }

  /** Each side can delete only its own messages. */
  delete(ids, deletedBy = this.account.id) {
    const isMeant = ({ id, senderId }) => Array.isArray(ids) && ids.includes(id) && senderId === deletedBy;
    const messageIds = this.messages.filter(isMeant).map(({ id }) => id);
    if (messageIds.length === 0) throw new Refusal("You can only delete your own messages.", 403);
    this.#notes.messages = this.messages.filter((message) => !isMeant(message));
    this.push("messages-deleted", { messageIds, deletedBy });
  }

  setTimer(timer, setBy = this.account.id) {
    if (!TIMERS.includes(timer)) throw new Refusal("Messages disappear after 24 hours or never.");
    this.#notes.timer = timer;
    this.push("disappearing-updated", { timer, setBy, setAt: iso(this.#world.clock.now()) });
  }
}
