// The profile with what it leads to, and the notification centre.

export default async (client, shot) => {
  const open = async (button, name) => {
    await client.tap(button);
    await client.step(0.6);
    if (name) await shot(name);
  };

  await open("ProfileButton", "profile");
  await open("ProfileView/EditAvatar", "avatars");
  await open("AvatarView/Back");
  await open("ProfileView/Settings", "settings");
  await open("ChangePassword");
  await open("ResetPassword", "change-password");
  await open("SettingView/Back");
  await open("SettingView/Back");

  client.server.arrange("long reports", 30);
  await open("ProfileView/Records", "records-sessions");
  await open("SpinTab", "records-spins");
  await open("TransactionsTab", "records-transactions");
  await open("BonusTab", "records-bonus");
  await open("RecordView/Close");

  await open("NotificationButton");
  await client.fill("MessageInput", "Hello! How do the jackpots work?");
  await open("Send");
  await client.step(3);
  client.server.arrange("agent sends image");
  await client.step(0.5);
  await shot("support-chat");
  await open("OtherMessage/Picture", "support-picture");
  await open("ClosePreview");
  client.server.arrange("agent announces", "Power Hour starts at eight tonight.");
  await open("Expand");
  await open("Disappearing", "support-full-screen");
  await open("Shrink");

  client.server.arrange("task completed", 0);
  await open("NotificationTab", "notifications");
  await open("MarkAllRead");
  await open("NotificationView/Close");
};
