// The static data tables with hostile values (empty, negative, huge, not
// numbers, format directives, long text) in every attribute that is not a
// row's key, then the home base, the space port and every dialog the factory
// builds, shown and run for a while: what the screens work out from table
// values never falls or reads out of bounds.
#include <tinyxml.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Dialog/ScreenSweepSupport.h"
#include "SourceCtrl/StaticTableSlot.h"

namespace {

const std::vector<std::string> kHostile = {"",     "-1",         "0",      "99999",      "-99999",
                                           "2147483647", "-2147483648", "1e38", "abc",        "%s%s%n%d",
                                           ",,,",  "1:2:3:4:5",  "-1,-1",  std::string(2000, 'x'),
    "\xff\xfe\xc3", "a\xe4\xb8", "<b>x</b>&#xFFFF;[color=ff0000]"};

// A row's key: an attribute whose name ends in "ID" or "Id".
bool isKey(const std::string& name) {
    const size_t n = name.size();
    return n >= 2 && (name.compare(n - 2, 2, "ID") == 0 || name.compare(n - 2, 2, "Id") == 0);
}

void poison(TiXmlElement* element, std::mt19937& rng) {
    for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
        if (!isKey(a->Name())) a->SetValue(kHostile[rng() % kHostile.size()].c_str());
    for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) poison(c, rng);
}

class TableFuzz : public screensweep::ScreenSweepTest {
protected:
    void SetUp() override {
        ScreenSweepTest::SetUp();
        // The project's own tables, over the test pack's small ones.
        const std::map<std::string, std::string> pack = packfixture::assetFiles(false);
        std::mt19937 rng(1229);
        std::map<std::string, std::string> poisoned;
        for (const auto& f : pack) {
            if (f.first.rfind("xml/base/", 0) != 0 || f.first == "xml/base/Filter.xml") continue;
            TiXmlDocument doc;
            doc.Parse(f.second.c_str());
            if (doc.Error() || !doc.RootElement()) continue;
            poison(doc.RootElement(), rng);
            TiXmlPrinter printer;
            doc.Accept(&printer);
            poisoned[f.first] = printer.CStr();
        }
        tables = poisoned.size();
        installPack(poisoned);
    }
    size_t tables = 0;
};

}  // namespace

TEST_F(TableFuzz, ScreensBuiltFromHostileTableValuesStandUp) {
    ASSERT_GT(tables, 30u);
    // The tables read are the poisoned ones: a level's build time is no longer "60".
    const char* time = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 0, 0, "Time");
    ASSERT_NE(time, nullptr);
    EXPECT_STRNE(time, "60");
    // A base with one building of each kind, so the home view draws them.
    static MSG_RESP_BUILDINFO base;
    std::memset(&base, 0, sizeof(base));
    for (int kind = 0; kind < 16; ++kind) {
        MSG_RESP_BUILDINFO_TEMP& e = base.entries[base.count++];
        e.type = static_cast<uint8_t>(kind);
        e.level = static_cast<int8_t>(kind % 4);
        e.index = static_cast<uint16_t>(kind + 1);
        e.x = static_cast<uint16_t>(10 + 3 * kind);
        e.y = static_cast<uint16_t>(12 + 2 * kind);
    }
    hub->GetBulidInfoCtrl()->SetBuildInfo(&base);
    sweepScreens();
}
