// What the players of the arcade games have in common.
export const arcadePlayer = {
  balance: "Balance/Value",
  panels: {
    rules: { open: ["PaytableButton"], close: "Paytable/Close" },
    settings: { open: ["SettingsButton"], close: "Settings/Close" },
  },
};
