// The box of one announcement: its date ("2", hidden in English), its title
// on the pop-up frame and its content in the mark-up label "3", with its
// picture below when it has one. The picture is fetched into the writable
// folder 0.5 s after the box enters the stage (under the address's part
// after its last "/", as the file fetch names it) and polled every second:
// each new size reloads it, two equal sizes end the poll. A picture already
// there shows at once and is not fetched again. An address that names no
// usable file shows the text without picture. Layout "SGameEventInfoBox.xml"
// at -200, z 200 on the main HUD; at most one box. The fetch runs on a
// worker thread and shares only the file it writes; everything here runs on
// the main thread.
#pragma once

#include <string>

#include "NetCenter/ApplicationHelper.h"
#include "UI/Dialog/SDialogBase.h"

namespace engine {
class LabelTTF;
}
class RichTextLabel;
class SPopupDialog2;

class SGameEventInfoBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr unsigned kFetchTimeoutMs = 20000;
    static constexpr int kPictureTag = 1;

    // Opens the box for an announcement; nothing while a box is open.
    static void show(int index);
    static SGameEventInfoBox* getShown();

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void setInfo(int index);
    void updateContent(float dt);
    void startDownloadImage(float dt);
    void onButtonClick(engine::Node* sender, void* data);
    void onChangeLanguage(engine::Object* object);
    void onLayerClose(engine::Node* sender, void* data);

    int getIndex() const { return m_index; }
    const std::string& getPicturePath() const { return m_path; }
    bool isPictureReady() const { return m_ready; }
    bool isPictureComplete() const { return m_complete; }
    bool isPolling() const { return m_polling; }
    int getLastPictureSize() const { return m_lastSize; }
    RichTextLabel* getText() const { return m_text; }
    // Whether the text holds the picture element.
    bool showsPicture() const;

private:
    SGameEventInfoBox();
    ~SGameEventInfoBox() override;

    bool hasPicture() const { return !m_item.imgurl.empty() && !m_path.empty(); }
    void setTextWithPicture();
    void setTextWithoutPicture();
    void dropCachedPicture();
    void stopPolling();

    int m_index = -1;
    AnnounceData m_item;
    std::string m_path;                  // empty without a usable picture
    engine::LabelTTF* m_date = nullptr;  // layout nodes, owned by the layout
    RichTextLabel* m_text = nullptr;
    SPopupDialog2* m_frame = nullptr;
    bool m_ready = false;
    bool m_complete = false;
    bool m_polling = false;
    int m_lastSize = 0;
};
