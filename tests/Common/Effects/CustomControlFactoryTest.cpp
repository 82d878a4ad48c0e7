// The control-factory registry: first registration wins, references handed
// over, unregistering, null results, static registrars.
#include <tinyxml.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Effects/BrightNode.h"
#include "Common/LayoutTestSupport.h"
#include "Common/Display/SIconItem.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Main/ClientControlTable.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "engine/TextureStore.h"

using layouttest::LayoutTest;

extern int g_registrarFactoryCalls;
extern bool g_registrarRan;
void registerRegistrarNodeAgain();

namespace {

int g_destroyed = 0;
int g_created = 0;

class CountingFactory : public CustomControlFactory {
public:
    explicit CountingFactory(int* calls) : m_calls(calls) {}
    ~CountingFactory() override { ++g_destroyed; }
    engine::Node* createControl(int, AttributeMap& attributes) override {
        ++*m_calls;
        ++g_created;
        std::string keep;
        LayoutManager::GetValue("Null", keep, attributes, "");
        return keep == "yes" ? nullptr : engine::Node::create();
    }

private:
    int* m_calls;
};

// Keeps the attributes each element it builds was given, in the map's order.
class AttributeKeeper : public CustomControlFactory {
public:
    engine::Node* createControl(int, AttributeMap& attributes) override {
        seen.emplace_back(attributes.begin(), attributes.end());
        return engine::Node::create();
    }
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    std::vector<Pairs> seen;
};

}  // namespace

// The map a control is handed holds every attribute once, sorted by name,
// for elements of few attributes and of more than fit in place, written in
// any order, on the first load of a file and from the cache after it.
TEST_F(LayoutTest, ControlsGetEveryAttributeSortedByName) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    AttributeKeeper* keeper = new AttributeKeeper();
    keeper->retain();
    lm->RegisterControlFactory("Keeper", keeper);
    std::string xml = "<TestNode>";
    std::vector<std::map<std::string, std::string>> written;
    for (int count : {1, 3, 24, 25, 40}) {
        std::map<std::string, std::string> expected;
        xml += "<Keeper";
        for (int i = count - 1; i >= 0; --i) {
            // Names in falling order, some sharing a first byte, and one
            // name below ASCII letters.
            const std::string name = (i % 3 == 0 ? "Z" : i % 3 == 1 ? "A" : "_") + std::to_string(i * 7 % 31);
            if (expected.count(name)) continue;
            expected[name] = "v" + std::to_string(i);
            xml += " " + name + "=\"v" + std::to_string(i) + "\"";
        }
        xml += "/>";
        written.push_back(expected);
    }
    xml += "</TestNode>";
    layouttest::installPack({{"xml/UI/Dialog/Test/Keeper.xml", xml}});
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        keeper->seen.clear();
        ASSERT_NE(lm->LoadFromFile("xml/UI/Dialog/Test/Keeper.xml", -75), nullptr);
        ASSERT_EQ(keeper->seen.size(), written.size());
        for (size_t e = 0; e < written.size(); ++e) {
            const AttributeKeeper::Pairs expected(written[e].begin(), written[e].end());
            EXPECT_EQ(keeper->seen[e], expected) << "element " << e;
        }
    }
    lm->UnRegisterControlFactory("Keeper");
    keeper->release();
}

TEST_F(LayoutTest, FirstFactoryUnderANameStaysAndTheSecondIsDestroyed) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    g_destroyed = 0;
    int firstCalls = 0, secondCalls = 0;
    CountingFactory* first = new CountingFactory(&firstCalls);
    first->retain();  // our own look at it
    lm->RegisterControlFactory("Counted", first);
    EXPECT_EQ(first->getReferenceCount(), 2);  // the registry's and ours: the caller's was handed over
    lm->RegisterControlFactory("Counted", new CountingFactory(&secondCalls));
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(lm->GetControlFactory("Counted"), first);

    layouttest::installPack(
        {{"xml/UI/Dialog/Test/Counted.xml",
          "<TestNode><Counted ID=\"1\"/><Counted ID=\"2\" Null=\"yes\"><TestNode ID=\"3\"/>"
          "</Counted><TestNode ID=\"4\"/></TestNode>"}});
    engine::Node* root = lm->LoadFromFile("xml/UI/Dialog/Test/Counted.xml", -75);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 0);
    // The factory's null made element 2 and only its subtree disappear.
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildren()[0]->getTag(), 1);
    EXPECT_EQ(root->getChildren()[1]->getTag(), 4);

    // Unregistered: the element and its subtree are skipped, siblings built.
    lm->UnRegisterControlFactory("Counted");
    EXPECT_EQ(lm->GetControlFactory("Counted"), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1);
    lm->UnRegisterControlFactory("Counted");  // again: nothing
    lm->UnRegisterControlFactory("NeverRegistered");
    engine::Node* again = lm->LoadFromFile("xml/UI/Dialog/Test/Counted.xml", -75);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->getChildrenCount(), 1u);
    EXPECT_EQ(again->getChildren()[0]->getTag(), 4);
    EXPECT_EQ(firstCalls, 2);
    first->release();
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(LayoutTest, RegistrarInItsOwnFileRegisteredDuringStaticInitialisation) {
    EXPECT_TRUE(g_registrarRan);  // registered during static initialisation
    // The registration lives as long as that loader: when an earlier test of
    // this process released it, the factory is registered again to load.
    if (LayoutManager::shareLayoutManager()->GetControlFactory("RegistrarNode") == nullptr)
        registerRegistrarNodeAgain();
    ASSERT_NE(LayoutManager::shareLayoutManager()->GetControlFactory("RegistrarNode"), nullptr);
    layouttest::installPack(
        {{"xml/UI/Dialog/Test/Registrar.xml", "<TestNode><RegistrarNode ID=\"5\"/></TestNode>"}});
    const int before = g_registrarFactoryCalls;
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Registrar.xml", -75);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(LayoutManager::GetChildByID("5", root), nullptr);
    EXPECT_EQ(g_registrarFactoryCalls, before + 1);
}

TEST(LayoutManagerLife, ReleaseDestroysTheRegisteredFactoriesAndANewLoaderHasTheClientsOwn) {
    engine::testing::EngineGuard guard;
    g_destroyed = 0;
    int calls = 0;
    LayoutManager::shareLayoutManager()->RegisterControlFactory("CountedRelease",
                                                                new CountingFactory(&calls));
    LayoutManager::releaseLayoutManager();
    EXPECT_EQ(g_destroyed, 1);
    LayoutManager* fresh = LayoutManager::shareLayoutManager();
    EXPECT_EQ(fresh->GetControlFactory("CountedRelease"), nullptr);
    EXPECT_EQ(fresh->GetControlFactory("RegistrarNode"), nullptr);
    EXPECT_EQ(fresh->cachedDocumentCount(), 0u);
    // The client's own controls come with every loader.
    ASSERT_GE(ClientControlTable::rowCount(), 16u);
    for (size_t i = 0; i < ClientControlTable::rowCount(); ++i)
        EXPECT_NE(fresh->GetControlFactory(ClientControlTable::rows()[i].name), nullptr)
            << ClientControlTable::rows()[i].name;
    engine::TextureStore::get().registerSize("bright.png", 32, 16);
    TiXmlDocument document;
    document.Parse(
        "<CCNode><SIconItem ID=\"1\"/><BrightNode ID=\"2\" FrameName=\"bright.png\"/>"
        "<SDialogBack ID=\"3\"/><DailyChestItem ID=\"4\" AwardID=\"1\"/></CCNode>");
    engine::Node* root = fresh->LoadFromFile(&document, -80);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<SIconItem*>(LayoutManager::GetChildByID("1", root)), nullptr);
    EXPECT_NE(dynamic_cast<BrightNode*>(LayoutManager::GetChildByID("2", root)), nullptr);
    EXPECT_NE(dynamic_cast<SDialogBack*>(LayoutManager::GetChildByID("3", root)), nullptr);
    EXPECT_NE(dynamic_cast<DailyChestItem*>(LayoutManager::GetChildByID("4", root)), nullptr);
    // Put the static registration back for the tests that run after this one.
    registerRegistrarNodeAgain();
    EXPECT_NE(fresh->GetControlFactory("RegistrarNode"), nullptr);
    // Null arguments are ignored.
    fresh->RegisterControlFactory("Nothing", nullptr);
    EXPECT_EQ(fresh->GetControlFactory("Nothing"), nullptr);
}
