#pragma once

#include "core/panels/shared/PanelParts.h"
#include "core/services/api/ReportRecords.h"

namespace Platform::Core {

/// One entry of the changelog, as high as its text. A tap on a web link in it opens the browser.
class WhatsNewItemView : public Component {
public:
    /// Only the file name of `imageUrl` counts: pictures always come from the content network. Empty without one.
    static std::string BuildImageUrl(std::string_view imageUrl);

    void Build();
    void Setup(const ChangelogEntry& entry);

private:
    void LoadImage(std::string_view imageUrl, std::size_t category);
    void LoadPhoto();
    void ShowPhoto(const Sprite& photo);
    void OpenLinkAt(const PointerEvent& tap);

    Ref<Label> titleText, dateText, categoryText, bodyText;
    Ref<Image> categoryPill, photoImage, categoryIcon;
    std::string entryId;
    std::string photoUrl;
    /// Whether the photo was let go of while the lobby is set aside, to be shown again when it returns.
    bool photoSetAside = false;
};

} // namespace Platform::Core
