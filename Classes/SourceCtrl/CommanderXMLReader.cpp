/*
 * Runs the ordinary parse first and then indexes nine sections of the table, because the index
 * builders work on the rows that the parse has made.
 */
#include "SourceCtrl/CommanderXMLReader.h"

bool CommanderXMLReader::initXmlParse(const char* path, bool childNameAsId) {
    BaseXMLReader::initXmlParse(path, childNameAsId);
    initMapLevel("ID", 0, "ID");                          // commanders by ID
    initMapLevel("ID", 1, "");                            // by position
    initMapLevel("ID", 2, "");                            //
    initMapLevel("ID", 3, "");                            //
    // Type 2 with star 3 is stored under 2 * 65536 + 3 = 131075.
    initMapLevel("ID", 5, "CommandType", "CommandStar");  // type * 65536 + star
    initMapLevel("ID", 6, "CommandType", "CommandStar");  //
    initMapLevel("ID", 7, "Level");                       // card levels
    initMapLevel("ID", 8, "Type");                        // by commander type
    initMapLevel("ID", 9, "Pos");                         // formation positions
    return true;
}
