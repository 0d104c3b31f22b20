/*
 * Sets the log watch before any test runs.
 */
#include "support/FaultLog.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing_support::watchLog();
    return RUN_ALL_TESTS();
}
