// The VIP award notice: a static panel with one close button "5". One box,
// a child of the root view at z 202, layout "SVIPAwardBox.xml" at priority
// -200, loaded at its first visible drawing; not in the pop-up list. Rebuilt
// after a language change ("2647"). No sound, no animation. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SVIPAwardBox : public SFileNode {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 202;

    static void show();
    static void hide();
    static SVIPAwardBox* getInstance();

    bool initLayout() override;
    void updateData() override {}

private:
    SVIPAwardBox();
    ~SVIPAwardBox() override;

    void onClose(engine::Node* node, void* data);
    void onLanguageChanged(engine::Object* object);
};
