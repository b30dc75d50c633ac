// Text costs: a frame drawing 200 unchanged interface texts from the cache, a frame where one
// text changes (layout, glyph drawing and upload), and laying out a paragraph alone.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/render_system.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"

namespace {

// Measures interface text at two levels: whole frames rendered offscreen, and layout alone. The
// drawing benchmarks each build a TextScene before their timed loop, and its constructor renders
// one frame, so the loop starts with the labels already drawn. The layout benchmark needs no world
// and calls LayoutText directly with its own font library.
struct TextScene {
    TextScene() {
        eng::RegisterUiComponents();
        text = &world.AddSystem<eng::TextSystem>();
        render = &world.AddSystem<eng::RenderSystem>(
            world, eng::RenderBackend::CreateOffscreen(1080, 1920));
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        for (int i = 0; i < 200; ++i) {
            auto* go = world.CreateObject("Label", &canvas->transform());
            auto* rt = go->AddComponent<eng::RectTransform>();
            // Anchor and pivot share the top-left corner, so the offset below is the label's own
            // top-left measured from the canvas's.
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->pivot = {0, 1};
            // Five columns of 216 and forty rows of 48 fill 1080 by 1920 exactly, without overlap.
            // Label 7 lands in column 2, row 1, at (432, -48); y is negative because rows go down
            // from the top.
            rt->anchoredPosition = {static_cast<float>((i % 5) * 216),
                                    -static_cast<float>((i / 5) * 48)};
            rt->sizeDelta = {216, 48};
            auto* label = go->AddComponent<eng::Text>();
            label->text = "Level " + std::to_string(i + 1);
            label->fontSize = 32;
            labels.push_back(label);
        }
        render->RenderFrame();  // first draw: every picture made once
    }
    eng::World world;
    eng::TextSystem* text = nullptr;
    eng::RenderSystem* render = nullptr;
    eng::GameObject* canvas = nullptr;
    std::vector<eng::Text*> labels;
};

void BM_Draw200CachedTexts(benchmark::State& state) {
    TextScene scene;
    for (auto _ : state) scene.render->RenderFrame();
    // The total includes the constructor's frame, so with a working cache it doesn't grow with the
    // number of iterations.
    state.counters["pictures made"] = static_cast<double>(scene.text->cache().rasterizations());
}
BENCHMARK(BM_Draw200CachedTexts)->Unit(benchmark::kMillisecond);

void BM_Draw200TextsOneChanged(benchmark::State& state) {
    TextScene scene;
    int n = 0;
    for (auto _ : state) {
        // The counter makes a new string each time, "Score 1", then "Score 2", so no iteration
        // repeats the text before it.
        scene.labels[0]->SetText("Score " + std::to_string(++n));
        scene.render->RenderFrame();
        scene.text->cache().EndFrame();
    }
}
BENCHMARK(BM_Draw200TextsOneChanged)->Unit(benchmark::kMillisecond);

void BM_LayoutParagraph(benchmark::State& state) {
    // Made once outside the loop, so whatever the library keeps between layouts is reused and its
    // construction isn't timed.
    eng::FontLibrary fonts;
    eng::TextStyle style;
    style.pixelSize = 40;
    style.boxWidth = 900;
    style.wrap = true;
    const std::string paragraph =
        "Drag the little red ball into the basket, but mind the spikes: "
        "<color=#ffcc00>three</color> "
        "tries and the level starts again. Collect 30 <sprite name=\"coin\"> on the way.";
    for (auto _ : state) benchmark::DoNotOptimize(eng::LayoutText(paragraph, style, fonts));
}
BENCHMARK(BM_LayoutParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
