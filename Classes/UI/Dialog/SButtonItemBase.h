// A list row on the sprite button carrying its own small layout
// ("xml/UI/Dialog/" + file name): loaded by init at the button's priority
// - 1, hidden, and shown after the first updateData. Inside an SButtonList
// (the row's grandparent) a row outside the list's shown part is neither
// refreshed nor drawn. Label formats hold up to 1023 bytes.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/Controls/SButton.h"
#include "Common/Helpers/ZurEvadi.h"

namespace engine {
class LabelTTF;
}

class SButtonItemBase : public SButton {
public:
    static const size_t kMaxLabelText = 1023;
    static const size_t kMaxLayoutPath = 255;

    explicit SButtonItemBase(const char* fileName);
    ~SButtonItemBase() override;

    // Loads the layout; false when it does not load.
    bool init() override;
    virtual void setDataDirty(bool dirty) { m_dataDirty = dirty; }
    virtual void setOnEnterSetDirty(bool dirty) { m_dirtyOnEnter = dirty; }
    virtual void updateData() {}

    const std::string& getXmlFilePath() const { return m_path; }
    engine::Node* getLayoutRoot() const { return m_root; }
    bool isDataDirty() const { return m_dataDirty; }
    engine::Node* FindControl(const char* path, engine::Node* from = nullptr);

    void CacheLabelFormat(engine::LabelTTF* label);
    template <typename... Args>
    bool UpdateLabelFormat(engine::LabelTTF* label, const Args&... args) {
        const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                               ZurEvadi::FormatArg()};
        return applyLabelFormat(label, list, sizeof...(Args));
    }

    // Called as (row, null) by the load while the request flag is set.
    void setRequestCallBack(engine::Object* target, engine::CallNDFn selector);

    void onEnter() override;
    void visit() override;

protected:
    engine::Node* m_root = nullptr;  // a child once loaded
    bool m_dirtyOnEnter = true;
    bool m_dataDirty = true;
    bool m_requestFlag = false;
    engine::WeakRef<engine::Object> m_requestTarget;
    engine::CallNDFn m_requestSelector = nullptr;
    std::string m_path;  // empty when the name was refused

private:
    bool applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count);

    std::map<engine::LabelTTF*, std::string> m_labelFormats;  // labels of the layout, not owned
};
