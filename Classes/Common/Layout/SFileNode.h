// A node whose look is a layout file under "xml/UI/Dialog/", built lazily.
//
// Nothing is read until the node is first drawn while visible: that draw
// loads the layout (initLayout, at priority - 1, relative sizes against this
// node) and adds its root as a child. The next visible draw with the data
// dirty calls onShow (root visible) and updateData once; setDataDirty(true)
// asks for another. Entering the stage marks the data dirty (or, with
// setOnEnterSetDirty(false), calls onShow); leaving calls onHide. A layout
// that fails to load is not tried again: the root stays null and every
// FindControl gives null.
//
// Label formats: CacheLabelFormat keeps a label's layout text ("%d/%d") and
// UpdateLabelFormat fills it through the checked formatter (at most 1023
// bytes, cut on a character boundary). Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
class LabelTTF;
}

class SFileNode : public engine::Node {
public:
    static const size_t kMaxLabelText = 1023;

    SFileNode(const char* fileName, int priority);
    ~SFileNode() override;

    // "xml/UI/Dialog/" + name; null leaves the path. A loaded layout stays.
    void setXmlFileName(const char* fileName);
    const std::string& getXmlFilePath() const { return m_path; }
    int getPriority() const { return m_priority; }

    virtual bool initLayout();
    virtual void setDataDirty(bool dirty) { m_dataDirty = dirty; }
    virtual void setOnEnterSetDirty(bool dirty) { m_dirtyOnEnter = dirty; }
    virtual void updateData() {}
    virtual void onShow() {}
    virtual void onHide() {}

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    // The control at the id path below `from`, or below the layout root.
    engine::Node* FindControl(const char* path, engine::Node* from = nullptr);
    // The same, as a T: a control of another class gives null (logged).
    template <class T>
    T* FindControl(T** out, const char* path, engine::Node* from = nullptr) {
        engine::Node* node = FindControl(path, from);
        T* typed = dynamic_cast<T*>(node);
        if (node && !typed)
            engine::Log::print("SFileNode::FindControl() %s in %s is not of the class asked for", path,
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

    void setAttribute(const AttributeMap& attributes) { m_attributes = attributes; }
    // Empty when absent (and the name is then held with an empty value).
    std::string Attribute(const char* name);
    void Attribute(const char* name, const char* value);
    const AttributeMap& getAttributes() const { return m_attributes; }

    engine::Node* GetContent() const { return m_root; }
    bool isInited() const { return m_loaded; }
    bool isDataDirty() const { return m_dataDirty; }

private:
    bool applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count);

    engine::Node* m_root = nullptr;  // a child once loaded
    AttributeMap m_attributes;
    bool m_dirtyOnEnter = true;
    bool m_loaded = false;
    bool m_dataDirty = true;
    std::string m_path;
    std::map<engine::LabelTTF*, std::string> m_labelFormats;  // labels of the layout, not owned
    int m_priority;
};
