#pragma once

#include "core/lobby/tile/GameTileItem.h"

namespace Platform::Core {

/// An endless wheel of five tiles, the middle one largest and in front. It turns by itself, by drag and by the mouse
/// wheel, and stands still while one of its games downloads or launches. It reads drags along its own axes, so they
/// follow the lobby's turn in portrait; those across it go on to the strip.
class SpecialZoneVerticalCarousel final : public Component, public PointerHandler {
public:
    static constexpr int ItemCount = 5;

    /// How an item looks at a position of the wheel.
    struct Pose {
        /// From the middle; positive is below it.
        float steps;
        float scale, alpha;
        /// How much its picture is darkened: the cards behind recede.
        float shade;
        /// How much of the cover over its lower part shows, where a card behind shows its cut title.
        float veil;
    };
    /// What covers a card's title while it stands behind: its own ground.
    struct Veil {
        Ref<CanvasGroup> cover;
        Ref<Image> ground;
        /// The picture that the ground was taken from.
        Sprite source;
    };
    static Pose PoseOf(int item, float offset);

    /// Builds one tile a frame. Fewer than five games repeat; there must be one.
    Routine InitializeRoutine(GameList games, Vec2 tileSize);
    const std::vector<Ref<GameTileItem>>& SpawnedItems() const { return items; }

private:
    void OnEnable() override;
    void OnDisable() override { StopMoving(); }
    void LateUpdate() override;
    void FollowPicture(std::size_t item);

    bool TakesPress() const override { return false; }
    bool TakesDrag(const PointerEvent& event) const override;
    bool TakesWheel(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnWheel(const PointerEvent& event) override;

    bool IsInitialized() const { return items.size() == ItemCount; }
    bool IsBusy() const;
    void Watch(GameTileItem& tile);
    void SetOffset(float offset);
    Tween TurnTo(float offset, float seconds, Ease ease);
    void SnapTo(float offset);
    void StopMoving();
    void StartTurning(float idleSeconds);
    Routine Turn(float idleSeconds);

    std::vector<Ref<GameTileItem>> items;
    std::vector<Ref<Image>> pictures;
    std::vector<Veil> veils;
    /// The item whose index this is stands in the middle.
    float currentOffset = 0;
    float verticalStep = 60;
    bool isDragging = false;
    bool isActionInProgress = false;
    RoutineHandle turning;
    Tween snapTween;
};

} // namespace Platform::Core
