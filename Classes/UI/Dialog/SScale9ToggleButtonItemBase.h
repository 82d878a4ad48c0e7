// The base of list rows with selectable states: a scale-9 toggle button
// carrying its own small layout, loaded and refreshed like
// SScale9ButtonItemBase (no y offset, no attribute map; same margin on by
// default).
//
// Link id: the tag of a node of the row layout whose children are the row's
// states. With a link id, setToggleIndex(n) hides the state shown before and
// shows child n of that node (the button's own frames and caption stay), and
// the loaded layout sets the number of states a click cycles through to that
// node's number of children. Before the layout is loaded only the index is
// recorded. Without a link id the toggle button's own behaviour holds.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/SScale9ToggleButton.h"
#include "Common/ZurEvadi.h"
#include "engine/Log.h"

namespace engine {
class LabelTTF;
}

class SScale9ToggleButtonItemBase : public SScale9ToggleButton {
public:
    static const size_t kMaxLabelText = 1023;
    static const size_t kMaxLayoutPath = 255;

    explicit SScale9ToggleButtonItemBase(const char* fileName);
    ~SScale9ToggleButtonItemBase() override;

    void setXmlFileName(const char* fileName);
    const std::string& getXmlFilePath() const { return m_path; }

    void setToggleIndex(int index) override;
    virtual bool initLayout();
    virtual void setDataDirty(bool dirty) { m_dataDirty = dirty; }
    virtual void setOnEnterSetDirty(bool dirty) { m_dirtyOnEnter = dirty; }
    virtual void updateData() {}
    virtual void setLinkID(int id) { m_linkID = id; }
    virtual void updatePos();
    virtual void setListInfo(const engine::Size2& listSize, bool vertical, bool sameMargin);

    int getLinkID() const { return m_linkID; }
    engine::Node* getShownLinkNode() const { return m_shownLinkNode.get(); }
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
            engine::Log::print("SScale9ToggleButtonItemBase::FindControl() %s in %s is not of the class asked for",
                               path, m_path.c_str());
        if (out) *out = typed;
        return typed;
    }

    void CacheLabelFormat(engine::LabelTTF* label);
    template <typename... Args>
    bool UpdateLabelFormat(engine::LabelTTF* label, const Args&... args) {
        const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                               ZurEvadi::FormatArg()};
        return applyLabelFormat(label, list, sizeof...(Args));
    }

    // Stored only: nothing sets the request flag.
    void setRequestCallback(engine::Object* target, engine::CallNDFn selector);

    void onEnter() override;
    void visit() override;

protected:
    engine::Node* m_root = nullptr;  // a child once loaded
    int m_firstRowMargin = 0;
    engine::Size2 m_listSize;
    bool m_vertical = false;
    bool m_sameMargin = true;
    bool m_dirtyOnEnter = true;
    bool m_loaded = false;
    bool m_dataDirty = true;
    bool m_requestFlag = false;
    int m_rootZOrder = 1;
    bool m_useLayoutSize = false;
    engine::WeakRef<engine::Object> m_requestTarget;
    engine::CallNDFn m_requestSelector = nullptr;
    std::string m_path;  // empty when the name was refused
    int m_linkID = -1;
    engine::WeakRef<engine::Node> m_shownLinkNode;  // inside the layout

private:
    bool applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count);

    std::map<engine::LabelTTF*, std::string> m_labelFormats;  // labels of the layout, not owned
};
