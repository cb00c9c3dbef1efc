import { Channel } from "../base/Channel.mjs";

/** The support chat's realtime namespace. */
export function supportChat(world) {
  return new Channel(world, "/support-chat", (socket, message) => {
    socket.emit("internal:error", { message, code: "REFUSED" });
  });
}
