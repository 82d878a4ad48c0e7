// Service settings from the server configuration. Created on first use;
// main thread only.
#pragma once

class ApplicationInfo {
public:
    static ApplicationInfo* getInstance();
    static void releaseInstance();

    // Rating prompts are enabled when the configuration's "isCommentStar" was 1.
    bool isCommentStar() const { return m_commentStar; }
    void setCommentStar(bool on) { m_commentStar = on; }

private:
    ApplicationInfo() = default;

    bool m_commentStar = false;
};
