// Reads layout text into a TinyXML document in one pass over the text,
// for the plain form layout files have: an optional declaration, comments,
// and elements whose attributes are quoted, with the five named entities
// and well-formed UTF-8 in their values, and no text between the tags.
// While TinyXML keeps white space (TiXmlBase::SetCondenseWhiteSpace(false),
// as mark-up is parsed) text inside elements is read too, under the same
// rules as values, kept whole as TinyXML keeps it.
//
// read() gives false, with `into` cleared, at anything else (other nodes,
// text while white space is condensed, other entities, an unquoted or
// repeated attribute, a broken tag, a byte-order mark): the caller then
// parses the text with TinyXML, which
// gives the same document for the plain form and its own errors otherwise.
// The text ends at its first zero byte, as for TinyXML. Rows and columns
// are not tracked (the loader parses without them too).
#pragma once

class TiXmlDocument;

class LayoutDocumentReader {
public:
    static bool read(const char* text, TiXmlDocument& into);
    // Mark-up as TinyXML parses it as UTF-8 with white space kept: read in
    // one pass when plain, else by TinyXML, whose errors `into` then holds.
    // The white-space switch is as before afterwards.
    static void parseMarkUp(const char* text, TiXmlDocument& into);
};
