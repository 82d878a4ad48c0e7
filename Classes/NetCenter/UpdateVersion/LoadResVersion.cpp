#include "NetCenter/UpdateVersion/LoadResVersion.h"

#include <sys/stat.h>
#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "NetCenter/UpdateVersion/ResUpdataVersion.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {
std::unique_ptr<LoadResVersion>& holder() {
    static std::unique_ptr<LoadResVersion> s;
    return s;
}

std::string attributeOf(const TiXmlElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

LoadResVersion* LoadResVersion::getInstance() {
    if (!holder()) holder().reset(new LoadResVersion());
    return holder().get();
}

void LoadResVersion::releaseInstance() {
    holder().reset();
}

LoadResVersion::LoadResVersion() {
    engine::Log::print("=============load res version=============");
    m_folder = engine::Files::get().writablePath() + "Vostrel2S/";
    m_path = m_folder + "fileversion_local" + ".xml";
    engine::Log::print("=============load res version=============%s", m_path.c_str());
    initialize();
}

LoadResVersion::~LoadResVersion() = default;

void LoadResVersion::resetDocument() {
    m_doc.reset(new TiXmlDocument());
    m_doc->LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    m_doc->LinkEndChild(new TiXmlElement("root"));
}

void LoadResVersion::initialize() {
    m_versions.clear();
    m_doc.reset(new TiXmlDocument());
    std::string text;
    bool loaded = engine::Files::get().read(m_path, text);
    if (loaded) {
        m_doc->Parse(text.c_str());
        loaded = !m_doc->Error();
    }
    TiXmlElement* root = loaded ? m_doc->RootElement() : nullptr;
    if (!root) {
        if (loaded)
            engine::Log::print("LoadResVersion::initialize() %s has no root, rebuilt", m_path.c_str());
        resetDocument();
        saveFile();
        return;
    }
    for (TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
        m_versions.emplace(attributeOf(e, "src"), attributeOf(e, "version"));
}

std::string LoadResVersion::getVersion(const std::string& src) const {
    auto it = m_versions.find(src);
    return it == m_versions.end() ? std::string() : it->second;
}

void LoadResVersion::writeSrc(const std::string& src, const std::string& version) {
    if (m_versions.count(src)) return;
    m_versions[src] = version;
    if (TiXmlElement* root = m_doc->RootElement()) {
        auto* e = new TiXmlElement("file");
        e->SetAttribute("src", src.c_str());
        e->SetAttribute("version", version.c_str());
        root->LinkEndChild(e);
    }
    saveFile();
}

void LoadResVersion::deleteSrc(const std::string& src) {
    auto it = m_versions.find(src);
    if (it == m_versions.end()) return;
    m_versions.erase(it);
    DelNode(src);
}

TiXmlElement* LoadResVersion::GetNodePointerByName(const std::string& src) {
    TiXmlElement* root = m_doc->RootElement();
    if (!root) return nullptr;
    // Depth-first without recursion: an element, then its children in order.
    TiXmlElement* e = root->FirstChildElement();
    while (e) {
        if (e->ValueStr() == "file" && attributeOf(e, "src") == src) return e;
        if (TiXmlElement* child = e->FirstChildElement()) {
            e = child;
            continue;
        }
        while (e) {
            if (TiXmlElement* next = e->NextSiblingElement()) {
                e = next;
                break;
            }
            TiXmlNode* parent = e->Parent();
            e = (parent && parent != root) ? parent->ToElement() : nullptr;
        }
    }
    return nullptr;
}

void LoadResVersion::DelNode(const std::string& src) {
    // Every element of the src goes, so no stale second entry survives.
    bool removed = false;
    while (TiXmlElement* e = GetNodePointerByName(src)) {
        TiXmlNode* parent = e->Parent();
        if (!parent || !parent->ToElement()) break;
        parent->RemoveChild(e);
        removed = true;
    }
    if (removed) saveFile();
}

void LoadResVersion::setStep(int step) {
    TiXmlElement* root = m_doc->RootElement();
    if (!root) return;
    root->SetAttribute("loadstep", step);
    saveFile();
}

int LoadResVersion::getStep() const {
    const TiXmlElement* root = m_doc->RootElement();
    const char* v = root ? root->Attribute("loadstep") : nullptr;
    if (!v) return 0;
    errno = 0;
    long n = std::strtol(v, nullptr, 10);
    if (errno != 0 || n > INT_MAX || n < INT_MIN) return 0;
    return static_cast<int>(n);
}

void LoadResVersion::setCurVersion(const std::string& version) {
    TiXmlElement* root = m_doc->RootElement();
    if (!root) return;
    root->SetAttribute("version", version.c_str());
    saveFile();
}

std::string LoadResVersion::getCurVersion() const {
    const TiXmlElement* root = m_doc->RootElement();
    return root ? attributeOf(root, "version") : std::string();
}

bool LoadResVersion::isNew(const std::string& src) const {
    return getVersion(src).compare(ResUpdataVersion::getInstance()->getVersion(src)) >= 0;
}

bool LoadResVersion::isExist(const std::string& src) const {
    return !getVersion(src).empty();
}

void LoadResVersion::saveFile() {
    ::mkdir(m_folder.c_str(), 0775);  // an existing folder is fine
    m_doc->SaveFile(m_path.c_str());
}

bool LoadResVersion::hasFile(const std::string& /*path*/) const {
    return true;
}

void LoadResVersion::deleteFile(const std::string& /*path*/) {}
