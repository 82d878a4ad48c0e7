// The resource-update screen ("UpdateLayer.xml"): version "7", support
// button "8", start button "9", and the progress group "2" with the bar
// "2/1" and the text "2/2" (its layout text is the "%d/%d" format). Shown,
// it listens to the resource update and runs it; each new count redraws the
// bar and text; success (or the last count) puts the download folders in
// front of the search paths and offers the start button, which has the
// logo scene (the screen's parent) start the game. Errors change nothing.
// Nothing in the game creates it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Common/Layout/SFileNode.h"
#include "NetCenter/UpdateVersion/DownloadResources.h"

class CMScale9Button;
class SProgressBar;
namespace engine {
class LabelTTF;
}

class UpdateLayer : public SFileNode, public DownloadResources::Listener {
public:
    static constexpr const char* kLayout = "UpdateLayer.xml";
    static constexpr const char* kDownloadFolder = "Vostrel2S/";

    explicit UpdateLayer(int priority);
    ~UpdateLayer() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void onError(int code) override;
    void onLoad(int done, int total, double progress, double progressTotal) override;
    void onSuccess() override;

    void onSupportBtnClick(engine::Node* sender, void* data);
    void onStatrBtnClick(engine::Node* sender, void* data);

    // The folders success puts in front, first one first.
    static std::vector<std::string> downloadFolders();

    int getLastCount() const { return m_lastCount; }
    engine::LabelTTF* getProgressText() const { return m_progressText; }
    SProgressBar* getProgressBar() const { return m_progressBar; }
    CMScale9Button* getStartButton() const { return m_startButton; }
    engine::Node* getProgressGroup() const { return m_progressGroup; }

private:
    void stopListening();

    engine::LabelTTF* m_version = nullptr;  // controls of the layout
    CMScale9Button* m_supportButton = nullptr;
    CMScale9Button* m_startButton = nullptr;
    engine::LabelTTF* m_progressText = nullptr;
    SProgressBar* m_progressBar = nullptr;
    engine::Node* m_progressGroup = nullptr;
    int m_lastCount = 0;
    bool m_listening = false;
};
