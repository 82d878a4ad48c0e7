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
//
// scan() reads the same plain form element by element into a sink, with no
// document, and refuses what read() refuses and also any text between tags
// and any comment or declaration read() would hand to TinyXML's own nodes.
#pragma once

#include <cstddef>

class TiXmlDocument;

class LayoutDocumentReader {
public:
    // Receives a scanned text's elements in document order.
    class Sink {
    public:
        virtual ~Sink() = default;
        // A start tag: its name; depth 0 for an element at the top level.
        virtual void open(int depth, const char* name, size_t length) = 0;
        // An attribute of the element last opened: its name and room for its
        // value, which is at most `length` bytes; null to have it only checked.
        virtual char* room(const char* name, size_t nameLength, size_t length) = 0;
        // The value's length as written into the room; false refuses the text
        // (a repeated attribute: the sink checks for those).
        virtual bool value(size_t length) = 0;
        // The start tag is over.
        virtual void started() = 0;
    };
    // True when the whole text was of that form; the sink may have been
    // called for a part of a text refused.
    static bool scan(const char* text, Sink& sink);

    static bool read(const char* text, TiXmlDocument& into);
    // Mark-up as TinyXML parses it as UTF-8 with white space kept: read in
    // one pass when plain, else by TinyXML, whose errors `into` then holds.
    // The white-space switch is as before afterwards.
    static void parseMarkUp(const char* text, TiXmlDocument& into);
};
