#include "SlotBehaviour.h"

namespace Platform::Games::SL_JAVU {
namespace {

constexpr int introFrames = 60;
constexpr int loopFrom = 33;
constexpr float framesPerSecond = 30;
constexpr float anticipationSeconds = 1.5f, turboShare = 0.55f;
constexpr int moonsForAnticipation = 2;

} // namespace

SlotBehaviour::SlotBehaviour(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, options) {}

void SlotBehaviour::MapSymbols(const JavuConfig& config) {
    sprites.clear();
    fillers.clear();
    reportedUnknownSymbolIds.clear();
    for (const auto& [id, cast] : config.sprites) {
        sprites[id] = Assets::GetSprite(PictureOf(cast));
        const bool isFeature = id == santaId || id == config.giftSymbolId || id == config.common.scatterSymbolId;
        if (!isFeature) fillers.push_back(id);
    }
    moonId = config.common.scatterSymbolId;
    fallback = sprites.empty() ? Sprite() : sprites.begin()->second;
}

Sprite SlotBehaviour::GetSymbolSprite(int, int id) const {
    if (const auto found = sprites.find(id); found != sprites.end()) return found->second;
    if (sprites.empty()) return Assets::GetSprite(PictureOf(Cast::Ace));
    if (reportedUnknownSymbolIds.insert(id).second)
        Log::Error("[SlotBehaviour] Result contains symbol id {0}, but init did not map that id to a sprite.", id);
    return fallback;
}

int SlotBehaviour::RandomFiller() const {
    if (fillers.empty()) return santaId + 1;
    return fillers[Random::Range(0, int(fillers.size()))];
}

float SlotBehaviour::AnticipationOf(int column, Landing landing) const {
    if (landing == Landing::Quick || column >= int(currentDisplayMatrix.size())) return 0;
    int moons = 0;
    for (int before = 0; before < column; ++before)
        moons += int(std::ranges::count(currentDisplayMatrix[before], moonId));
    if (moons != moonsForAnticipation) return 0;
    return anticipationSeconds * (landing == Landing::Turbo ? turboShare : 1);
}

float SlotBehaviour::StopDelay(int column, Landing landing) const {
    float delay = StripReels::StopDelay(column, landing);
    for (int reel = 0; reel <= column; ++reel) delay += AnticipationOf(reel, landing);
    return delay;
}

Routine SlotBehaviour::StopSingleReel(int column, Landing landing) {
    if (const float suspense = AnticipationOf(column, landing); suspense > 0)
        StartRoutine(Anticipate(StopDelay(column, landing) - suspense));
    co_await StripReels::StopSingleReel(column, landing);
}

Routine SlotBehaviour::Anticipate(float after) {
    co_await Wait(after);
    audio->Play("anticipation");
}

Matrix SlotBehaviour::RandomMatrix() const {
    Matrix matrix(std::max(setup.reelCount, 1), std::vector<int>(std::max(setup.rowCount, 1)));
    for (std::vector<int>& column : matrix)
        for (int& id : column) id = RandomFiller();
    return matrix;
}

Matrix SlotBehaviour::WithSantaColumns(Matrix matrix, const std::vector<int>& columns) const {
    for (const int column : columns) {
        if (column < 0 || column >= int(matrix.size())) continue;
        for (int& id : matrix[column]) id = RandomFiller();
        if (!matrix[column].empty()) matrix[column].back() = santaId;
    }
    return matrix;
}

void SlotBehaviour::StartSpin() {
    if (IsSpinning()) return;
    HideSantas();
    StripReels::StartSpin();
}

void SlotBehaviour::HideSantas() {
    for (RoutineHandle& run : santaRuns) run.Stop();
    santaRuns.clear();
    for (const Ref<Node>& santa : santas)
        if (santa) santa->SetActive(false);
}

void SlotBehaviour::ShowSanta(int column) {
    if (column < 0 || column >= setup.reelCount) return;
    if (santas.size() < std::size_t(setup.reelCount)) santas.resize(setup.reelCount);
    if (!santas[column]) {
        const Vec2 cell = CellSize();
        Image& picture = Picture(GetNode(), fmt::format("Santa{}", column),
                                 {.at = PositionOf(column, 1), .size = {cell.x, cell.y * 3}, .sprite = "santa-tall"});
        ImageAnimation::On(picture, {}, false);
        // Over the symbols, under the wins' frames and amounts.
        if (const Node* window = GetNode().Find("Window"))
            picture.GetNode().SetSiblingIndex(window->SiblingIndex() + 1);
        santas[column] = picture.GetNode();
    }
    santaRuns.push_back(StartRoutine(PlaySanta(column)));
}

bool SlotBehaviour::IsSantaShown(int column) const {
    return column >= 0 && column < int(santas.size()) && santas[column] && santas[column]->IsActiveSelf();
}

Routine SlotBehaviour::PlaySanta(int column) {
    Node& santa = *santas.at(column);
    santa.SetActive(true);
    ImageAnimation& frames = *santa.Get<ImageAnimation>();
    Frames intro = Frames::Named("santa");
    if (intro.IsEmpty()) co_return;
    frames.PlaySequence(intro, false);
    co_await Wait(introFrames / framesPerSecond);
    Frames loop = intro;
    if (int(loop.textureArray.size()) > loopFrom)
        loop.textureArray.erase(loop.textureArray.begin(), loop.textureArray.begin() + loopFrom);
    // The same rate as the intro: a frame each thirtieth of a second.
    loop.AnimationSpeed = float(loop.textureArray.size()) / 24 * framesPerSecond;
    frames.PlaySequence(loop, true);
}

void SlotBehaviour::SetCell(int position, int id) {
    const int column = position % setup.reelCount, row = position / setup.reelCount;
    if (column >= int(currentDisplayMatrix.size()) || row >= int(currentDisplayMatrix[column].size())) return;
    currentDisplayMatrix[column][row] = id;
    StripAt(column).SetSymbol(row, id);
}

Node& SlotBehaviour::CellNode(int position) const {
    return StripAt(position % setup.reelCount).ImageAt(position / setup.reelCount).GetNode();
}

} // namespace Platform::Games::SL_JAVU
