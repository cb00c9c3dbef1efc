#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Bench.h"

#include <SDL2/SDL.h>

namespace Engine {
namespace {

constexpr int spriteCount = 2000;
constexpr int side = 48;
constexpr int width = 1280;
constexpr int height = 720;

Bitmap Ball() {
    Bitmap ball(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::length(Vec2(x, y) + 0.5f - side / 2.0f);
            ball.Set(x, y, Color::FromHsv(distance / side, 0.8f, 1).WithAlpha(Clamp01(side / 2.0f - distance)));
        }
    }
    return ball;
}

/// The centre of a sprite in a frame, in pixels from the bottom left.
Vec2 PlaceOf(int sprite, int frame) {
    return {Wrap(float(sprite) * 37.3f + float(frame) * 1.7f, float(width)),
            Wrap(float(sprite) * 91.7f + float(frame), float(height))};
}

/// Moves the nodes, builds the batches and rasterizes them to the end.
class OurDrawing {
public:
    OurDrawing() {
        Screen::SetSize(width, height);
        Node& root = Scene::Create("Bench").Root();
        const Sprite ball = Sprite::FromBitmap(Ball());
        for (int i = 0; i < spriteCount; ++i) {
            nodes.push_back(&root.AddChild("Ball", {.anchor = {.min = {0, 0}, .max = {0, 0}}, .size = Vec2(side)}));
            nodes.back()->Add<Image>(ball);
        }
    }

    void Draw() {
        ++frame;
        for (int i = 0; i < spriteCount; ++i) nodes[i]->SetPosition(PlaceOf(i, frame));
        *Renderer::DrawOffscreen();
    }

private:
    std::vector<Node*> nodes;
    int frame = 0;
};

/// The same picture from SDL's renderer, on the same GL driver, with its batching on and the same filtering.
class SdlDrawing {
public:
    SdlDrawing() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) throw std::runtime_error(SDL_GetError());
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_UpdateTexture(texture, nullptr, Ball().pixels.data(), side * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~SdlDrawing() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }

    void Draw() {
        ++frame;
        SDL_RenderClear(renderer);
        for (int i = 0; i < spriteCount; ++i) {
            const Vec2 centre = PlaceOf(i, frame);
            const SDL_FRect box{centre.x - side / 2.0f, height - centre.y - side / 2.0f, side, side};
            SDL_RenderCopyF(renderer, texture, nullptr, &box);
        }
        // Reading a pixel waits until the frame is complete.
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int frame = 0;
};

double Measure() {
    OurDrawing ours;
    ours.Draw();
    SdlDrawing theirs;
    // In short turns, so that whatever else loads the machine falls on both alike.
    std::vector<double> ratios;
    for (int turn = 0; turn < 21; ++turn) {
        const double ourTime = MedianSeconds(5, [&] { ours.Draw(); });
        ratios.push_back(ourTime / MedianSeconds(5, [&] { theirs.Draw(); }));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

const BenchFigure figure{"drawVsSdlRenderer", 1.1, Measure};

} // namespace
} // namespace Engine
