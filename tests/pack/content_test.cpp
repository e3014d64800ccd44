#include "desktop/services/folders.h"
#include "pack/sections.h"

namespace quendrast::pack {
namespace {

// The real content compiled whole, as the build does it: no mistake, and nothing left to a stand-in, such as a text
// of the code without its English or a sprite that the code names and no source draws.
TEST(Content, HasNoMistakesAndNoStandIns) {
    const desktop::TemporaryFolder cache;
    Project project(QUENDRAST_SOURCE_DIR, cache.GetPath());
    Compile(project);
    EXPECT_THAT(project.problems.GetErrors(), testing::IsEmpty());
    EXPECT_THAT(project.problems.GetStandIns(), testing::IsEmpty());
}

}  // namespace
}  // namespace quendrast::pack
