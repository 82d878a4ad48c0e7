// One prize card of the lottery page ("SLotteryItem.xml", 176 x 94): the
// prize's picture "1", frame "2", gem level "3", count "4", name "5", the
// chase-light highlight "7", the background button "10" (tap: the prize's
// information box, or the caller's callback), the prize blinks "11" and
// "12", the big-prize animation "13" and burst "14".
//
// Kinds: 0 props, 1 ship body, 2 resource (ids 0-10), 3 portrait, 4 ship
// model, 5 ship part, 6 instance star (0-2), 7 commander. While a picture
// loads the card keeps itself alive; the completion (also of a failed load)
// lets it go. The page polls the two animation flags every frame.
// Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"

class CMButton;
namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

class SLotteryItem : public SFileNode {
public:
    enum Kind { kProps = 0, kShipBody = 1, kResource = 2, kPortrait = 3, kShipModel = 4, kShipPart = 5,
                kStar = 6, kCommander = 7 };
    static constexpr float kWidth = 176.f;
    static constexpr float kHeight = 94.f;

    explicit SLotteryItem(int priority);
    SLotteryItem(const char* layout, int priority, const engine::Size2& size);
    ~SLotteryItem() override;

    // An id of -1 is the empty card: kind -1, count -1, blue style.
    virtual void setInfo(long long id, int kind, bool countSelector, int count, bool blueStyle);
    // The texture of the picture (null when it failed to load).
    virtual void loadImageCallback(engine::Object* texture);
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn callback);
    virtual void onViewInfo(engine::Node* node, void* data);

    bool initLayout() override;
    void updateData() override;

    void setLootID(int id) { m_lootId = id; }
    int getLootID() const { return m_lootId; }

    // The chase step: highlight in, hold `delay` seconds, done, fade out.
    void StartAnimation(float delay);
    bool IsAnimationDone() const { return m_stepDone; }
    void StartPrizeAnimation();
    void StartBigPrizeAnimation();
    bool IsPrizeAnimationDone() const { return m_prizeDone; }
    void setAnimationDone();
    void setPrizeAnimationDone();

    void setViewInfo(bool flag) { m_viewInfo = flag; }
    void setIconGrayMode(bool gray);
    int getNumber() const { return m_count; }
    std::string getIcon() const { return m_imageName; }
    long long getPropId() const { return m_id; }
    int getKind() const { return m_kind; }
    bool isBlueStyle() const { return m_blueStyle; }
    bool isLoadingImage() const { return m_loading; }

private:
    void showResource();
    void applyFrames();

    bool m_blueStyle = false;
    engine::Sprite* m_image = nullptr;  // controls of the layout
    engine::Sprite* m_frame = nullptr;
    engine::LabelBMFont* m_level = nullptr;
    engine::LabelTTF* m_count4 = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Sprite* m_light = nullptr;
    CMButton* m_button = nullptr;
    engine::Sprite* m_blink1 = nullptr;
    engine::Sprite* m_blink2 = nullptr;
    engine::Sprite* m_bigAnim = nullptr;
    engine::Sprite* m_burst = nullptr;
    std::string m_imageName;
    long long m_id = -1;
    int m_kind = 0;
    bool m_countSelector = false;
    int m_count = 0;
    bool m_gray = false;
    bool m_stepDone = true;
    bool m_prizeDone = true;
    int m_lootId = -1;
    bool m_viewInfo = false;
    bool m_loading = false;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapCallback = nullptr;
};
