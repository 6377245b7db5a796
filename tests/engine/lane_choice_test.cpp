// The lanes that the engine runs on: SSE2 wherever the build carries it, the plain lanes
// where it carries those alone or NUMPL_LANES=plain asks for them. The test command runs
// these tests both ways under Wine, whose processors have SSE2 as every one that runs
// Windows 8 and later.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "solver/lane_choice.h"

namespace {

TEST(LaneChoice, Sse2WhereTheBuildCarriesItUnlessThePlainLanesAreAsked)
{
#if defined(NUMPL_HAS_SSE2_LANES) && defined(NUMPL_HAS_PLAIN_LANES)
    const char* asked = std::getenv("NUMPL_LANES");
    const bool plainAsked = asked != nullptr && std::strcmp(asked, "plain") == 0;
    EXPECT_EQ(sse2LanesChosen(), !plainAsked);
#elif defined(NUMPL_HAS_SSE2_LANES)
    // A build of one kind runs it whatever is asked.
    EXPECT_TRUE(sse2LanesChosen());
#else
    EXPECT_FALSE(sse2LanesChosen());
#endif
}

}  // namespace
