// One frame of a busy screen: 300 UI elements laid out, one pointer ray-cast and the draw list
// with the images' geometry built (glyph rasterising and the device are the renderer's and are
// measured there), and 1,000 UI tweens stepped. Targets: under 0.3 ms and under 0.2 ms, and no
// heap allocation per frame once running.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"

using benchsupport::g_allocations;

namespace {

using namespace engine;

// The tween loop picks one of four kinds by i % 4, so this makes 250 tweens of each kind.
constexpr int TWEENS = 1000;
constexpr float STEP = 1.0f / 60.0f;

// The scene both benchmarks share. The constructor starts a headless application, builds the page,
// starts the tweens and warms up; the destructor takes it all down in reverse. The UI system and
// the tween manager are reached through static calls, so keep to one live UIScreen at a time. The
// benchmark library may call a benchmark function several times while it settles the iteration
// count, and each call builds a new screen outside the timed loop.
struct UIScreen {
    std::filesystem::path folder;
    std::unique_ptr<Application> app;
    SceneObject* canvas = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Image*> bars;
    std::vector<RectTransform*> movers;
    std::vector<CanvasGroup*> groups;
    int elements = 0;
    RenderBatch batch;
    // Lives as long as the screen, so the capacity it has gained serves the following frames.
    std::vector<RaycastResult> hits;

    // Makes one element and counts it. Kind 1 is an image, 2 a text, 3 a radial image that is also
    // listed in bars for the fill tweens; any other value, such as 0, gives a bare rectangle that
    // stays out of graphics.
    RectTransform& Add(const char* name, SceneObject* parent, Vector2 at, Vector2 size, int kind) {
        SceneObject* o = SceneObject::Create(name, parent);
        ++elements;
        if (kind == 1) {
            graphics.push_back(o->AddComponent<Image>());
        } else if (kind == 2) {
            auto* t = o->AddComponent<UIText>();
            t->SetText("Label 1234");
            // Labels do not take the pointer, so the ray-cast is answered by the images behind
            // them.
            t->SetRaycastTarget(false);
            graphics.push_back(t);
        } else if (kind == 3) {
            auto* image = o->AddComponent<Image>();
            image->SetType(EnumImageType::Filled);
            image->SetFillMethod(EnumFillMethod::Radial360);
            image->SetFillAmount(0.6f);
            graphics.push_back(image);
            bars.push_back(image);
        }
        RectTransform& rt = RectTransform::Ensure(*o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        return rt;
    }

    UIScreen() {
        Log::SetConsoleEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("bench-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        AppOptions o;
        o.headless = true;
        o.dataDir = folder.string();
        o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        app = std::make_unique<Application>(o);
        app->Init();
        // The page of 1080 by 1920 is twice this size on both axes, so the proportions match.
        Screen::SetSize(540, 960);
        UISystem::Install(*app);
        // Both systems must be in place before the canvas is built and the tweens are reserved and
        // started below.
        TweenManager::Install(*app);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();

        RectTransform& page = Add("Page", canvas, {0, 0}, {1080, 1920}, 1);
        groups.push_back(page.GetSceneObject()->AddComponent<CanvasGroup>());
        // A tab bar laid out by a group.
        RectTransform& tabs = Add("Tabs", page.GetSceneObject(), {0, 860}, {1000, 120}, 0);
        // Six tabs of 150 with five gaps of 10 take 950 of the bar's 1000, so the tabs are added
        // at {0, 0} and left to the group.
        tabs.GetSceneObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
        for (int i = 0; i < 6; ++i) {
            RectTransform& tab = Add("Tab", tabs.GetSceneObject(), {0, 0}, {150, 100}, 1);
            tab.GetSceneObject()->AddComponent<Button>();
            Add("Label", tab.GetSceneObject(), {0, 0}, {140, 60}, 2);
        }
        // A masked scroll list of forty rows of five parts.
        RectTransform& view = Add("List", page.GetSceneObject(), {0, 0}, {1000, 1400}, 1);
        view.GetSceneObject()->AddComponent<RectMask2D>();
        RectTransform& content = Add("Content", view.GetSceneObject(), {0, 0}, {1000, 40 * 150}, 0);
        // Anchored to both upper corners, the content takes its width from the list. That is why
        // the size is given again with 0 for the width, and 40 * 150 = 6000 for the height.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 40 * 150});
        content.SetAnchoredPosition({0, 0});
        view.GetSceneObject()->AddComponent<ScrollRect>()->SetContent(&content);
        for (int i = 0; i < 40; ++i) {
            RectTransform& row = Add("Row", content.GetSceneObject(), {0, -75.0f - 150.0f * i}, {960, 140}, 1);
            row.SetAnchors({0.5f, 1}, {0.5f, 1});
            // The position is relative to the anchors, so it is given again once they have moved
            // to the top. Row 0 sits at -75 and row 39 at -5925, inside the 6000 of the content.
            row.SetAnchoredPosition({0, -75.0f - 150.0f * i});
            row.GetSceneObject()->AddComponent<Button>();
            Add("Icon", row.GetSceneObject(), {-400, 0}, {120, 120}, 1);
            Add("Bar", row.GetSceneObject(), {0, -40}, {500, 30}, 3);
            Add("Name", row.GetSceneObject(), {0, 20}, {500, 60}, 2);
            movers.push_back(&Add("Badge", row.GetSceneObject(), {400, 0}, {80, 80}, 1));
        }
        // A footer of twenty items and a popup over everything.
        RectTransform& footer = Add("Footer", page.GetSceneObject(), {0, -860}, {1080, 180}, 1);
        for (int i = 0; i < 20; ++i) {
            movers.push_back(&Add("Item", footer.GetSceneObject(), {-500.0f + 52.0f * i, 0}, {50, 50}, 1));
            Add("Count", footer.GetSceneObject(), {-500.0f + 52.0f * i, -60}, {50, 30}, 2);
        }
        RectTransform& popup = Add("Popup", page.GetSceneObject(), {0, 0}, {800, 900}, 1);
        groups.push_back(popup.GetSceneObject()->AddComponent<CanvasGroup>());
        // The parts above come to 258 elements, the canvas not counted, so 42 are added here. Add
        // raises the count, which ends the loop. The arguments use the count before the call: the
        // first one has 258 % 7 = 6 and 258 % 9 = 6, so it is a text at {300, 140}.
        while (elements < 300)
            Add("Decor", popup.GetSceneObject(), {static_cast<float>(elements % 7) * 100 - 300,
                                                  static_cast<float>(elements % 9) * 90 - 400},
                {90, 90}, elements % 2 ? 1 : 2);

        // A thousand endless UI tweens spread over the screen.
        TweenManager::Instance().Reserve(TWEENS + 16);
        int made = 0;
        // The index wraps around each list: i = 300 is a fade on graphics[300 % 298], the third
        // graphic.
        for (size_t i = 0; made < TWEENS; ++i) {
            int k = static_cast<int>(i % 4);
            Tween t;
            if (k == 0)
                t = UITweens::Fade(*graphics[i % graphics.size()], 0.3f, 0.7f);
            else if (k == 1)
                t = UITweens::FillAmount(*bars[i % bars.size()], 1.0f, 0.9f);
            else if (k == 2)
                t = UITweens::AnchorPosX(*movers[i % movers.size()], 30.0f, 1.1f).SetRelative();
            else
                t = UITweens::ColorTo(*graphics[(i * 7) % graphics.size()], {1, 0.5f, 0.5f, 1}, 1.3f);
            // Minus one loops without end, so the load stays the same however many steps a run
            // takes.
            t.SetLoops(-1, EnumLoopType::Yoyo);
            ++made;
        }
        hits.reserve(64);
        // The first frames may grow buffers and fill caches. Running them here keeps that cost out
        // of the timing and the allocation count.
        for (int i = 0; i < 5; ++i)
            Frame();
    }
    // Tweens go first because they work on graphics the application owns. The application is
    // released by hand so that it is gone before its data folder is deleted, and the error code
    // keeps a failed delete from throwing out of a destructor.
    ~UIScreen() {
        TweenManager::Instance().Clear();
        UISystem::Uninstall();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Layout, one pointer's ray-cast, and the draw list with the images' triangles.
    void Frame() {
        // Layout comes first: the ray-cast and the draw list both read the rectangles it settles.
        UILayout::Run();
        UISystem::Instance()->Events().RaycastAll(Vector2{270, 500}, hits);
        RectF vp = Screen::Viewport();
        float s = Screen::CanvasScale();
        batch.Begin(nullptr, vp);
        // The negative s flips the vertical axis, as canvas units grow upwards and pixels
        // downwards.
        DrawContext ctx(batch, Affine2{s, 0, 0, -s, vp.x, vp.Bottom()}, s);
        for (Canvas* c : UILayout::DrawOrder())
            for (const UIDrawEntry& e : c->Entries())
                if (e.visible && !dynamic_cast<UIText*>(e.graphic))
                    e.graphic->Draw(ctx, e);
        batch.Flush();
    }
};

// Frame() does not step the tweens, so the cost of animating is left to UITweensStep.
void UIScreenFrame(benchmark::State& state) {
    UIScreen screen;
    // Read after the screen is built, so set-up and warm-up allocations are left out.
    uint64_t before = g_allocations;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.hits.data());
    }
    // An average over the run: 5 stray allocations in 1,000 frames would show as 0.005, not as
    // zero.
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_allocations - before) /
                                                            static_cast<double>(state.iterations()));
    state.counters["elements"] = screen.elements;
    state.counters["hits"] = static_cast<double>(screen.hits.size());
}

void UITweensStep(benchmark::State& state) {
    UIScreen screen;
    uint64_t before = g_allocations;
    // A fixed step makes each pass the same amount of animation time, however fast the machine is.
    for (auto _ : state)
        TweenManager::Instance().Update(STEP, STEP);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_allocations - before) /
                                                            static_cast<double>(state.iterations()));
    state.counters["tweens"] = TweenManager::Instance().ActiveCount();
}

} // namespace

// Results print in microseconds, so the targets read as 300 here and 200 for the tweens.
BENCHMARK(UIScreenFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(UITweensStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
