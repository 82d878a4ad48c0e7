// The resource update: downloads the remote manifest, fetches every file
// whose version differs from the local manifest into the device folder
// (under a ".tmp" name, installed by rename), records the new versions and
// retries failed files in later cycles (at most 5). Main thread; the
// downloads run on the downloader's worker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

struct DownloadTask;

class DownloadResources : public engine::Object {
public:
    // One file of a cycle; travels as the user data of its download job.
    struct Taskpar {
        std::string src;
        std::string version;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        // A report: files dealt with (plus one) less failures, files visited,
        // and the report's two values.
        virtual void onLoad(int count, int total, double progress, double progressTotal) = 0;
        // 0 too little free space, 1 the remote manifest failed.
        virtual void onError(int code) = 0;
        virtual void onSuccess() {}
    };

    static constexpr int kRetryLimit = 5;
    static constexpr int kMinFreeSpace = 120;

    static DownloadResources* getInstance();
    // Destroys the updater and releases the downloader.
    static void releaseInstance();

    void registerListener(Listener* listener);
    void removeListener(Listener* listener);

    // Starts an update.
    void run();
    std::string getLoadResourceSource() const { return m_localFolder; }
    bool getErrorBo() const { return m_status == 2; }
    void endUpdata() { m_status = 5; }

    // Creates every folder level of the path (mode 0775; see
    // ZurEvadi::createFolderLevels).
    static void creatfolder(const std::string& path);
    static void deleteFile(const std::string& path);
    static bool hasFile(const std::string& path);
    // Replaces the target by the source; false when the rename failed.
    static bool renameFile(const std::string& from, const std::string& to);
    // A manifest src that stays inside the download folder: relative, no "..",
    // no backslash or NUL, not empty.
    static bool isSafeSrc(const std::string& src);

    // Download callbacks (main thread).
    void loadConfig(DownloadTask* task);
    void updating(DownloadTask* task);
    void loadQueue();
    void beginUpdata();
    void begindownload();

    int getStatus() const { return m_status; }
    int getDoneCount() const { return m_doneCount; }
    int getFileCount() const { return m_fileCount; }
    int getErrorCount() const { return m_errorCount; }
    int getRetryCycle() const { return m_retryCycle; }
    bool isEnoughSpace() const { return m_enoughSpace; }
    double getFreeSpace() const { return m_freeSpace; }
    const std::string& getPackUrl() const { return m_packUrl; }
    size_t filesToFetch() const { return m_files.size(); }

private:
    DownloadResources();
    ~DownloadResources() override;

    template <class Fn>
    void notify(Fn fn);
    bool insideFolder(const std::string& path) const;
    void endOfFile(Taskpar* par, bool failed);

    int m_status = 0;
    std::string m_baseUrl;
    std::string m_packUrl;
    std::string m_localFolder;
    std::string m_manifestName;
    int m_doneCount = 0;
    int m_fileCount = 0;
    bool m_enoughSpace = true;
    double m_freeSpace = 0;
    int m_errorCount = 0;
    int m_retryCycle = 0;
    int m_cycleLeft = 0;    // files of the cycle without a final report
    int m_cycleErrors = 0;  // failures of the cycle
    std::vector<std::unique_ptr<Taskpar>> m_files;
    std::vector<Listener*> m_listeners;
};
