const literal = (value) => JSON.stringify(String(value)).replaceAll("<", "\\u003c");

/**
 * A page for testing the web view. It shows a canvas, or with `skeleton` a placeholder that never goes away. After
 * loading it sends `bridge` through the page bridge, or posts `post` as a window message.
 */
export function testPage({ skeleton, bridge, post }) {
  const content = skeleton ? '<div class="skeleton">Loading</div>' : '<canvas width="640" height="360"></canvas>';
  const calls = [
    bridge && `window.ReactNativeWebView.postMessage(${literal(bridge)});`,
    post && `window.postMessage(${literal(post)}, "*");`,
  ];
  // The client injects its bridge only after the page has loaded.
  const script = `const wait = setInterval(() => {
    if (!window.ReactNativeWebView) return;
    clearInterval(wait);
    ${calls.filter(Boolean).join("")}
  }, 20);`;
  return `<!doctype html><body style="background: #140a2e; color: white">${content}<script>${script}</script></body>`;
}
