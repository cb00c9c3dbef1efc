import { writeFileSync } from "node:fs";
import path from "node:path";
import { signIn, tapThrough } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

const PIXEL = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==",
  "base64",
);
const MESSAGES = "/support/conversations/:id/messages";

async function openChat(t, arrange = () => {}) {
  const client = await signIn(t);
  arrange(client.server);
  await tapThrough(client, "NotificationButton");
  return client;
}

async function attach(t, client, ...names) {
  for (const name of names) {
    const file = path.join(t.temporaryFolder(), name);
    writeFileSync(file, PIXEL);
    await tapThrough(client, "Attach");
    await client.fill("Path", file);
    await client.press("Enter");
    await client.step(0.3);
  }
}

async function closeChatSocket(client) {
  client.server.disconnect("support-chat");
  await client.frames(3);
}

const payloads = (client, event) => client.server.received(`internal:${event}`).map(({ payload }) => payload);
const requests = (client, pattern) => client.server.record.filter(({ name }) => pattern.test(name));
const toast = async (client) => (await client.texts("NativeToasts")).at(-1);

test("attachments go up in turn, and the bubble waits for the server", async (t) => {
  const client = await openChat(t);
  // The list, loaded while the chat was still hidden, settles at its newest message once it shows.
  await client.step(0.5);
  assert.deepEqual(
    client.log.filter(({ text }) => text.startsWith("No routine starts")).map(({ text }) => text),
    [],
  );
  await attach(t, client, "a.png", "wrong.png", "b.png", "c.mp4");
  await tapThrough(client, "Attachment2/Remove");
  assert.equal(await client.text("AttachmentCount"), "3/5");
  assert.equal(await client.text("Attachment2/Name"), "b.png");
  assert.deepEqual(
    [await client.visible("Attachment2/Preview"), await client.visible("Attachment3/Preview")],
    [true, false],
  );
  await client.fill("MessageInput", " <b>Look</b> ");

  client.server.fault("PUT /uploads/*", { status: 403, times: 1 });
  await tapThrough(client, "Send");
  assert.equal(await toast(client), "Upload failed for 'a.png' (HTTP 403).");
  const [notice, composer] = [(await client.node("NativeToasts/Toast")).box, (await client.node("Composer")).box];
  assert.ok(
    notice.y + notice.height <= composer.y || composer.y + composer.height <= notice.y,
    "the toast hides the composer",
  );

  client.server.record.length = 0;
  client.server.fault("internal:send-message", { delay: 1000 });
  await tapThrough(client, "Send");
  const methods = requests(client, /presigned|uploads/).map(({ name }) => name.slice(0, 3));
  assert.deepEqual(methods, ["GET", "PUT", "GET", "PUT", "GET", "PUT"]);
  const [message, ...others] = payloads(client, "send-message");
  assert.deepEqual(
    [message.attachments.map((address) => address.slice(-5)), others],
    [["a.png", "b.png", "c.mp4"], []],
  );
  assert.equal(await client.visible("OwnMessage"), false);

  await client.untilVisible("OwnMessage/Picture");
  assert.equal(await client.text("OwnMessage/MessageText"), "<b>Look</b>");
  await tapThrough(client, "OwnMessage/Picture");
  await tapThrough(client, "ClosePreview");
  assert.equal(await client.visible("ImagePreview"), false);
});

test("without the socket a message goes by REST, and comes back if that fails", async (t) => {
  const client = await openChat(t);
  await closeChatSocket(client);
  await attach(t, client, "a.png");
  await client.fill("MessageInput", "Help");
  client.server.fault(`POST ${MESSAGES}`, { refuse: "Too busy", times: 1 });
  await tapThrough(client, "Send");
  assert.equal(await toast(client), "Too busy");
  assert.deepEqual([await client.text("CharacterCount"), await client.text("AttachmentCount")], ["4/500", "1/5"]);

  await tapThrough(client, "Send");
  assert.equal(await client.text("OwnMessage/MessageText"), "Help");
  await client.hover("OwnMessage/Picture");
  await tapThrough(client, "OpenMenu");
  await tapThrough(client, "Menu/Delete");
  assert.equal(requests(client, /^DELETE/).length, 1);
  assert.equal(await client.visible("OwnMessage"), false);

  await tapThrough(client, "Disappearing");
  await tapThrough(client, "DisappearingToggle");
  assert.deepEqual(requests(client, /disappearing$/)[0].body, { timer: 86400 });
  assert.equal(await client.text("Disappearing"), "24h: ON");
});

test("an older page arrives without moving the view", async (t) => {
  const client = await openChat(t, (server) => server.arrange("long chat", 50));
  const box = async (number) => (await client.node(`MessageList/text=Message ${number}`)).box;
  assert.equal(payloads(client, "mark-read").length, 1);
  assert.equal(requests(client, /\/messages$/).length, 0);

  client.server.fault(`GET ${MESSAGES}`, { delay: 2000 });
  await client.wheel("MessageList", 60);
  await client.step(1.5);
  const before = await box(21);
  await client.step(1.5);
  assert.deepEqual(Object.values(await box(21)).map(Math.round), Object.values(before).map(Math.round));
  assert.ok(await box(1));
  assert.equal(requests(client, /\/messages$/).length, 1);

  await tapThrough(client, "ScrollToBottom");
  assert.equal(await client.visible("ScrollToBottom"), false);
});

test("Enter sends, Shift+Enter breaks the line, and 500 characters are the most", async (t) => {
  const client = await openChat(t);
  const height = async () => (await client.node("Composer")).box.height;
  const oneLine = await height();
  await client.fill("MessageInput", "one");
  await client.press("Enter", { shift: true });
  await client.type("two");
  assert.ok((await height()) > oneLine);
  await client.step(2.6);
  assert.deepEqual(
    payloads(client, "typing").map(({ isTyping }) => isTyping),
    [true, false],
  );
  await client.press("Enter");
  await client.frames(3);
  assert.equal(payloads(client, "send-message")[0].message, "one\ntwo");
  assert.equal(await height(), oneLine);

  await client.clipboard("x".repeat(499) + "😀 and more");
  await client.press("v", { control: true });
  await client.step(0.4);
  assert.equal(await client.text("CharacterCount"), "499/500");
  assert.equal(await toast(client), "Message cannot exceed 500 characters.");
});

test("the other side's presence, typing, messages and deletions show", async (t) => {
  const client = await openChat(t);
  const after = async (...arrangement) => {
    const result = client.server.arrange(...arrangement);
    await client.step(0.3);
    return result;
  };
  await after("agent types", true);
  assert.equal(await client.text("ChatHeader/Status"), "Stella • Typing...");
  await after("agent types", false);
  await after("agent online", false);
  assert.match(await client.text("ChatHeader/Status"), /^Agent offline/);
  assert.ok(await client.visible("OfflineNotice"));

  const message = await after("agent says", "Code 42", { attachments: ["file:///etc/secret.png"] });
  client.server.push("internal:new-message", message);
  await tapThrough(client, "Expand");
  assert.equal((await client.nodes("FullscreenChat/OtherMessage")).length, 2);
  assert.ok(!client.log.some(({ text }) => text.includes("Failed to load attachment")));

  await client.hover("text=Code 42");
  await tapThrough(client, "OpenMenu");
  assert.equal(await client.visible("Menu/Delete"), false);
  await tapThrough(client, "Menu/Copy");
  assert.equal(await client.clipboard(), "Code 42");
  await after("agent deletes", message.id);
  assert.equal(await client.visible("text=Code 42"), false);

  await client.back();
  await client.step(0.4);
  assert.equal(payloads(client, "leave-conversation").length, 1);
  await after("chat disabled");
  await tapThrough(client, "NotificationButton");
  assert.deepEqual([await client.visible("FullscreenChat"), await client.tappable("Send")], [false, false]);
  assert.ok(await client.visible("ChatDisabled"));
});

test("a chat or a page of it that fails to load says why, or what failed", async (t) => {
  for (const [route, fault, told] of [
    ["GET /support/conversations", { status: 503 }, "Failed to load support chat."],
    ["GET /support/conversations/:id", { refuse: "Chat is resting" }, "Chat is resting"],
    ["GET /support/conversations/:id", { status: 500 }, "Failed to load messages."],
  ]) {
    const client = await openChat(t, (server) => server.fault(route, { ...fault, times: 1 }));
    await client.step(0.5);
    assert.equal(await toast(client), told, route);
    await client.close();
  }
});

test("a timer set by the other side shows as it is, and the socket's errors are told", async (t) => {
  const client = await openChat(t);
  const [{ conversationId }] = payloads(client, "join-conversation");
  const pushed = async (event, payload) => {
    client.server.push(event, payload);
    await client.step(0.3);
  };
  client.server.arrange("agent sets timer", 86400);
  await client.step(0.3);
  assert.deepEqual(
    [await client.text("Disappearing"), await toast(client)],
    ["24h: ON", "Disappearing messages: 24h ON"],
  );

  await pushed("internal:disappearing-updated", { conversationId, timer: 3600, setBy: "agent-stella" });
  assert.deepEqual(
    [await client.text("Disappearing"), await toast(client)],
    ["24h: OFF", "Disappearing messages: OFF"],
  );
  await pushed("internal:disappearing-updated", { conversationId: "chat-someone-else", timer: 86400 });
  assert.equal(await client.text("Disappearing"), "24h: OFF");

  await pushed("internal:error", { message: "Slow down, please.", code: "RATE_LIMITED" });
  assert.equal(await toast(client), "Slow down, please.");
});

test("an older page that repeats the oldest message shown adds it once, and a page of nothing new ends the paging", async (t) => {
  const client = await openChat(t, (server) => server.arrange("long chat", 50));
  const { server } = client;
  // A server that pages up to and including the mark sends the oldest message shown once more.
  const oldest = server.account.support.messages.find(({ message }) => message === "Message 21");
  let pages = 0;
  server.fault(`GET ${MESSAGES}`, {
    edit: ({ data }) => {
      pages++;
      data.messages = pages === 1 ? [...data.messages, { ...oldest }] : [{ ...oldest }];
      data.hasMore = true;
    },
  });
  const copies = async (text) => JSON.stringify(await client.tree("MessageList")).split(`"text":"${text}"`).length - 1;
  const toTheTop = async () => {
    await client.wheel("MessageList", 60);
    await client.step(1.5);
  };
  await toTheTop();
  assert.equal(await copies("Message 21"), 1);
  assert.equal(await copies("Message 1"), 1);
  await toTheTop();
  await toTheTop();
  assert.equal(await copies("Message 21"), 1);
  assert.equal(requests(client, /\/messages$/).length, 2);
});
