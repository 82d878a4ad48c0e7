// The base of scroll-list rows: a scale-9 button carrying its own small
// layout ("xml/UI/Dialog/" + file name), loaded lazily (see ListRowBase),
// with an attribute map, a y offset on its grid place and a request callback.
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

#include <string>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Controls/SScale9Button.h"
#include "UI/Dialog/ListRowBase.h"

class SScale9ButtonItemBase : public ListRowBase<SScale9Button> {
public:
    explicit SScale9ButtonItemBase(const char* fileName);
    ~SScale9ButtonItemBase() override;

    void setOffsetY(int offset) { m_offsetY = offset; }
    int getOffsetY() const { return m_offsetY; }

    void setAttribute(const AttributeMap& attributes) { m_attributes = attributes; }
    // Empty when absent.
    std::string Attribute(const char* name);
    void Attribute(const char* name, const char* value);

    // Stored; called as (row, data) by RunRequestCallBack while the request
    // flag is set.
    void setRequestCallBack(engine::Object* target, engine::CallNDFn selector, void* data);
    void RunRequestCallBack();

protected:
    void* m_requestData = nullptr;

private:
    AttributeMap m_attributes;
};
