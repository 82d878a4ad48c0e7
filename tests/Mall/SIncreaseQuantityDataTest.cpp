// The mall catalogue: the mall group's props filed under the titles their
// names hold, and the product merge of title 0.
#include "Mall/MallTestSupport.h"

namespace {

using malltest::MallTest;

std::vector<std::string> idsOf(const SIncreaseQuantityData::EntryList& list) {
    std::vector<std::string> ids;
    for (const PropertyMap& e : list) {
        auto it = e.find("PropsId");
        ids.push_back(it == e.end() ? "" : it->second);
    }
    return ids;
}

class CatalogueTest : public MallTest {};

}  // namespace

TEST_F(CatalogueTest, MallPropsAreFiledUnderEveryTitleTheirNamesHold) {
    SIncreaseQuantityData::readXmlDadta();
    SIncreaseQuantityData* data = SIncreaseQuantityData::getSingleton();
    // Titles 1 and 2 ("Metal", "He3"); 4 ("Guard") is filed under 3's text ("Money").
    EXPECT_EQ(idsOf(data->getVectAttibuteByTitle("Metal")), (std::vector<std::string>{"5001"}));
    EXPECT_EQ(idsOf(data->getVectAttibuteByTitle("He3")), (std::vector<std::string>{"5001"}));
    EXPECT_EQ(idsOf(data->getVectAttibuteByTitle("Money")), (std::vector<std::string>{"5006"}));
    EXPECT_TRUE(data->getVectAttibuteByTitle("Guard").empty());
    // "Cash" "0" (5002) and no "Cash" (5007) are never filed; other groups are not the mall.
    for (const char* title : {"Metal", "He3", "Money"})
        for (const std::string& id : idsOf(data->getVectAttibuteByTitle(title)))
            EXPECT_TRUE(id != "5002" && id != "5007" && id != "1001") << title << " " << id;
    EXPECT_TRUE(data->isHaveTitle("money"));
    // No title held "Money" when the guard came: title 4 is added, with 3's text.
    EXPECT_EQ(data->getMapTitle().count(3), 0u);
    EXPECT_EQ(data->getMapTitle().at(4), "Money");
    EXPECT_EQ(data->getPropertyByTitleAndId("Money", 5006).at("Cash"), "30");
    EXPECT_TRUE(data->getPropertyByTitleAndId("Money", 5001).empty());
    EXPECT_TRUE(data->getVectAttibuteByTitle("Nothing").empty());
    const std::pair<int, std::string> kTitles[] = {
        {0, "Credits"}, {1, "Metal"}, {4, "Guard"}, {5, ""}, {-1, ""}};
    for (const auto& t : kTitles) EXPECT_EQ(SIncreaseQuantityData::getItemTitleByType(t.first), t.second) << t.first;

    // A rebuild replaces the entries rather than adding to them.
    SIncreaseQuantityData::readXmlDadta();
    EXPECT_EQ(data->getVectAttibuteByTitle("Money").size(), 1u);
    EXPECT_EQ(data->getRebuildCount(), 2);
}

TEST_F(CatalogueTest, TheMallGroupIsFoundInAnyLetterCaseAndAnEmptyTableLeavesNothing) {
    struct Case {
        const char* props;
        size_t metal;
    } const kCases[] = {
        {"<Props><Row ID=\"4\" Name=\"MALL\"><Item PropsId=\"7\" Name=\"Metal pack\" Cash=\"USD:1\"/></Row></Props>", 1},
        {"<Props><Row ID=\"4\" Name=\"Shop\"><Item PropsId=\"7\" Name=\"Metal pack\" Cash=\"5\"/></Row></Props>", 0},
        {"<Props><Row ID=\"4\" Name=\"Mall\"><Item PropsId=\"\" Name=\"Metal pack\" Cash=\"5\"/>"
         "<Item PropsId=\"8\" Name=\"\" Cash=\"5\"/></Row></Props>",
         0},
        {"<Props></Props>", 0},
    };
    for (const Case& c : kCases) {
        std::map<std::string, std::string> pack = dialogtest::dialogPack(false);
        pack["xml/base/Props.xml"] = c.props;
        packfixture::writePack(pack);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        SIncreaseQuantityData::readXmlDadta();
        EXPECT_EQ(SIncreaseQuantityData::getSingleton()->getVectAttibuteByTitle("Metal").size(), c.metal) << c.props;
    }
}

TEST_F(CatalogueTest, ProductsAreMergedOnceWithTheirMarksAndFreeCredits) {
    SIncreaseQuantityData* data = SIncreaseQuantityData::getSingleton();
    // The merge the mall's top-up page runs as it lists; no control is bound
    // to it. No product: nothing filed, the merge is tried again later.
    data->_onClientMessage(nullptr);
    EXPECT_FALSE(data->isProductsMerged());

    std::vector<ProductItem>& coins = ApplicationInfo::getInstance()->getVectCoins();
    coins.push_back(malltest::product("11", "500", 50, "2", "USD:4.99|TWD:150", "Bonus!"));
    coins.push_back(malltest::product("12", "100", 0, "3", "USD:0.99"));
    coins.push_back(malltest::product("13", "100", -5, "1", "USD:0.99"));
    coins.push_back(malltest::product("com.pack.small", "10", 0, "x", "USD:0.10"));
    data->_onClientMessage(nullptr);
    EXPECT_TRUE(data->isProductsMerged());
    const std::string& title = SIncreaseQuantityData::getItemTitleByType(0);
    const SIncreaseQuantityData::EntryList& list = data->getVectAttibuteByTitle(title);
    ASSERT_EQ(list.size(), 4u);
    struct Row {
        const char* id;
        const char* image;
        const char* free;
        const char* flag;
    } const kRows[] = {{"11", "prop_new.png", "50", "2"},
                       {"12", "prop_hot.png", "0", "3"},
                       {"13", "", "-5", "1"},
                       {"com.pack.small", "", "0", "x"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].at("PropsId"), kRows[i].id);
        EXPECT_EQ(list[i].at("ImageFileName"), kRows[i].image) << kRows[i].id;
        EXPECT_EQ(list[i].at("FreePoints"), kRows[i].free) << kRows[i].id;
        EXPECT_EQ(list[i].at("Flag"), kRows[i].flag) << kRows[i].id;
    }
    EXPECT_EQ(list[0].at("Cash"), "USD:4.99|TWD:150");
    EXPECT_EQ(list[0].at("Bonus"), "Bonus!");
    EXPECT_EQ(list[0].at("Name"), "Pack 11");
    EXPECT_EQ(list[0].at("Points"), "500");

    // Merging again adds nothing; a known id keeps its first attributes.
    coins[0].pc_point = "999";
    data->_onClientMessage(nullptr);
    ASSERT_EQ(data->getVectAttibuteByTitle(title).size(), 4u);
    EXPECT_EQ(data->getPropertyByTitleAndId(title, 11).at("Points"), "500");

    // The static-data rebuild empties title 0 and the merged flag.
    SIncreaseQuantityData::readXmlDadta();
    EXPECT_TRUE(data->getVectAttibuteByTitle(title).empty());
    EXPECT_FALSE(data->isProductsMerged());
}

TEST_F(CatalogueTest, AddingRefusesEmptyMapsAndTitlesOutOfRangeOrHeld) {
    SIncreaseQuantityData* data = SIncreaseQuantityData::getSingleton();
    EXPECT_FALSE(data->addAttribute("Speed", PropertyMap()));
    EXPECT_TRUE(data->addTitle(2, "Supply"));
    EXPECT_FALSE(data->addTitle(2, "Other"));
    EXPECT_FALSE(data->addTitle(5, "Five"));
    EXPECT_FALSE(data->addTitle(-1, "Minus"));
    EXPECT_EQ(data->getMapTitle().at(2), "Supply");
}
