/*
 * Gives the process its own HOME before GoogleTest runs anything.
 */
#include <gtest/gtest.h>

#include "support/testhome.h"

int main(int argc, char** argv)
{
    if (!lumettest::useFreshHome()) {
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
