#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace vx::test {

constexpr float kFrame = 1.0f / 60.0f;

// A running scene to hang nodes on, torn down after each test so that nothing leaks into the next.
class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::shared().reset();
        scene = Scene::create("Test");
        Director::shared().runWithScene(scene);
    }
    void TearDown() override {
        Director::shared().reset();
        AutoreleasePool::drain();
    }
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Director::shared().step(dt);
    }
    Scene* scene = nullptr;
};

// A node that writes what happens to it into a shared log.
class Probe : public Node {
  public:
    static Probe* make(std::vector<std::string>* log, std::string name, bool* destroyed = nullptr) {
        Probe* p = create<Probe>();
        p->log_ = log;
        p->name_ = std::move(name);
        p->destroyed_ = destroyed;
        return p;
    }
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }
    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void tick(float) { note("tick"); }
    void note(const char* what) {
        if (log_) log_->push_back(name_ + ":" + what);
    }
    const std::string& name() const { return name_; }

  private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
    bool* destroyed_ = nullptr;
};

}  // namespace vx::test
