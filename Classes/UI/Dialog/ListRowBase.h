// What the scale-9 list rows share: a button carrying its own small layout
// ("xml/UI/Dialog/" + file name), loaded lazily.
//
// Nothing is read at construction. The row's draw loads the layout (at the
// row's priority - 1, no parent node, hidden, at z 1, centred on the row)
// and, while the data is dirty, calls updateData and then shows the layout,
// so a row never shows an unfilled layout. Inside an SScale9ButtonList (the
// row's grandparent, rows living in the list's content node) a row outside
// the list's shown part is skipped whole: no load, no refresh, no draw. A row
// draws only when it has a grandparent. A layout that fails to load is not
// tried again: the row draws nothing and FindControl gives null.
//
// updatePos places the row by its index in the grid of its list (setListInfo
// first); a row of zero width or height is not placed. Label formats hold up
// to 1023 bytes and are filled through the checked formatter.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"

namespace engine {
class LabelTTF;
}

template <class Button>
class ListRowBase : public Button {
public:
    static const size_t kMaxLabelText = 1023;
    static const size_t kMaxLayoutPath = 255;
    static constexpr float kOverflowGap = 8.f;

    // The row's place in a list of size `list` (grid of rows of size `row`,
    // first row margin `margin`). False, position untouched, for a row of
    // zero width or height or a negative index.
    static bool gridPosition(const engine::Size2& list, const engine::Size2& row, int index, int margin,
                             bool vertical, bool sameMargin, engine::Vec2& position);

    ~ListRowBase() override;

    // A file name that makes the path longer than 255 characters is refused
    // (logged): the row then has no layout.
    void setXmlFileName(const char* fileName);
    const std::string& getXmlFilePath() const { return m_path; }

    virtual bool initLayout();
    virtual void setDataDirty(bool dirty) { m_dataDirty = dirty; }
    virtual void setOnEnterSetDirty(bool dirty) { m_dirtyOnEnter = dirty; }
    virtual void updateData() {}
    virtual void updatePos();
    virtual void setListInfo(const engine::Size2& listSize, bool vertical, bool sameMargin);

    void setFirstRowMargin(int margin) { m_firstRowMargin = margin; }
    int getFirstRowMargin() const { return m_firstRowMargin; }
    void setUseContentContenSize(bool use) { m_useLayoutSize = use; }

    bool isLoaded() const { return m_loaded; }
    bool isDataDirty() const { return m_dataDirty; }
    engine::Node* getLayoutRoot() const { return m_root; }

    engine::Node* FindControl(const char* path, engine::Node* from = nullptr);
    template <class T>
    T* FindControl(T** out, const char* path, engine::Node* from = nullptr) {
        engine::Node* node = FindControl(path, from);
        T* typed = dynamic_cast<T*>(node);
        if (node && !typed)
            engine::Log::print("%s::FindControl() %s in %s is not of the class asked for", m_className, path,
                               m_path.c_str());
        if (out) *out = typed;
        return typed;
    }

    void CacheLabelFormat(engine::LabelTTF* label);
    // False, label unchanged, when no format is cached or it does not fit the arguments.
    template <typename... Args>
    bool UpdateLabelFormat(engine::LabelTTF* label, const Args&... args) {
        const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                               ZurEvadi::FormatArg()};
        return applyLabelFormat(label, list, sizeof...(Args));
    }

    void onEnter() override;
    void visit() override;

protected:
    // Initialises a row just made, gives it its size and hands it out
    // autoreleased; null, with the row freed, when init fails.
    template <class Row>
    static Row* sized(Row* row, float width, float height) {
        if (!row->init()) {
            row->release();
            return nullptr;
        }
        row->setContentSize({width, height});
        row->autorelease();
        return row;
    }

    // className names the row class in log lines.
    ListRowBase(const char* className, const char* fileName);

    engine::Node* m_root = nullptr;  // a child once loaded
    int m_firstRowMargin = 0;
    int m_offsetY = 0;  // added to the grid place
    engine::Size2 m_listSize;
    bool m_vertical = false;
    bool m_sameMargin = false;
    bool m_dirtyOnEnter = true;
    bool m_loaded = false;
    bool m_dataDirty = true;
    bool m_requestFlag = false;
    int m_rootZOrder = 1;
    bool m_useLayoutSize = false;
    engine::WeakRef<engine::Object> m_requestTarget;
    engine::CallNDFn m_requestSelector = nullptr;
    std::string m_path;  // empty when the name was refused

private:
    bool applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count);

    const char* m_className;
    std::map<engine::LabelTTF*, std::string> m_labelFormats;  // labels of the layout, not owned
};
