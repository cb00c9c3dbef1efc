/*
 * Gathers a frame's quads in drawing order and sorts them into runs, which share features and
 * texture units, and batches, which share a target, a stencil and a limited set of textures.
 * `Reset` begins a frame, `BeginTarget` a target, and each added quad then either extends the last
 * run or opens a new run or batch. The quads sit in a shared vector that others may go on holding,
 * so it is replaced rather than changed while they do.
 */
#include "engine/render/batch/DrawList.h"

#include <algorithm>

namespace Engine::Render {

void DrawList::Reset(Vec2 newScreenSize) {
    screenSize = newScreenSize;
    target = nullptr;
    stencil = {};
    if (quads.use_count() > 1) {
        // Held by whoever compares this frame with the next: the next goes into room that no one holds.
        const auto free = std::ranges::find_if(spares, [](const auto& spare) { return spare.use_count() == 1; });
        // The swap leaves the held vector in the spare's place, where it can be used again once
        // its holder lets go.
        if (free != spares.end()) {
            std::swap(*free, quads);
        } else {
            auto room = std::make_shared<std::vector<Quad>>();
            room->reserve(quads->size());
            if (spares.size() < maxSpares) spares.push_back(quads);
            quads = std::move(room);
        }
    }
    quads->clear();
    runs.clear();
    batches.clear();
}

void DrawList::BeginTarget(std::shared_ptr<Texture> texture) {
    target = std::move(texture);
    stencil = {};
    // Started at once, so that a target has its batch even when no quad follows.
    StartBatch();
}

void DrawList::StartBatch() {
    Batch& batch = batches.emplace_back();
    batch.target = target;
    batch.stencil = stencil;
    batch.firstRun = int(runs.size());
}

// No texture counts as unit 0 and takes up no room. False means that the batch is full, and the
// caller has to start another and ask again.
bool DrawList::FindUnit(Texture* texture, std::uint8_t& unit) {
    unit = 0;
    if (!texture) return true;
    Batch& batch = batches.back();
    for (; unit < batch.textureCount; ++unit)
        if (batch.textures[unit].get() == texture) return true;
    if (batch.textureCount == Batch::maxTextures) return false;
    // The batch shares ownership, so the texture lives at least as long as the batch does.
    batch.textures[batch.textureCount++] = texture->shared_from_this();
    return true;
}

Quad& DrawList::AppendRoom() {
    // Quads added after the list was kept, without a reset, leave what was kept as it was.
    if (quads.use_count() > 1) quads = std::make_shared<std::vector<Quad>>(*quads);
    return quads->emplace_back();
}

void DrawList::Add(const Quad& quad, std::uint16_t features, Texture* texture, Texture* paintedMask) {
    AppendRoom() = quad;
    AddLast(features, texture, paintedMask);
}

bool DrawList::ExtendsLastRun(std::uint16_t features, Texture* texture, Texture* paintedMask) const {
    if (batches.empty()) return false;
    const Batch& batch = batches.back();
    // A batch without runs must be ruled out first, as `runs.back()` would then belong to an
    // earlier batch.
    if (batch.runCount == 0 || batch.stencil != stencil) return false;
    const Run& last = runs.back();
    // A batch holds each texture once, so the unit that holds it is the one that it would be found at.
    const auto isAt = [&](const Texture* wanted, std::uint8_t unit) {
        return wanted ? unit < batch.textureCount && batch.textures[unit].get() == wanted : unit == 0;
    };
    return last.features == features && isAt(texture, last.unit) && isAt(paintedMask, last.maskUnit);
}

void DrawList::AddLast(std::uint16_t features, Texture* texture, Texture* paintedMask) {
    // Most quads go on with the run before them.
    Run run{.firstQuad = int(quads->size()) - 1, .features = features};
    if (ExtendsLastRun(features, texture, paintedMask)) {
        run.unit = runs.back().unit;
        run.maskUnit = runs.back().maskUnit;
    } else {
        // If the mask finds no room after the texture did, the new batch makes the loop look up
        // both again, so the two units always refer to the same batch.
        if (batches.empty() || batches.back().stencil != stencil) StartBatch();
        while (!FindUnit(texture, run.unit) || !FindUnit(paintedMask, run.maskUnit)) StartBatch();
        Batch& batch = batches.back();
        // Needed even though the last run was not extended: units can match once they have been
        // looked up, and a fresh batch must not go on with the run of the one before.
        if (batch.runCount == 0 || runs.back().features != features || runs.back().unit != run.unit ||
            runs.back().maskUnit != run.maskUnit) {
            runs.push_back(run);
            ++batch.runCount;
        }
    }
    ++runs.back().quadCount;

    Quad& quad = quads->back();
    Run& last = runs.back();
    // Holds only while every quad of the run is white. One coloured corner clears it for good, and
    // `flat` works alike.
    last.white =
        last.white && std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color == glm::u8vec4(255); });
    last.flat = last.flat && std::ranges::all_of(quad, [](const Vertex& corner) { return corner.position.z == 1.0f; });
    for (Vertex& vertex : quad) {
        // Takes only the low eight bits of the features. The run keeps all sixteen.
        vertex.selectors.x = std::uint8_t(features);
        vertex.selectors.z = run.unit;
        vertex.selectors.w = run.maskUnit;
    }
}

} // namespace Engine::Render
