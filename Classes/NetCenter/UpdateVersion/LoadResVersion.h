// The local resource manifest ("fileversion_local.xml" in the device folder):
// the version of every installed file, kept in memory and rewritten after
// every change. Main thread.
#pragma once

#include <map>
#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

class LoadResVersion {
public:
    static LoadResVersion* getInstance();
    // Destroys the object (tests; it is otherwise destroyed at exit).
    static void releaseInstance();
    ~LoadResVersion();

    // Loads the manifest; a missing, unreadable or rootless one is replaced by
    // an empty one and saved.
    void initialize();

    // The recorded version, empty when there is none.
    std::string getVersion(const std::string& src) const;
    // Records src unless it is already recorded; saves.
    void writeSrc(const std::string& src, const std::string& version);
    // Forgets src and removes its element; saves.
    void deleteSrc(const std::string& src);
    // Removes the `file` element whose src is the text; saves.
    void DelNode(const std::string& src);
    // Depth-first from the root: the first `file` element whose src is the text.
    TiXmlElement* GetNodePointerByName(const std::string& src);

    void setStep(int step);
    int getStep() const;
    void setCurVersion(const std::string& version);
    std::string getCurVersion() const;

    // The recorded version is not below the remote one (byte-wise).
    bool isNew(const std::string& src) const;
    // A non-empty version is recorded.
    bool isExist(const std::string& src) const;

    void saveFile();
    bool hasFile(const std::string& path) const;
    void deleteFile(const std::string& path);

    const std::string& folder() const { return m_folder; }
    const std::string& manifestPath() const { return m_path; }
    const std::map<std::string, std::string>& versions() const { return m_versions; }

private:
    LoadResVersion();
    void resetDocument();

    std::string m_folder;
    std::string m_path;
    std::unique_ptr<TiXmlDocument> m_doc;
    std::map<std::string, std::string> m_versions;  // src -> version
};
