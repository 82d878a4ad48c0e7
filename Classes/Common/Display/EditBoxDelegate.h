// What an edit box tells its delegate: editing began (the keyboard opens),
// the text changed, editing ended and return, in that order after an answer
// of the keyboard. Main thread.
#pragma once

#include <string>

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate();
    virtual void editBoxEditingDidBegin(EditBox* editBox);
    virtual void editBoxEditingDidEnd(EditBox* editBox);
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text);
    virtual void editBoxReturn(EditBox* editBox) = 0;
};
