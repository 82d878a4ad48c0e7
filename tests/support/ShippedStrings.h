// The project's own English string file in the writable folder, where the
// search paths find it first, for as long as the object lives; then the
// fixture's texts again.
#pragma once

#include <cstdio>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PackFixture.h"
#include "engine/Files.h"

namespace shippedstrings {

class Scope {
public:
    Scope() : m_path(engine::Files::get().writablePath() + "Localized_en") {
        packfixture::writeFile(m_path, packfixture::readFile(std::string(VOSTREL_FIXTURES) +
                                                             "/../../assets/xml_en/Localized_en"));
        LocalizedStrings::resetForTest();
    }
    ~Scope() {
        std::remove(m_path.c_str());
        LocalizedStrings::resetForTest();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::string m_path;
};

}  // namespace shippedstrings
