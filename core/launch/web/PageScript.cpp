#include "core/launch/web/PageScript.h"

#include "bridges/WebView.h"

namespace Platform::Core {
namespace {

constexpr std::string_view MessageBridge = R"js(
once("__platformBridge", () => {
  window.ReactNativeWebView ??= { postMessage: (message) => send(encodeURIComponent(message)) };

  const exits = ["GAME_EXIT", "WEBGAME:EXIT", "ONEXIT", "EXIT", "CLOSE", "BACK_TO_LOBBY"];
  function typeOf(data) {
    if (typeof data !== "string") {
      return ["type", "event", "action", "command", "name", "message"].map((key) => data?.[key]).find(Boolean);
    }
    try {
      return data.trim().startsWith("{") ? typeOf(JSON.parse(data)) : data;
    } catch {
      return data;
    }
  }
  window.addEventListener("message", ({ data }) => {
    if (exits.includes(String(typeOf(data)).trim().toUpperCase())) send("exit");
  });
});
)js";

constexpr std::string_view LobbyButton = R"js(
once("__platformLobbyButton", () => {
  const button = document.createElement("button");
  button.id = "__platform_back_to_lobby_btn";
  button.textContent = "\u2190 Lobby";
  button.addEventListener("click", () => send("exit"));

  const look = `all: initial; position: fixed; z-index: 2147483647; white-space: nowrap; cursor: pointer;
    border-radius: 999px; border: 1px solid rgba(255,255,255,0.28); background: rgba(15,23,42,0.82); color: #fff;
    font-family: system-ui, sans-serif; font-weight: 600; box-shadow: 0 4px 14px rgba(0,0,0,0.35);
    -webkit-backdrop-filter: blur(6px); backdrop-filter: blur(6px);`;
  const landscape = `left: max(14px, env(safe-area-inset-left)); top: max(10px, env(safe-area-inset-top));
    font-size: 13px; padding: 7px 14px;`;
  const portrait = `left: calc(100% - max(14px, env(safe-area-inset-right))); top: max(14px, env(safe-area-inset-top));
    font-size: 12px; padding: 6px 12px; transform: rotate(90deg); transform-origin: top left;`;
  const place = () => (button.style.cssText = look + (innerHeight > innerWidth ? portrait : landscape));
  const restore = () => button.isConnected || (document.body ?? document.documentElement)?.append(button);

  place();
  restore();
  window.addEventListener("resize", place);
  window.addEventListener("orientationchange", place);
  new MutationObserver(restore).observe(document, { childList: true, subtree: true });
});
)js";

constexpr std::string_view ReadinessPoller = R"js(
once("__platformReadyPoller", () => {
  const any = (selector, test) => [...document.querySelectorAll(selector)].some(test);
  const isVisible = (element) => element.getClientRects().length && getComputedStyle(element).visibility !== "hidden";
  const isLarge = (element) => element.offsetWidth > 50 && element.offsetHeight > 50;
  const whites = ["rgb(255, 255, 255)", "rgba(255, 255, 255, 1)"];
  function isReady() {
    if (any('[class*="skeleton" i], [class*="shimmer" i], [id*="skeleton" i]', isVisible)) return false;
    if (document.body && whites.includes(getComputedStyle(document.body).backgroundColor)) return false;
    return any("canvas, iframe", isLarge);
  }

  let polls = 0;
  const poller = setInterval(() => {
    const ready = isReady();
    if (ready || ++polls === 32) clearInterval(poller);
    if (ready) send("ready");
  }, 150);
});
)js";

constexpr std::string_view Once = R"js(
function once(flag, part) {
  if (window[flag]) return;
  window[flag] = true;
  part();
}
)js";

} // namespace

std::string PageScript(bool withLobbyButton) {
    return fmt::format("(() => {{ const send = {}; {}{}{}{} }})();", WebView::sendFunction, Once, MessageBridge,
                       withLobbyButton ? LobbyButton : "", ReadinessPoller);
}

} // namespace Platform::Core
