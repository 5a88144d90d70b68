#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/Runtime.h"
#include "framework/testing/TestSupport.h"

// Every test drives real windows on the offscreen platform, with Qt's own style,
// colours and scale: what the tests expect must not depend on the desktop of the
// person who runs them. A test that wants a theme or a scale sets it itself, for a
// process of its own: a death test's child runs this too, inherits the platform, and
// keeps what its test set.
int main(int argc, char** argv)
{
    bool const death_test_child = std::any_of(argv, argv + argc,
        [](char const* argument) { return std::string_view(argument).starts_with("--gtest_internal_run_death_test"); });
    if (!death_test_child)
        Testing::UseOwnOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    RuntimeInit();
    int const result = RUN_ALL_TESTS();
    // The platform goes with the last window, so nothing of the tests outlives them.
    Testing::ResetFramework();
    RuntimeExit();
    return result;
}
