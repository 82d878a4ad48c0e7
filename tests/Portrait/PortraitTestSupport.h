// Portrait chooser and registration tests: the project's own layouts
// (assets/) with the tables of tests/fixtures/portrait/pack in one pack read
// through SourceCtrl, and the strings of tests/fixtures/portrait.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Common/LayoutManager.h"
#include "Common/LocalizedString.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace portraittest {

// Packs assets/ (without READMEs and action files) and the portrait tables.
inline void installPack() {
    engine::Files& files = engine::Files::get();
    const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/portrait";
    files.setResourceRoot(fixtures);
    files.setSearchPaths({files.writablePath(), fixtures + "/"});
    std::map<std::string, std::string> pack =
        packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/../../assets");
    for (auto it = pack.begin(); it != pack.end();)
        it = std::filesystem::path(it->first).filename() == "README.md" || it->first.rfind("xml/UI/Action/", 0) == 0
                 ? pack.erase(it)
                 : std::next(it);
    for (const auto& f : packfixture::filesBelow(fixtures + "/pack")) pack[f.first] = f.second;
    packfixture::writePack(pack);
    LocalizedStrings::resetForTest();
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    LayoutManager::shareLayoutManager()->Removecache();
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        installPack();
        engine::Log::clear();
    }
    void TearDown() override {
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }
    engine::testing::EngineGuard guard;
};

}  // namespace portraittest
