/*
 * Registers closures under the shared host bridge and checks that a call runs one only when class,
 * name and signature all match, while a miss returns false and leaves later calls working.
 */
#include "app/HostCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HostBridge.h"

namespace {

class HostCallsTest : public testing::Test {
  protected:
    // The bridge outlives each test and its closures hold the fixture's pointer, so they must be
    // dropped before the fixture is destroyed.
    void TearDown() override { vx::HostBridge::shared().clear(); }
    std::vector<std::string> called_;
};

TEST_F(HostCallsTest, AFailedLookupSkipsOnlyThatCall) {
    auto& bridge = vx::HostBridge::shared();
    bridge.registerMethod(kHostClassPath, "rateGame", "()V", [this] { called_.push_back("rateGame"); });
    bridge.registerMethod(kHostClassPath, "exitGame", "()V", [this] { called_.push_back("exitGame"); });
    // Same name on another class, and another signature: neither is the host's method.
    bridge.registerMethod("com/other/App", "startGame", "()V", [this] { called_.push_back("wrong class"); });
    bridge.registerMethod(kHostClassPath, "moreGame", "(I)V",
                          [this] { called_.push_back("wrong signature"); });

    // The two misses sit between two hits, so the final log also shows that a failed lookup does
    // not stop the next call.
    EXPECT_TRUE(callHostMethod("rateGame"));
    EXPECT_FALSE(callHostMethod("startGame"));
    EXPECT_FALSE(callHostMethod("moreGame"));
    EXPECT_TRUE(callHostMethod("exitGame"));
    EXPECT_EQ(called_, (std::vector<std::string>{"rateGame", "exitGame"}));
}

}  // namespace
