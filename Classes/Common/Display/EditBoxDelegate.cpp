/*
 * Empty defaults let a delegate override just the notices it wants besides the mandatory
 * editBoxReturn.
 */
#include "Common/Display/EditBoxDelegate.h"

EditBoxDelegate::~EditBoxDelegate() = default;

void EditBoxDelegate::editBoxEditingDidBegin(EditBox*) {}

void EditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}

void EditBoxDelegate::editBoxTextChanged(EditBox*, const std::string&) {}
