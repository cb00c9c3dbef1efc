#include "engine/render/Trail.h"

#include "engine/render/Renderer.h"
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

class TrailTest : public SceneTest {
protected:
    TrailTest() { Screen::SetSize(200, 200); }

    /// How many pixels across the ribbon is, up and down from a point of the stage.
    int WidthAt(float x) {
        const Bitmap shot = *Renderer::Screenshot();
        int lit = 0;
        for (int y = -50; y <= 50; ++y) {
            const Vec2 world = stage.ToWorld({x, float(y)});
            lit += shot.At(int(world.x), shot.height - 1 - int(world.y)).r > 0.5f;
        }
        return lit;
    }

    Node& stage = root.AddChild("Stage", {.size = {200, 200}});
};

TEST_F(TrailTest, DrawsItsWidthTimesItsMultiplier) {
    Node& head = stage.AddChild("Head");
    Trail& trail = head.Add<Trail>(10.0f, 2.0f, Color::White);
    trail.softness = 0;
    // The head sweeps from the left to the middle, a frame a step.
    for (int x = -80; x <= 0; x += 8) {
        head.SetPosition({float(x), 0});
        Frames(1);
    }
    const int plain = WidthAt(-16);
    EXPECT_NEAR(plain, 10, 2);
    trail.widthMultiplier = 3;
    EXPECT_NEAR(WidthAt(-16), 3 * plain, 3);
}

} // namespace
} // namespace Engine
