// The control-factory registry: first registration wins, references handed
// over, unregistering, null results, static registrars.
#include <tinyxml.h>

#include "Common/BrightNode.h"
#include "Common/LayoutTestSupport.h"
#include "Common/SIconItem.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Main/ClientControlTable.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "engine/TextureStore.h"

using layouttest::LayoutTest;

// Checks how the layout loader keeps control factories by name and uses them to build the elements
// of that name. Ownership is followed through reference counts and a destructor counter:
// registering takes over the caller's reference, and a duplicate name, unregistering or releasing
// the loader gives it up. The tests share one loader and process-wide counters, so they reset a
// counter or compare it with an earlier reading. The last test releases that loader and must
// therefore restore the registration that static initialisation made.
extern int g_registrarFactoryCalls;
extern bool g_registrarRan;
// Static initialisation runs once per process, so after the loader is released this call is what
// brings RegistrarNode back.
void registerRegistrarNodeAgain();

namespace {

int g_destroyed = 0;
int g_created = 0;

class CountingFactory : public CustomControlFactory {
public:
    explicit CountingFactory(int* calls) : m_calls(calls) {}
    ~CountingFactory() override { ++g_destroyed; }
    // The call is counted before the attribute is read, so an element that yields null counts too.
    // Only Null="yes" gives null; an element without the attribute gets a plain node.
    engine::Node* createControl(int, AttributeMap& attributes) override {
        ++*m_calls;
        ++g_created;
        std::string keep;
        LayoutManager::GetValue("Null", keep, attributes, "");
        return keep == "yes" ? nullptr : engine::Node::create();
    }

private:
    // Not owned: it points at a counter local to the test, which must outlive the last
    // createControl call.
    int* m_calls;
};

}  // namespace

TEST_F(LayoutTest, FirstFactoryUnderANameStaysAndTheSecondIsDestroyed) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    g_destroyed = 0;
    int firstCalls = 0, secondCalls = 0;
    CountingFactory* first = new CountingFactory(&firstCalls);
    // Without this extra reference, unregistering would destroy the factory and the later reads of
    // its count would touch freed memory.
    first->retain();  // our own look at it
    lm->RegisterControlFactory("Counted", first);
    EXPECT_EQ(first->getReferenceCount(), 2);  // the registry's and ours: the caller's was handed over
    // The loader takes over the reference even when it refuses the name, so the refused factory is
    // destroyed inside this call and its pointer must not be used afterwards.
    lm->RegisterControlFactory("Counted", new CountingFactory(&secondCalls));
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(lm->GetControlFactory("Counted"), first);

    layouttest::installPack(
        {{"xml/UI/Dialog/Test/Counted.xml",
          "<TestNode><Counted ID=\"1\"/><Counted ID=\"2\" Null=\"yes\"><TestNode ID=\"3\"/>"
          "</Counted><TestNode ID=\"4\"/></TestNode>"}});
    engine::Node* root = lm->LoadFromFile("xml/UI/Dialog/Test/Counted.xml", -75);
    ASSERT_NE(root, nullptr);
    // Both Counted elements reached the factory, including the one that got null.
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 0);
    // The factory's null made element 2 and only its subtree disappear.
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildren()[0]->getTag(), 1);
    EXPECT_EQ(root->getChildren()[1]->getTag(), 4);

    // Unregistered: the element and its subtree are skipped, siblings built.
    lm->UnRegisterControlFactory("Counted");
    EXPECT_EQ(lm->GetControlFactory("Counted"), nullptr);
    // The registry's reference is gone and ours is the last.
    EXPECT_EQ(first->getReferenceCount(), 1);
    lm->UnRegisterControlFactory("Counted");  // again: nothing
    lm->UnRegisterControlFactory("NeverRegistered");
    engine::Node* again = lm->LoadFromFile("xml/UI/Dialog/Test/Counted.xml", -75);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->getChildrenCount(), 1u);
    EXPECT_EQ(again->getChildren()[0]->getTag(), 4);
    EXPECT_EQ(firstCalls, 2);
    first->release();
    // One destruction was the refused duplicate, the other this last release.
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
    // The counter is never reset and grows over the whole process, so only the difference made by
    // this load is checked.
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
    // The registry held the only reference, so releasing the loader destroys the factory at once.
    EXPECT_EQ(g_destroyed, 1);
    // The first request after a release creates a new loader. It has no cached documents and none
    // of the names added to the old one, static registration included.
    LayoutManager* fresh = LayoutManager::shareLayoutManager();
    EXPECT_EQ(fresh->GetControlFactory("CountedRelease"), nullptr);
    EXPECT_EQ(fresh->GetControlFactory("RegistrarNode"), nullptr);
    EXPECT_EQ(fresh->cachedDocumentCount(), 0u);
    // The client's own controls come with every loader.
    ASSERT_GE(ClientControlTable::rowCount(), 16u);
    for (size_t i = 0; i < ClientControlTable::rowCount(); ++i)
        EXPECT_NE(fresh->GetControlFactory(ClientControlTable::rows()[i].name), nullptr)
            << ClientControlTable::rows()[i].name;
    // Gives the BrightNode element's image a size, so it can be built without a real file.
    engine::TextureStore::get().registerSize("bright.png", 32, 16);
    TiXmlDocument document;
    document.Parse(
        "<CCNode><SIconItem ID=\"1\"/><BrightNode ID=\"2\" FrameName=\"bright.png\"/>"
        "<SDialogBack ID=\"3\"/><DailyChestItem ID=\"4\" AwardID=\"1\"/></CCNode>");
    // This overload takes a parsed document, so no pack has to be installed.
    engine::Node* root = fresh->LoadFromFile(&document, -80);
    ASSERT_NE(root, nullptr);
    // The cast gives null for any other node type, so each check proves that the element was built
    // as its own class and not just as some node.
    EXPECT_NE(dynamic_cast<SIconItem*>(LayoutManager::GetChildByID("1", root)), nullptr);
    EXPECT_NE(dynamic_cast<BrightNode*>(LayoutManager::GetChildByID("2", root)), nullptr);
    EXPECT_NE(dynamic_cast<SDialogBack*>(LayoutManager::GetChildByID("3", root)), nullptr);
    EXPECT_NE(dynamic_cast<DailyChestItem*>(LayoutManager::GetChildByID("4", root)), nullptr);
    // Put the static registration back for the tests that run after this one.
    registerRegistrarNodeAgain();
    EXPECT_NE(fresh->GetControlFactory("RegistrarNode"), nullptr);
    // Null arguments are ignored.
    fresh->RegisterControlFactory("Nothing", nullptr);
    // A null factory leaves no entry under the name.
    EXPECT_EQ(fresh->GetControlFactory("Nothing"), nullptr);
}
