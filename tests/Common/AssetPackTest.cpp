// The build packs assets/ into the two language packs; SourceCtrl reads them
// from the folder the build puts them in, and every layout in them parses.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>

#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "support/EngineReset.h"

TEST(AssetPack, BothPacksHoldEveryAssetAndSourceCtrlReadsThem) {
    engine::testing::EngineGuard guard;
    const std::string assets = std::string(VOSTREL_FIXTURES) + "/../../assets";
    std::map<std::string, std::string> files = packfixture::filesBelow(assets);
    for (auto it = files.begin(); it != files.end();) {
        it = std::filesystem::path(it->first).filename() == "README.md" ? files.erase(it) : std::next(it);
    }
    for (const char* pack : {"PackFile_en.pak", "PackFile_zh.pak"}) {
        SCOPED_TRACE(pack);
        const std::string bytes = packfixture::readFile(std::string(VOSTREL_ASSET_PACKS) + "/" + pack);
        std::map<std::string, std::string> packed;
        FileInfo::readPack(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), pack,
                           [&packed](std::string name, FileInfo file) {
                               packed[name] = std::string(file.data(), static_cast<size_t>(file.length()));
                           });
        EXPECT_EQ(packed, files);
    }

    engine::Files::get().addSearchPath(VOSTREL_ASSET_PACKS, true);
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
