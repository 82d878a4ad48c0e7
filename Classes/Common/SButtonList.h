#pragma once

#include "Common/SScrollView.h"

class SButtonList : public SScrollView {
public:
    static SButtonList* create(int width, int height);
    SButtonList(int width, int height);
    ~SButtonList() override;

    void addNode(engine::Node* node);

    engine::Rect2 getRect() override;
};
