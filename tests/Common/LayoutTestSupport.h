// Layout tests: the fixture pack tests/fixtures/layouts/pack loaded through
// SourceCtrl, and test controls registered as factories:
//   "TestNode"   a plain node;            "TestLayer"  a layer (touch);
//   "TestSprite" a sprite (colour, blend); "TestNull"   always null;
//   "TestLabel"  a TTF label showing "Text";
//   "TestButton" a layer claiming touches at its priority, counting taps.
// Every factory call is recorded (element "ID" and priority).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "support/EngineReset.h"

namespace layouttest {

struct FactoryCall {
    std::string element;
    std::string id;
    int priority;
};

inline std::vector<FactoryCall>& calls() {
    static std::vector<FactoryCall> list;
    return list;
}

class TestButton : public engine::Layer {
public:
    static TestButton* create(int priority) {
        TestButton* b = new TestButton();
        b->init();
        b->setContentSize(engine::Size2());
        b->setTouchMode(TouchMode::OneByOne);
        b->setTouchPriority(priority);
        b->setTouchEnabled(true);
        b->autorelease();
        return b;
    }
    bool onTouchBegan(engine::Touch* touch) override {
        const engine::Vec2 p = convertTouchToNodeSpace(touch);
        const engine::Size2& s = getContentSize();
        return isVisible() && p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height;
    }
    void onTouchEnded(engine::Touch*) override { ++taps; }
    int taps = 0;
};

class TestFactory : public CustomControlFactory {
public:
    explicit TestFactory(std::string element) : m_element(std::move(element)) {}
    engine::Node* createControl(int priority, AttributeMap& attributes) override {
        std::string id;
        LayoutManager::GetValue("ID", id, attributes, "");
        calls().push_back({m_element, id, priority});
        if (m_element == "TestNode") return engine::Node::create();
        if (m_element == "TestLayer") return engine::Layer::create();
        if (m_element == "TestSprite") return engine::Sprite::create();
        if (m_element == "TestButton") return TestButton::create(priority);
        if (m_element == "TestLabel") {
            std::string text;
            LayoutManager::GetValue("Text", text, attributes, "");
            return engine::LabelTTF::create(LayoutManager::GetLocalizedText(text), "Droid Sans", 20);
        }
        return nullptr;
    }

private:
    std::string m_element;
};

inline void registerTestFactories() {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    for (const char* name : {"TestNode", "TestLayer", "TestSprite", "TestNull", "TestButton", "TestLabel"})
        lm->RegisterControlFactory(name, new TestFactory(name));
}

// Writes the fixture pack (with `replaced` over it) and makes SourceCtrl read it.
inline void installPack(const std::map<std::string, std::string>& replaced = {}) {
    engine::Files& files = engine::Files::get();
    files.setSearchPaths({files.writablePath()});
    packfixture::install("layouts", replaced);
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        installPack();
        LayoutManager::shareLayoutManager()->Removecache();
        registerTestFactories();
        calls().clear();
    }
    void TearDown() override {
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }
    engine::testing::EngineGuard m_engine;
};

}  // namespace layouttest
