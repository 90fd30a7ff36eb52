// Per-frame cost of the engine core with a battle-sized tree, and of building the draw list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

// Counts heap allocations, so the report can say what a frame allocates.
#include "CountingAllocator.h"

namespace {

using namespace vx;

constexpr int kEntityTag = 10000;
constexpr int kBattleSize = 600;

// Like a bullet: walks the layer's children every frame, tests boxes against the entities it meets,
// and ends itself when its time is up, in the middle of the walk.
class Walker : public Node {
  public:
    void walk(float) {
        ++walks;
        const Rect mine = boundingBox();
        for (Node* other : getParent()->getChildren()) {
            if (other == this) {
                if (--life_ <= 0) removeFromParent();  // the walk goes on over its snapshot
                continue;
            }
            if (other->getTag() != kEntityTag) continue;
            if (!boxTests || mine.intersects(other->boundingBox())) ++hits;
        }
    }
    static long hits, walks;
    static bool boxTests;
    int life_ = 120;
};
long Walker::hits = 0, Walker::walks = 0;
bool Walker::boxTests = true;

// Keeps the layer at battle size, as the battle layer does with its timetable.
class Spawner : public Node {
  public:
    void topUp(float) {
        Node* layer = getParent();
        // Only walkers end themselves, so the first fill is half of each and every newcomer walks.
        while (layer->getChildrenCount() < kBattleSize + 1) {
            addEntity(layer, next_, next_ >= kBattleSize || next_ % 2 == 0);
            ++next_;
        }
    }
    static void addEntity(Node* layer, int i, bool walker) {
        Node* n = walker ? static_cast<Node*>(create<Walker>()) : create<Node>();
        n->setContentSize({40, 40});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(static_cast<float>(i * 37 % 480), static_cast<float>(i * 53 % 800));
        n->setTag(walker ? 40000 : kEntityTag);
        if (walker) {
            auto* w = static_cast<Walker*>(n);
            w->life_ = 60 + i % 120;
            w->schedule(&Walker::walk);
        }
        n->runAction(
            repeatForever(sequence(moveBy(0.5f, {0, -8}), rotateBy(0.25f, 30), moveBy(0.5f, {0, 8}))));
        layer->addChild(n, i % 7 - 3);
    }

  private:
    int next_ = 0;
};

// A fresh running scene with one empty layer on it, as a battle scene holds its battle layer.
Node* freshLayer() {
    Director& director = Director::shared();
    director.reset();
    Scene* scene = Scene::create("Bench");
    director.runWithScene(scene);
    Node* layer = create<Node>();
    scene->addChild(layer);
    return layer;
}

// Argument 0: the walks only compare tags; 1: they also test boxes against every entity they meet.
void BM_BattleFrame(benchmark::State& state) {
    Walker::boxTests = state.range(0) != 0;
    Director& director = Director::shared();
    Node* layer = freshLayer();
    auto* spawner = create<Spawner>();
    layer->addChild(spawner);
    spawner->schedule(&Spawner::topUp);
    for (int i = 0; i < 120; ++i) director.step(1.0f / 60.0f);  // settle into the churn
    Walker::walks = 0;
    const long long allocationsBefore = heapAllocations();
    for (auto _ : state) director.step(1.0f / 60.0f);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(heapAllocations() - allocationsBefore) / frames;
    state.counters["children"] = static_cast<double>(layer->getChildrenCount());
    state.counters["walks/frame"] =
        static_cast<double>(Walker::walks) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(Walker::hits);
    director.reset();
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The hit-test primitive alone: the box of each of 600 turned, scaled nodes.
void BM_BoundingBoxes(benchmark::State& state) {
    std::vector<Node*> nodes;
    for (int i = 0; i < kBattleSize; ++i) {
        Node* n = create<Node>();
        n->retain();
        n->setContentSize({40, 40});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(static_cast<float>(i * 37 % 480), static_cast<float>(i * 53 % 800));
        n->setRotation(static_cast<float>(i % 360));
        n->setScale(1.5f);
        nodes.push_back(n);
    }
    const Rect probe{200, 300, 80, 80};
    long hits = 0;
    for (auto _ : state) {
        for (const Node* n : nodes) hits += probe.intersects(n->boundingBox()) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kBattleSize);
    for (Node* n : nodes) n->release();
    AutoreleasePool::drain();
}
BENCHMARK(BM_BoundingBoxes);

// Creating and removing one bullet-like node (a scheduled function and an action) while `range(0)`
// other nodes are scheduled (under another parent, so that only the scheduler and the actions are
// shared): the look-ups on create and remove should not grow with them.
void BM_CreateRemoveAmongScheduled(benchmark::State& state) {
    Node* layer = freshLayer();
    Node* elsewhere = create<Node>();
    layer->getParent()->addChild(elsewhere);
    const int others = static_cast<int>(state.range(0));
    for (int i = 0; i < others; ++i) {
        auto* w = create<Walker>();
        w->schedule(&Walker::walk);
        w->runAction(repeatForever(rotateBy(1.0f, 30)));
        elsewhere->addChild(w);
    }
    for (auto _ : state) {
        auto* w = create<Walker>();
        layer->addChild(w);
        w->schedule(&Walker::walk);
        w->runAction(repeatForever(rotateBy(1.0f, 30)));
        w->removeFromParent();
        AutoreleasePool::drain();
    }
    Director::shared().reset();
}
BENCHMARK(BM_CreateRemoveAmongScheduled)->Arg(0)->Arg(20000);

// A small picture written once, so the sprites draw real textured quads.
Texture* benchTexture() {
    static Texture* texture = [] {
        const auto dir = std::filesystem::temp_directory_path() / "vx_engine_bench";
        std::filesystem::create_directories(dir);
        std::ofstream out(dir / "square.tga", std::ios::binary);
        const unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 32, 8};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        for (int i = 0; i < 64; ++i) out.write("\xff\x80\x40\xff", 4);
        out.close();
        TextureCache::shared().setResourceRoot(dir.string());
        return TextureCache::shared().addImage("square.tga");
    }();
    return texture;
}

void BM_BuildDrawList(benchmark::State& state) {
    Texture* texture = benchTexture();
    if (!texture) {
        state.SkipWithError("no texture");
        return;
    }
    SpriteFrame frame("square", texture, {0, 0, 8, 8});
    Director& director = Director::shared();
    Node* layer = freshLayer();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::createWithFrame(&frame);
        s->setPosition(static_cast<float>(i * 37 % 480), static_cast<float>(i * 53 % 800));
        s->setRotation(static_cast<float>(i % 360));
        s->setScale(0.5f + static_cast<float>(i % 4) * 0.25f);
        // A few parents with children, as planes carry their shadows and flames.
        if (i % 10 == 0 || layer->getChildrenCount() == 0) {
            layer->addChild(s, i % 5);
        } else {
            layer->getChildren()[layer->getChildrenCount() - 1]->addChild(s, i % 3 - 1);
        }
    }
    director.step(1.0f / 60.0f);
    DrawList list;
    director.draw(list);  // the list keeps its capacity from here on
    const long long allocationsBefore = heapAllocations();
    for (auto _ : state) {
        director.draw(list);
        benchmark::DoNotOptimize(list.vertices());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(heapAllocations() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(list.size());
    director.reset();
}
BENCHMARK(BM_BuildDrawList)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
