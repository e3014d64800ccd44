#include <gmock/gmock.h>

#include "support/fresh_state.h"

namespace {

// Also for the tests that start no host of their own.
class RestoresFreshState : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { morvo::test::RestoreFreshState(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    morvo::test::NoteFreshState();
    testing::UnitTest::GetInstance()->listeners().Append(new RestoresFreshState);
    return RUN_ALL_TESTS();
}
