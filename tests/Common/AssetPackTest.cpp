// The build packs assets/xml/ into the two language packs in their language
// folders of the resource root; SourceCtrl finds the pack of the game
// language through the start-up's search paths, and every layout in it parses.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>

#include "AppDelegate.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "support/EngineReset.h"

TEST(AssetPack, BothPacksHoldEveryAssetAndSourceCtrlReadsThem) {
    engine::testing::EngineGuard guard;
    const std::string assets = std::string(VOSTREL_FIXTURES) + "/../../assets/xml";
    std::map<std::string, std::string> files;
    for (const auto& f : packfixture::filesBelow(assets))
        if (std::filesystem::path(f.first).filename() != "README.md") files["xml/" + f.first] = f.second;
    // The Chinese pack holds the tables of assets/xml_overlay_zh/ in place of the English ones.
    std::map<std::string, std::string> zhFiles = files;
    for (const auto& f : packfixture::filesBelow(assets + "_overlay_zh")) zhFiles["xml/" + f.first] = f.second;
    ASSERT_NE(zhFiles, files);
    for (const char* pack : {"xml_en/PackFile_en.pak", "xml_zh/PackFile_zh.pak"}) {
        SCOPED_TRACE(pack);
        const bool zh = std::string(pack).rfind("xml_zh/", 0) == 0;
        const std::string bytes = packfixture::readFile(std::string(VOSTREL_RESOURCE_ROOT) + "/" + pack);
        std::map<std::string, std::string> packed;
        FileInfo::readPack(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), pack,
                           [&packed](std::string name, FileInfo file) {
                               packed[name] = std::string(file.data(), static_cast<size_t>(file.length()));
                           });
        EXPECT_EQ(packed, zh ? zhFiles : files);
    }

    engine::Files::get().setResourceRoot(VOSTREL_RESOURCE_ROOT);
    engine::Files::get().setSearchPaths(AppDelegate::searchPathsFor(0));
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (const auto& f : files) {
        SCOPED_TRACE(f.first);
        unsigned long length = 0;
        char* bytes = source->getCachePackFile(f.first.c_str(), &length);
        EXPECT_EQ(std::string(bytes, length), f.second);
        if (f.first.rfind("xml/UI/", 0) == 0 || f.first.rfind("xml/Effect/", 0) == 0) {
            TiXmlDocument doc;
            doc.Parse(bytes, nullptr, TIXML_ENCODING_UNKNOWN);
            EXPECT_FALSE(doc.Error()) << doc.ErrorDesc();
            EXPECT_NE(doc.RootElement(), nullptr);
        }
        delete[] bytes;
    }
    SourceCtrl::releaseSourceCtrl();
}
