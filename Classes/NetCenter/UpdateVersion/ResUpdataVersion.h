// The remote resource manifest ("fileversion.xml"): every `file` element, at
// any depth, gives a src and its current version. Main thread.
#pragma once

#include <map>
#include <string>

#include "engine/SaxReader.h"

class ResUpdataVersion : public engine::SaxDelegate {
public:
    static ResUpdataVersion* getInstance();
    // Destroys the object (tests; it is otherwise destroyed at exit).
    static void releaseInstance();

    // Parses the file at that path; the versions of an earlier parse are dropped
    // first. False when the file is missing or malformed (the entries read
    // before the fault stay).
    bool initialize(const std::string& path);

    void startElement(void* ctx, const std::string& name, const engine::SaxAttributes& attributes) override;
    void endElement(void* ctx, const std::string& name) override;
    void textHandler(void* ctx, const std::string& text) override;

    // The remote version, empty when src is not listed.
    std::string getVersion(const std::string& src) const;
    const std::map<std::string, std::string>& getUpdataMap() const { return m_versions; }

private:
    ResUpdataVersion() = default;

    std::map<std::string, std::string> m_versions;  // src -> version
};
