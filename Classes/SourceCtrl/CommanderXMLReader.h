// The commander table: several differently shaped sections in one document.
// Every row under the root is a section with an "ID"; its child rows are the
// entries. After the ordinary parse, sections 0, 1, 2, 3, 5, 6, 7, 8 and 9 are
// indexed (only the first row of each ID), so that the two-key lookups take
// the section ID as the first key and the entry's key as the second.
#pragma once

#include "SourceCtrl/BaseXMLReader.h"

class CommanderXMLReader : public BaseXMLReader {
public:
    bool initXmlParse(const char* path, bool childNameAsId) override;
};
