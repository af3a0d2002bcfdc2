// Frame cost of our renderer beside the same quads pushed straight through SDL_RenderGeometry,
// offscreen with the software renderer at 540x960. Prints ms per frame and the ratio ours/raw.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

constexpr int WIDTH = 540, HEIGHT = 960;
// At this scale 24 px of text is 24 / 96 = 0.25 world units, the size given to the scene's labels.
constexpr float PPU = 96; // camera size 5 on 960 px: 96 px per unit
constexpr int LABEL_PX = 24;

std::shared_ptr<Texture> Filled(const char* name, int w, int h, uint32_t argb) {
    return Texture::Create(name, [w, h, argb] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        // A hole in the middle, so blending has work to do.
        SDL_Rect hole{w / 4, h / 4, w / 2, h / 2};
        // SDL_FillRect overwrites instead of blending, so the mask keeps the colour and cuts
        // alpha: 0xFFFFAA33 becomes 0x80FFAA33. On the 192x24 atlas the hole spans x 48 to 144 and
        // y 6 to 18, so frames 2 to 5 carry a half-transparent band and the other four stay
        // opaque.
        SDL_FillRect(s, &hole, argb & 0x80FFFFFF);
        return s;
    });
}

// One scene, drawn by our renderer and, as a baseline, by hand.
struct Scene {
    std::filesystem::path folder;
    std::unique_ptr<Application> app;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Texture> atlas, background;
    // Geometry for DrawRaw in screen pixels, filled beside the scene objects from the same
    // positions, so both paths draw matching quads. Each index list refers to its own vertex list.
    std::vector<SDL_Vertex> spriteVerts, bgVerts, textVerts;
    std::vector<int> spriteIdx, bgIdx, textIdx;
    SDL_Texture* glyphPage = nullptr;

    Scene(int sprites, int labels, bool withBackground) {
        Log::SetConsoleEnabled(false);
        // The process id keeps runs going on at once out of each other's folder, which the
        // destructor deletes.
        folder = std::filesystem::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        AppOptions o;
        o.headless = true;
        o.dataDir = folder.string();
        o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        app = std::make_unique<Application>(o);
        app->Init();
        renderer = std::make_unique<Renderer>(*app, WIDTH, HEIGHT);
        SceneObject::Create("Camera")->AddComponent<Camera>();

        // Eight 24x24 sprites in one atlas, as a battle's sprites come from atlases.
        atlas = Filled("atlas", 192, 24, 0xFFFFAA33);
        std::vector<std::shared_ptr<Sprite>> frames;
        for (int i = 0; i < 8; ++i) {
            auto s = std::make_shared<Sprite>();
            s->texture = atlas;
            s->rect = {static_cast<float>(i * 24), 0, 24, 24};
            s->pixelsPerUnit = PPU;
            frames.push_back(s);
        }
        // A fixed seed: the Ours and Raw benchmarks each build their own scene, and equal
        // arguments must give equal positions for the ratio to mean anything.
        Random random(7);
        if (withBackground) {
            background = Filled("background", WIDTH, HEIGHT, 0xFF203040);
            auto bg = Sprite::FromTexture(background, PPU);
            auto* r = SceneObject::Create("Background")->AddComponent<SpriteRenderer>();
            r->SetSprite(bg);
            r->SetSortingOrder(-100);
            Quad(bgVerts, bgIdx, WIDTH / 2.0f, HEIGHT / 2.0f, WIDTH, HEIGHT, 0, 0, 1, 1);
        }
        for (int i = 0; i < sprites; ++i) {
            // The ranges keep sprites wholly on screen: 2.6 * 96 = 249.6 px, plus 12 px for half a
            // sprite, is 261.6, under the 270 px from centre to edge.
            float x = random.Range(-2.6f, 2.6f), y = random.Range(-4.8f, 4.8f);
            SceneObject* o = SceneObject::Create("Sprite");
            o->GetTransform().SetPosition({x, y, 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(frames[static_cast<size_t>(i % 8)]);
            float u0 = static_cast<float>(i % 8) / 8.0f;
            // The world origin is the screen centre (270, 480) and world y points up, so y is
            // subtracted: (1, 1) lands on (366, 384). Sprite 10 uses frame 2, with u from 0.25 to
            // 0.375.
            Quad(spriteVerts, spriteIdx, 270 + x * PPU, 480 - y * PPU, 24, 24, u0, 0, u0 + 1.0f / 8, 1);
        }
        TextLayout layout;
        for (int i = 0; i < labels; ++i) {
            float x = random.Range(-2.2f, 2.2f), y = random.Range(-4.5f, 4.5f);
            std::string text = std::to_string(1000 + i * 37);
            SceneObject* o = SceneObject::Create("Label");
            o->GetTransform().SetPosition({x, y, 0});
            auto* t = o->AddComponent<TextRenderer>();
            t->SetText(text);
            t->Style().size = LABEL_PX / PPU;
            t->SetSortingOrder(100);
            layout.Build(text, LABEL_PX, 0, EnumTextAlign::Left, 1);
            for (const TextLayout::PlacedGlyph& g : layout.Glyphs()) {
                glyphPage = g.cache->PageTexture(g.page)->Handle();
                float s = 1.0f / GlyphCache::PAGE_SIZE;
                // The layout box is centred on the label's point. g.x and g.y place a glyph's top
                // left corner in that box, so half its size is added to get the centre Quad wants;
                // s turns page pixels into 0..1 texture coordinates.
                Quad(textVerts, textIdx, 270 + x * PPU - layout.Width() / 2 + g.x + g.source.w / 2.0f,
                     480 - y * PPU - layout.Height() / 2 + g.y + g.source.h / 2.0f,
                     static_cast<float>(g.source.w), static_cast<float>(g.source.h), g.source.x * s,
                     g.source.y * s, (g.source.x + g.source.w) * s, (g.source.y + g.source.h) * s);
            }
        }
        renderer->RenderFrame(); // warm the glyph pages and buffers
    }
    // The renderer goes before the application it was built on, and the folder last. The
    // error_code overload reports a failed removal through ec instead of throwing out of the
    // destructor.
    ~Scene() {
        renderer.reset();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Appends one axis-aligned quad given by its centre and size, clockwise on screen from the top
    // left. White vertices leave the texture colours unchanged.
    static void Quad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, float cx, float cy, float w, float h,
                     float u0, float v0, float u1, float v1) {
        int base = static_cast<int>(v.size());
        SDL_Color c{255, 255, 255, 255};
        v.push_back({{cx - w / 2, cy - h / 2}, c, {u0, v0}});
        v.push_back({{cx + w / 2, cy - h / 2}, c, {u1, v0}});
        v.push_back({{cx + w / 2, cy + h / 2}, c, {u1, v1}});
        v.push_back({{cx - w / 2, cy + h / 2}, c, {u0, v1}});
        // Two triangles sharing the 0-2 diagonal; base shifts them past earlier quads, so the
        // second quad gets 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3})
            idx.push_back(base + k);
    }

    void DrawRaw() {
        SDL_Renderer* r = renderer->Handle();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // Without a background the texture pointer is null too, so this check also guards the
        // dereference.
        if (!bgVerts.empty())
            SDL_RenderGeometry(r, background->Handle(), bgVerts.data(), static_cast<int>(bgVerts.size()),
                               bgIdx.data(), static_cast<int>(bgIdx.size()));
        SDL_RenderGeometry(r, atlas->Handle(), spriteVerts.data(), static_cast<int>(spriteVerts.size()),
                           spriteIdx.data(), static_cast<int>(spriteIdx.size()));
        if (!textVerts.empty())
            SDL_RenderGeometry(r, glyphPage, textVerts.data(), static_cast<int>(textVerts.size()),
                               textIdx.data(), static_cast<int>(textIdx.size()));
        // SDL queues render commands; the flush runs them inside the timed call, where otherwise
        // only the queueing might be measured.
        SDL_RenderFlush(r);
    }
};

// The scene is built before the loop, so setup and the warming frame stay out of the timing. The
// counter shows the stats as they stand after the last frame.
void BattleFrameOurs(benchmark::State& state) {
    Scene scene(1300, 100, true);
    for (auto _ : state)
        scene.renderer->RenderFrame();
    state.counters["draw_calls"] = scene.renderer->Stats().drawCalls;
}
void BattleFrameRaw(benchmark::State& state) {
    Scene scene(1300, 100, true);
    for (auto _ : state)
        scene.DrawRaw();
}
void StressFrameOurs(benchmark::State& state) {
    Scene scene(10000, 0, false);
    for (auto _ : state)
        scene.renderer->RenderFrame();
    state.counters["draw_calls"] = scene.renderer->Stats().drawCalls;
}
void StressFrameRaw(benchmark::State& state) {
    Scene scene(10000, 0, false);
    for (auto _ : state)
        scene.DrawRaw();
}
void StressDrawListBuild(benchmark::State& state) {
    Scene scene(10000, 0, false);
    for (auto _ : state) {
        scene.renderer->BuildDrawList();
        benchmark::DoNotOptimize(scene.renderer->DrawList().data());
    }
}

// The function names are the keys RatioReporter looks up, and it prints its figures as ms, so
// names and unit must change together with it.
BENCHMARK(BattleFrameOurs)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BattleFrameRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(StressFrameOurs)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(StressFrameRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(StressDrawListBuild)->Unit(benchmark::kMillisecond);

// Prints the ratios from the results of this run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // MinTime adds a suffix to the name, as in BattleFrameOurs/min_time:1.000, so the key is cut
    // at the first slash; a name without one is kept whole because find returns npos. A later run
    // under the same key replaces the earlier figure.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            _ms[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Prints only if both benchmarks ran, since a filter may leave one out, and the raw time
        // is above zero for the division. count comes first because operator[] would insert a
        // missing key. 6 ms against 5 ms prints 1.200.
        auto ratio = [&](const char* ours, const char* raw, const char* label) {
            if (_ms.count(ours) && _ms.count(raw) && _ms[raw] > 0)
                std::printf("%s: ours %.2f ms, raw %.2f ms, ratio ours/raw %.3f (target under 1.25)\n", label,
                            _ms[ours], _ms[raw], _ms[ours] / _ms[raw]);
        };
        ratio("BattleFrameOurs", "BattleFrameRaw", "battle frame (1300 sprites, 100 labels, background)");
        ratio("StressFrameOurs", "StressFrameRaw", "stress frame (10000 sprites)");
        if (_ms.count("StressDrawListBuild"))
            std::printf("stress draw list build: %.3f ms (target under 1 ms)\n", _ms["StressDrawListBuild"]);
    }

private:
    std::map<std::string, double> _ms;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
