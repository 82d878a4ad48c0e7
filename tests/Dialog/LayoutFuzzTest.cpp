// Every dialog layout of assets/ loaded with hostile attribute values (empty,
// zero, negative, far too large for a screen, not numbers, format directives,
// very long) and cut short:
// the loader and every element's factory give a safe result, never a fall or
// a read out of bounds, and the layouts load as before afterwards.
#include <tinyxml.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Main/HudTestSupport.h"

namespace {

const std::vector<std::string> kHostile = {
    "",           "-1",     "0",           "1",          "-99999", "99999",      "0.0001",
    "-0.5",       "abc",    "%s%s%n%d%x",  ",,,",        "{,}",    "{99999,-99999}", "1,2,3,4,5,6,7,8,9",
    "2147483647", "-2147483648", "1e38",   "-1e38",      "{1e30,-1e30}", std::string(3000, 'x'),
    "\xff\xfe\xc3", "a\xe4\xb8", "<b>x</b>&#xFFFF;[color=ff0000]"};

// Every attribute of the element and its subtree set to a hostile value.
void poison(TiXmlElement* element, std::mt19937& rng) {
    for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
        a->SetValue(kHostile[rng() % kHostile.size()].c_str());
    for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) poison(c, rng);
}

class LayoutFuzz : public hudtest::HudTest {
protected:
    // Loads the document onto the scene, runs a few frames, takes it down.
    void loadAndDrop(TiXmlDocument* doc) {
        engine::Node* node = LayoutManager::shareLayoutManager()->LoadFromFile(doc, -75);
        if (node) scene->addChild(node);
        stepFor(0.2f);
        if (node) node->removeFromParentAndCleanup(true);
        MainUICtrl::shareMainUICtrl()->ClosePopupDialog();
        stepFor(0.1f);
    }
};

}  // namespace

TEST_F(LayoutFuzz, DialogLayoutsWithHostileAttributesOrCutShortLoadSafely) {
    std::map<std::string, std::string> layouts;
    for (const auto& f : packfixture::assetFiles(false))
        if (f.first.rfind("xml/UI/Dialog/", 0) == 0 && f.first.size() > 4 &&
            f.first.compare(f.first.size() - 4, 4, ".xml") == 0)
            layouts.insert(f);
    ASSERT_GT(layouts.size(), 200u);
    std::mt19937 rng(29122026);
    bool clamped = false;  // hostile numbers reached the loader's range check
    for (const auto& f : layouts) {
        SCOPED_TRACE(f.first);
        for (int variant = 0; variant < 3; ++variant) {
            TiXmlDocument doc;
            doc.Parse(f.second.c_str());
            ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
            if (doc.RootElement()) poison(doc.RootElement(), rng);
            loadAndDrop(&doc);
            clamped = clamped || engine::Log::contains("out of range, clamped");
            engine::Log::clear();
        }
        // Cut short: whatever part parses is loaded.
        TiXmlDocument cut;
        cut.Parse(f.second.substr(0, rng() % (f.second.size() + 1)).c_str());
        if (!cut.Error()) loadAndDrop(&cut);
    }
    EXPECT_TRUE(clamped);
    // The real layouts still load.
    engine::Node* node = LayoutManager::shareLayoutManager()->LoadFromFile(layouts.begin()->first.c_str(), -75);
    EXPECT_NE(node, nullptr);
}
