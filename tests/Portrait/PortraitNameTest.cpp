// The image name of a portrait id.
#include "PortraitTestSupport.h"
#include "UI/Portrait/Portrait.h"

namespace {

using portraittest::TablesTest;

TEST_F(TablesTest, PortraitNamesComeFromTheTable) {
    struct Case {
        int id;
        bool drop;
        const char* name;
    };
    // Dropping removes five characters, the length of "head_": "head_7.png" becomes "7.png", and
    // "h.png", just five long, becomes empty. Id -1 and the missing row 99 keep their names either
    // way.
    const Case cases[] = {
        {-1, false, "SmallCommand53.png"}, {-1, true, "SmallCommand53.png"}, {7, false, "head_7.png"},
        {7, true, "7.png"},                {11, false, "head_11.png"},      {12, false, "h.png"},
        {12, true, ""},                    {99, false, ".png"},             {99, true, ".png"},
    };
    for (const Case& c : cases) EXPECT_EQ(Portrait_GetPortrait(c.id, c.drop), c.name) << c.id << " " << c.drop;
}

TEST_F(TablesTest, AMissingPortraitRowIsLogged) {
    // The fixture cleared the log, so the entry comes from this lookup.
    EXPECT_EQ(Portrait_GetPortrait(99, false), ".png");
    EXPECT_TRUE(engine::Log::contains("Not Found"));
}

}  // namespace
