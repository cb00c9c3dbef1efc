/*
 * Lays out one changelog entry, a picture beside its words, and fills it anew at each Setup().
 * Build() has to run before that, as it creates the labels and images. Setup() writes the texts
 * and shows the category's icon, which stays until a photo arrives by way of LoadPhoto() and
 * ShowPhoto(). The row remembers its entry's id and photo address, so that a late photo can be
 * told apart and one dropped while the lobby is set aside can be brought back.
 */
#include "core/panels/whats_new/WhatsNewItemView.h"

#include "core/launch/media/GameThumbnailManager.h"
#include "core/panels/shared/PanelTexts.h"
#include "core/panels/whats_new/Markdown.h"
#include "core/services/ApiConfigTable.h"

namespace Platform::Core {

namespace {

// Draws the line at about a quarter of full opacity, 0x40 of 0xFF; the second tag restores full
// opacity for the text after it.
constexpr std::string_view divider = "\n<alpha=#40>————————————————————<alpha=#FF>\n";
constexpr std::array categoryColors{Rgb(0x16a34a), Rgb(0x2563eb), Rgb(0xea580c), Rgb(0x9333ea)};

// The search ends at 3 for a name that isn't listed, so "update" and an empty category both take
// the fourth colour and the icon "panels/category/3".
std::size_t CategoryIndex(std::string_view category) {
    constexpr std::array named{"new", "improved", "fixed"};
    return std::size_t(std::ranges::find(named, category) - named.begin());
}

// The dot stands only between two parts: without a date the version is alone, and without a
// version the date is.
std::string FormatDateAndVersion(const ChangelogEntry& entry) {
    if (!entry.published_at) return entry.version;
    const std::string date = FormatDate(TimeZone::Local().ToLocal(*entry.published_at), "MMM d, yyyy");
    return entry.version.empty() ? date : date + " · " + entry.version;
}

std::string FormatBody(const ChangelogEntry& entry) {
    const std::string summary = Trim(entry.summary);
    const std::string content = Trim(entry.content);
    // Content that merely repeats the summary isn't shown twice. Both are trimmed beforehand, so a
    // line break at the end makes no difference.
    if (content.empty() || content == summary) return EscapeTags(summary);
    // The summary is shown as plain text, so it is only escaped here; MarkdownToRichText() escapes
    // the content itself.
    return EscapeTags(summary).append(divider) + MarkdownToRichText(content);
}

} // namespace

std::string WhatsNewItemView::BuildImageUrl(std::string_view imageUrl) {
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole string is taken.
    // "a/b/pic.png?v=2" first leaves "pic.png?v=2" and then "pic.png".
    const std::string_view file = imageUrl.substr(imageUrl.rfind('/') + 1);
    const std::string name = Trim(file.substr(0, file.find('?')));
    if (name.empty()) return {};
    return fmt::format("{}changelog/qx/{}/{}", ApiConfigTable::Active().CloudFrontBaseUrl(), ResolveEnvironmentFolder(),
                       Url::EscapeSegment(name));
}

void WhatsNewItemView::Build() {
    Node& item = GetNode();
    Node& plate = TableRow(item, 0);
    // The background lies behind the whole item, so the layout must not give it a place beside the
    // picture and the words.
    plate.Add<LayoutElement>().ignoreLayout = true;
    plate.Add<PointerEvents>().onClick.Add(this, &WhatsNewItemView::OpenLinkAt);
    LinearLayout& layout = item.Add<LinearLayout>(Horizontal, 36);
    layout.padding = 28;
    layout.align = Anchor::TopLeft;
    FitOpenSides(item);
    // While a game runs nothing draws the panel, so the photo need not hold memory or the GPU meanwhile.
    GameThumbnailManager::OnSetAside.Add(this, [this] {
        // An earlier true is kept: a second call finds no sprite any more and would otherwise
        // forget that a photo was dropped.
        photoSetAside = photoSetAside || photoImage->GetSprite();
        photoImage->SetSprite(Sprite());
    });
    GameThumbnailManager::OnTakenBack.Add(this, [this] {
        // Reads and clears the mark in one step; a row that dropped no photo has nothing to bring
        // back.
        if (!std::exchange(photoSetAside, false)) return;
        // A sprite that the manager can still give is shown at once, and otherwise the same
        // address is loaded again.
        if (const Sprite photo = GameThumbnailManager::GetSprite(photoUrl)) ShowPhoto(photo);
        else LoadPhoto();
    });

    Node& frame = Ui::Box(item, "Picture", Surface::Well, {.size = {432, 240}});
    categoryIcon = Picture(frame, "Icon", {.size = {150, 150}, .fit = Fit::Contain});
    photoImage = Picture(frame, "Photo", {.anchor = Anchor::Fill, .radius = 18});

    Node& words = Column(item, "Words", {.anchor = Anchor::Across, .spacing = 12, .align = Anchor::TopLeft});
    Node& head = Group(words, "Head", {.anchor = Anchor::Across, .size = {0, 112}});
    Node& pill = Panel(head, "Category",
                       {.anchor = Anchor::TopLeft, .size = {190, 44}, .fill = Color::White, .radius = Shape::round});
    categoryPill = pill.Require<Image>();
    categoryText = FromOutside(
        Text(pill, "Text",
             {.anchor = Anchor::Fill, .size = {-24, 0}, .fontSize = 24, .font = Font::Bold, .color = Color::White}));
    dateText = FromOutside(
        Ui::Muted(head, "Date", {.anchor = Anchor::TopLeft, .at = {210, 0}, .size = {700, 44}, .align = Align::Left}));
    titleText = FromOutside(Ui::Heading(
        head, "Title", {.anchor = Anchor::BottomEdge, .size = {0, 58}, .align = Align::Left, .ellipsis = true}));
    bodyText = FromOutside(Ui::Body(words, "Body",
                                    {.anchor = Anchor::Across,
                                     .fontSize = 30,
                                     .align = Align::Left,
                                     .verticalAlign = VerticalAlign::Top,
                                     .wrap = true,
                                     .markup = true}));
}

void WhatsNewItemView::Setup(const ChangelogEntry& entry) {
    const std::size_t category = CategoryIndex(entry.category);
    // Has to be set before LoadImage(), because LoadPhoto() stamps its request with this id.
    entryId = entry.id;
    titleText->SetText(entry.title);
    dateText->SetText(FormatDateAndVersion(entry));
    categoryText->SetText(entry.category.empty() ? "UPDATE" : ToUpper(entry.category));
    categoryPill->SetColor(categoryColors.at(category));
    bodyText->SetText(FormatBody(entry));
    LoadImage(entry.image_url, category);
}

void WhatsNewItemView::LoadImage(std::string_view imageUrl, std::size_t category) {
    categoryIcon->SetSprite(fmt::format("panels/category/{}", category));
    // A reused row may still show the last entry's photo, so it goes back to the icon before a new
    // photo is asked for.
    categoryIcon->GetNode().SetActive(true);
    photoImage->GetNode().SetActive(false);
    photoSetAside = false;
    photoUrl = BuildImageUrl(imageUrl);
    LoadPhoto();
}

void WhatsNewItemView::LoadPhoto() {
    if (photoUrl.empty()) return;
    GameThumbnailManager::LoadThumbnail(photoUrl, this, [this, askedFor = entryId](const Sprite& photo) {
        // The answer may come after Setup() has given the row another entry, and comparing the ids
        // keeps the old photo off it. A null sprite leaves the icon in place.
        if (photo && entryId == askedFor) ShowPhoto(photo);
    });
}

void WhatsNewItemView::ShowPhoto(const Sprite& photo) {
    GameThumbnailManager::DecodeAhead(photo);
    photoImage->SetSprite(photo);
    photoImage->GetNode().SetActive(true);
    categoryIcon->GetNode().SetActive(false);
}

void WhatsNewItemView::OpenLinkAt(const PointerEvent& tap) {
    const std::optional<std::string> link = bodyText->LinkAt(tap.position);
    // A tap beside a link does nothing, and neither does one on a link of another scheme, such as
    // "mailto:".
    if (link && IsWebAddress(*link)) Browser::Open(*link);
}

} // namespace Platform::Core
