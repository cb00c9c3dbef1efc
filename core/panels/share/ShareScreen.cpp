#include "core/panels/share/ShareView.h"
#include "core/panels/shared/PanelParts.h"

namespace Platform::Core {

namespace {

/// A caption over a well, with a button that copies what is in it.
std::pair<Ref<Label>, Ref<Button>> CopyField(Node& parent, std::string name, std::string caption, float y,
                                             TextRole role) {
    Node& field = Group(parent, std::move(name), {Anchor::TopEdge, {0, y}, {0, 160}});
    Ui::Caption(field, "Caption", {.anchor = Anchor::TopEdge, .size = {0, 40}, .text = caption, .align = Align::Left});
    Node& well = Ui::Box(field, "Well", Surface::Well, {Anchor::BottomEdge, {}, {0, 108}});
    Label& value = Ui::Write(well, "Value", role, {.anchor = Anchor::Fill, .align = Align::Left, .ellipsis = true});
    value.GetNode().Stretch(32, 8, 250, 8);
    Button& copy = Ui::SecondaryButton(
        well, "Copy",
        {.anchor = Anchor::Right, .at = {-14, 0}, .size = {216, 80}, .text = "COPY", .icon = "copy", .fontSize = 30});
    return {FromOutside(value), copy};
}

Button& Target(Node& row, std::string name, std::string icon, Color color) {
    Button& button = RoundButton(row, name, {.size = {124, 124}, .icon = std::move(icon), .color = color});
    Ui::Muted(button.GetNode(), "Name", {.anchor = Anchor::Bottom, .at = {0, -56}, .size = {190, 44}, .text = name});
    return button;
}

} // namespace

void ShareView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Invite Friends", .icon = "user-plus", .size = {1800, 900}});
    Node& offer = Ui::Card(body, "Offer", {.anchor = Anchor::LeftEdge, .size = {620, 0}});
    Showpiece(offer, "Gift", "panels/invite", {Anchor::Top, {0, -70}, {290, 290}}, Look::Current().gold);
    Ui::Heading(offer, "Heading",
                {.anchor = Anchor::Top, .at = {0, -410}, .size = {540, 64}, .text = "A gift for you both"});
    noteText = Ui::Body(offer, "Note", {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {530, 180}, .wrap = true});

    Node& ways = Group(body, "Ways");
    ways.Stretch(670, 0, 0, 0);
    std::tie(refCodeText, copyRefCodeButton) = CopyField(ways, "Code", "YOUR REFERRAL CODE", -6, TextRole::Amount);
    std::tie(inviteLinkText, copyInviteLinkButton) = CopyField(ways, "Link", "YOUR INVITE LINK", -204, TextRole::Body);
    Ui::Caption(
        ways, "Caption",
        {.anchor = Anchor::TopEdge, .at = {0, -412}, .size = {0, 40}, .text = "OR SHARE IT ON", .align = Align::Left});
    Node& row = Row(ways, "Targets", {.anchor = Anchor::TopEdge, .at = {0, -484}, .size = {0, 124}, .spacing = 88});
    whatsappButton = Target(row, "WhatsApp", "message-circle", Rgb(0x1fb857));
    telegramButton = Target(row, "Telegram", "send", Rgb(0x229ed9));
    twitterButton = Target(row, "Twitter", "bird", Rgb(0x334155));
    facebookButton = Target(row, "Facebook", "thumbs-up", Rgb(0x1668e3));
    instagramButton = Target(row, "Instagram", "camera", Rgb(0xd62f7a));
}

} // namespace Platform::Core
