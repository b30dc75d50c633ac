// What scenes cost: building and instantiating a 500-object template, and one frame of
// 10,000 components that each update.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/data/template_builder.h"

namespace {

// Three timed loops share one component type and one generated document. MakeTemplate describes
// the scene as JSON, BuildTemplate turns that into a prototype, and Instantiate clones the
// prototype. The frame benchmark skips templates and adds the component to objects directly. Each
// benchmark registers the component before it makes its world, because the JSON refers to the type
// and its method by name.
class Spinner : public eng::Component {
  public:
    float speed = 90.0f;
    float angle = 0.0f;
    eng::Ref<eng::GameObject> pivot;
    eng::CallbackList onTurn;
    void Update() override { angle += speed * world().time().deltaTime; }
    void Turn(float degrees) { angle += degrees; }
    static void Reflect(eng::TypeBuilder<Spinner>& t) {
        t.Field("speed", &Spinner::speed)
            .Field("pivot", &Spinner::pivot)
            .Field("onTurn", &Spinner::onTurn);
        t.Method("Turn", &Spinner::Turn);
    }
};

// The benchmark library may call a benchmark function more than once, so this registration is
// repeated within one process.
void RegisterBenchTypes() {
    eng::Registry::Global().Register<Spinner>();
}

// A root, ten groups and leaves spread over them until there are `objectCount` objects;
// every leaf points at its group and wires a callback to its neighbour.
eng::Json MakeTemplate(int objectCount) {
    constexpr int kGroups = 10;
    eng::Json groups = eng::Json::array();
    for (int g = 0; g < kGroups; ++g)
        groups.push_back(
            {{"name", "Group " + std::to_string(g)}, {"children", eng::Json::array()}});
    // The count starts at 11 for the root and ten groups, so 500 objects leave 489 leaves: 49 in
    // each of the first nine groups and 48 in the last. A count of 11 or less adds no leaves.
    for (int made = 1 + kGroups, i = 0; made < objectCount; ++made, ++i) {
        eng::Json& siblings = groups[static_cast<size_t>(i % kGroups)]["children"];
        eng::Json leaf = {
            {"name", "Leaf " + std::to_string(i)},
            {"position", {i * 0.1, i * 0.2}},
            {"components",
             {{{"type", "Spinner"},
               {"speed", 10 + i},
               {"pivot", ".."},
               {"onTurn", {{{"target", "."}, {"call", "Spinner.Turn"}, {"args", {5.0}}}}}}}}};
        siblings.push_back(std::move(leaf));
    }
    return {{"format", "pondra-scene/1"}, {"root", {{"name", "Level"}, {"children", groups}}}};
}

void BM_BuildTemplate500(benchmark::State& state) {
    RegisterBenchTypes();
    eng::World world;
    const eng::Json document = MakeTemplate(500);
    for (auto _ : state) {
        eng::TemplateResult result = eng::BuildTemplate(world, document, "bench.json");
        if (!result.ok()) state.SkipWithError("the generated template did not load");
        // Destroyed inside the loop so that prototypes do not pile up in the world; the measured
        // time therefore includes the teardown.
        world.DestroyImmediate(result.prototype);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_BuildTemplate500);

void BM_InstantiateTemplate500(benchmark::State& state) {
    RegisterBenchTypes();
    eng::World world;
    // Built once, before the loop, so only cloning and destroying are timed.
    eng::TemplateResult result = eng::BuildTemplate(world, MakeTemplate(500), "bench.json");
    if (!result.ok()) {
        state.SkipWithError("the generated template did not load");
        return;
    }
    for (auto _ : state) {
        eng::GameObject* clone = world.Instantiate(*result.prototype);
        benchmark::DoNotOptimize(clone);
        world.DestroyImmediate(clone);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_InstantiateTemplate500);

void BM_FrameWith10000Updates(benchmark::State& state) {
    RegisterBenchTypes();
    eng::World world;
    for (int i = 0; i < 10000; ++i)
        world.CreateObject("spinner " + std::to_string(i))->AddComponent<Spinner>();
    world.Frame(1.0f / 60.0f);  // every Start runs here, not in the measured frames
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Updates);

}  // namespace
