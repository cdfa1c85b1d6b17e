#include "toolkit/BothAtOnce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

struct FailingHalves {
    const char* Name;
    bool HereFails;
    bool ThereFails;
    const char* Raised;  // nullptr: nothing is raised
};

std::ostream& operator<<(std::ostream& out, const FailingHalves& c) { return out << c.Name; }

class BothAtOnceTest : public ::testing::TestWithParam<FailingHalves> {};

// A half that fails on the helper thread reaches the caller as one on its own
// thread does, and only after both halves have run to their end.
TEST_P(BothAtOnceTest, TheCallerGetsTheFailureOnceBothHalvesAreDone) {
    std::atomic<bool> hereDone{false};
    std::atomic<bool> thereDone{false};
    std::string raised;
    try {
        BothAtOnce(
            [&] {
                hereDone = true;
                if (GetParam().HereFails) throw std::runtime_error("here");
            },
            [&] {
                thereDone = true;
                if (GetParam().ThereFails) throw std::runtime_error("there");
            });
    } catch (const std::runtime_error& error) {
        raised = error.what();
    }
    EXPECT_TRUE(hereDone);
    EXPECT_TRUE(thereDone);
    EXPECT_EQ(raised, GetParam().Raised != nullptr ? GetParam().Raised : "");
}

INSTANTIATE_TEST_SUITE_P(Halves, BothAtOnceTest,
                         ::testing::Values(FailingHalves{"NeitherFails", false, false, nullptr},
                                           FailingHalves{"HereFails", true, false, "here"},
                                           FailingHalves{"ThereFails", false, true, "there"},
                                           FailingHalves{"BothFailAndHereIsRaised", true, true, "here"}),
                         [](const ::testing::TestParamInfo<FailingHalves>& c) { return std::string(c.param.Name); });

}  // namespace
