#pragma once

#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

enum class ChipSet { Player, Highlighted, Other };

/// The chips of one room level: their values, and three sets of pictures that run parallel to those.
struct LevelChips {
    LevelChips() = default;
    LevelChips(std::string_view level, std::vector<double> values);

    /// The set's first picture for an amount that is no chip value.
    Sprite SpriteOf(ChipSet set, double amount) const;

    std::vector<double> values;
    std::array<std::vector<Sprite>, 3> sets;
};

/// A chip with its value on it, on the table or in the selector. It pops whenever it is shown.
class Chip : public Component {
public:
    /// It pops from `popFrom` of its size, whenever it is shown.
    static Chip& Build(Node& parent, std::string name, float size, float popFrom = 0);

    void SetData(const Sprite& sprite, double amount);
    void ChangeSprite(const Sprite& sprite) { chipImage->SetSprite(sprite); }
    const std::string& Text() const { return Chiptext->GetText(); }

    /// Taken as the pop ends.
    Sprite postPopSprite;

private:
    void OnEnable() override;
    void OnDisable() override { popTween.Kill(); }

    Ref<Image> chipImage;
    Ref<Label> Chiptext;
    Tween popTween;
    float popFrom = 0;
};

/// Owns the chips on the table. One that is hidden is free; none is ever destroyed.
class ChipPool {
public:
    static constexpr float chipSize = 58;

    explicit ChipPool(Node& poolParent, float popFrom = 0);

    Chip& GetChip();
    void ReturnChip(Chip& chip);
    /// `returned` runs once the chip is back, unless something returned it sooner.
    void FadeOutAndReturnChip(Chip& chip, std::function<void()> returned = {});

private:
    void AddChips(int count);

    Ref<Node> poolParent;
    std::vector<Ref<Chip>> pool;
    float popFrom = 0;
};

} // namespace Kit::AndarBahar
