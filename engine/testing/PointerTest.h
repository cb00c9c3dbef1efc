#pragma once

#include "engine/input/Input.h"
#include "engine/testing/SceneTest.h"

namespace Engine {

/// A scene test with a mouse. Each gesture runs the frames that it takes.
class PointerTest : public SceneTest {
protected:
    void TearDown() override {
        Input::FeedCancel();
        Frames();
    }

    /// The world point `offset` from the middle of a node, in the node's own units.
    static Vec2 At(const Node& node, Vec2 offset = {}) { return node.ToWorld(node.LocalRect().Center() + offset); }

    void Move(Vec2 world) {
        Input::FeedPointerMove(mousePointer, world);
        Frames();
    }
    void Press(Vec2 world) {
        Input::FeedPointerDown(mousePointer, world);
        Frames();
    }
    void Release() {
        Input::FeedPointerUp(mousePointer, Input::PointerPosition());
        Frames();
    }
    void Tap(const Node& node, Vec2 offset = {}) {
        Press(At(node, offset));
        Release();
    }
    /// Leaves the button held.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
    }
};

} // namespace Engine
