// Chat line tests: the project's assets with tests/fixtures/chat/pack over
// them in the language pack, no string file unless a test installs the
// fixture's, the player's guid set on the hub, and a builder that fills a
// chat record field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/WidgetTestSupport.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgRequest1600.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"

namespace chattest {

// Prepares assets, strings and the player's guid for tests that turn chat records into text
// without a server. SetUp writes a language pack into the writable path and only then creates the
// source control that reads from it, so the order matters. Tests start without a string file and
// may call installStrings for the fixture's texts. Line fills a record and converts to it, so it
// can be passed straight to the formatters.
constexpr int64_t kMe = 5005;
constexpr int64_t kBob = 7007;

// A record filled field by field.
class Line {
public:
    Line& channel(int c) {
        m.channel = static_cast<int16_t>(c);
        return *this;
    }
    Line& kind(int k) {
        m.linkKind = static_cast<int16_t>(k);
        return *this;
    }
    Line& id(int i) {
        m.linkId = i;
        return *this;
    }
    Line& from(int64_t guid, const char* name) {
        m.senderGuid = guid;
        copy(m.senderName, name);
        return *this;
    }
    Line& to(int64_t guid, const char* name) {
        m.receiverGuid = guid;
        copy(m.receiverName, name);
        return *this;
    }
    Line& text(const char* t) {
        copy(m.text, t);
        return *this;
    }
    // Shares its field with nothing else in this builder; from leaves it alone.
    Line& at4(int64_t v) {
        m.senderQelId = v;
        return *this;
    }
    // Writes the same field as the guid in to, so the later of the two calls wins.
    Line& at28(int64_t v) {
        m.receiverGuid = v;
        return *this;
    }
    const MSG_CHAT_MESSAGE& record() const { return m; }
    operator const MSG_CHAT_MESSAGE&() const { return m; }

private:
    template <size_t N>
    static void copy(char (&field)[N], const char* text) {
        std::memset(field, 0, N);
        std::strncpy(field, text, N - 1);
    }
    MSG_CHAT_MESSAGE m;
};

class ChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/chat";
        files.setResourceRoot(fixtures);
        files.setSearchPaths({files.writablePath(), fixtures + "/"});
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        // A fixture file replaces the project's asset of the same path; the other assets stay.
        for (const auto& f : packfixture::filesBelow(fixtures + "/pack")) pack[f.first] = f.second;
        packfixture::writePack(pack);
        LocalizedStrings::resetForTest();
        // Released first, so the instance created next starts fresh after the pack was written.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->setGuid(static_cast<uint64_t>(kMe));
    }
    void TearDown() override {
        // The file lies in the writable path and would otherwise give its texts to the next test.
        std::filesystem::remove(engine::Files::get().writablePath() + "Localized_en");
        LocalizedStrings::resetForTest();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        SourceCtrl::releaseSourceCtrl();
    }
    // The fixture's string file, read from now on.
    static void installStrings() {
        packfixture::writeFile(
            engine::Files::get().writablePath() + "Localized_en",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/chat/strings/Localized_en"));
        // Forgets the strings loaded so far, so the new file takes effect.
        LocalizedStrings::resetForTest();
    }

    widgettest::WidgetStage stage;
    PlayerInfoCtrl* hub = nullptr;
};

}  // namespace chattest
