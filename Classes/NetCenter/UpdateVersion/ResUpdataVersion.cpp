#include "NetCenter/UpdateVersion/ResUpdataVersion.h"

#include <memory>

#include "engine/Log.h"

namespace {
std::unique_ptr<ResUpdataVersion>& holder() {
    static std::unique_ptr<ResUpdataVersion> s;
    return s;
}
}  // namespace

ResUpdataVersion* ResUpdataVersion::getInstance() {
    if (!holder()) holder().reset(new ResUpdataVersion());
    return holder().get();
}

void ResUpdataVersion::releaseInstance() {
    holder().reset();
}

bool ResUpdataVersion::initialize(const std::string& path) {
    m_versions.clear();
    bool ok = engine::SaxReader::parseFile(path, *this);
    if (!ok) engine::Log::print("ResUpdataVersion::initialize() cannot read %s", path.c_str());
    return ok;
}

void ResUpdataVersion::startElement(void* /*ctx*/, const std::string& name,
                                    const engine::SaxAttributes& attributes) {
    if (name != "file") return;
    const std::string* src = engine::SaxReader::findAttribute(attributes, "src");
    const std::string* version = engine::SaxReader::findAttribute(attributes, "version");
    m_versions.emplace(src ? *src : std::string(), version ? *version : std::string());
}

void ResUpdataVersion::endElement(void* /*ctx*/, const std::string& /*name*/) {}

void ResUpdataVersion::textHandler(void* /*ctx*/, const std::string& /*text*/) {}

std::string ResUpdataVersion::getVersion(const std::string& src) const {
    auto it = m_versions.find(src);
    return it == m_versions.end() ? std::string() : it->second;
}
