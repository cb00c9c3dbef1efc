import assert from "node:assert/strict";
import test from "node:test";
import { signedIn } from "../testing/Player.mjs";

async function inChat(t) {
  const { server, player } = await signedIn(t);
  const [{ id }] = await player.data("GET /support/conversations?staffRole=player");
  return { server, player, id, route: `/support/conversations/${id}`, chat: await player.connect("/support-chat") };
}

test("a message is echoed and answered, and only one's own can be deleted", async (t) => {
  const { server, player, id, route, chat } = await inChat(t);
  chat.socket.emit("internal:send-message", { conversationId: id, message: "My balance?", attachments: [] });
  const own = await chat.next("internal:new-message");
  server.clock.advance(3000);
  assert.equal((await chat.next("internal:typing")).isTyping, true);
  const reply = await chat.next("internal:new-message");
  assert.match(reply.message, /10000\.00/);
  assert.equal((await player.data(`GET ${route}`)).unreadCount, 1);

  chat.socket.emit("internal:delete-messages", { conversationId: id, messageIds: [reply.id] });
  assert.match((await chat.next("internal:error")).message, /your own/);
  await player.data(`DELETE ${route}/messages`, { messageIds: [own.id, reply.id] });
  assert.deepEqual((await chat.next("internal:messages-deleted")).messageIds, [own.id]);
});

test("paging back gives every message once", async (t) => {
  const { server, player, route } = await inChat(t);
  for (let number = 0; number < 70; number++) server.arrange("agent says", `${number}`);
  let { messages, hasMore } = await player.data(`GET ${route}`);
  while (hasMore) {
    const page = await player.data(`GET ${route}/messages?before=${messages[0].createdAt}`);
    [messages, hasMore] = [[...page.messages, ...messages], page.hasMore];
  }
  assert.deepEqual(
    messages.slice(1).map(({ message }) => Number(message)),
    [...Array(70).keys()],
  );
});

test("only messages sent under the timer disappear", async (t) => {
  const { server, player, route } = await inChat(t);
  await player.data(`PATCH ${route}/disappearing`, { timer: 86_400 });
  await player.data(`POST ${route}/messages`, { message: "Hello" });
  server.clock.advance(86_404_000);
  await player.signIn();
  assert.equal((await player.data(`GET ${route}`)).messages.length, 1);
});

test("an attachment sent to an earlier start of the stand-in is shown from this one", async (t) => {
  const { server, player, route } = await inChat(t);
  const earlier = "http://127.0.0.1:1/cdn/support/qx/dev/1_a.png";
  const elsewhere = "https://cdn.example.com/support/qx/dev/2_b.png";
  const sent = await player.data(`POST ${route}/messages`, { message: "", attachments: [earlier, elsewhere] });
  const here = `${server.url}/cdn/support/qx/dev/1_a.png`;
  assert.deepEqual(sent.attachments, [here, elsewhere]);
  assert.deepEqual((await player.data(`GET ${route}`)).messages.at(-1).attachments, [here, elsewhere]);
});
