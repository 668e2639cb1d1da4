/*
 * Parses a whole document in the constructor and keeps the first element with its attributes and
 * text. Parser connects Expat's callbacks to the reader's `_element` and `_fault`. A fault met
 * before the element makes the constructor throw; a later one is stored and thrown by Content, so
 * the name and the attributes stay readable.
 */
#include "support/XmlReader.h"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "support/Errors.h"

namespace Support {

/// Fills a reader from Expat's callbacks, stopping at the first thing that the reader does not take.
class XmlReader::Parser {
public:
    explicit Parser(XmlReader& reader) : _reader(reader) {
        if (!_expat) {
            throw std::bad_alloc();
        }
        // Expat hands this pointer back to the static callbacks, so the parser object must stay at
        // its address while Parse runs.
        XML_SetUserData(_expat.get(), this);
        XML_SetStartElementHandler(_expat.get(), OnElement);
        XML_SetCharacterDataHandler(_expat.get(), OnText);
        XML_SetStartDoctypeDeclHandler(_expat.get(), OnDocumentType);
    }

    void Parse(std::string_view bytes) {
        // The bytes are passed as the final chunk, so an unfinished document is an error at once.
        // The cast to int relies on the size check in the XmlReader constructor.
        if (XML_Parse(_expat.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) ==
            XML_STATUS_OK) {
            return;
        }
        const auto error = XML_GetErrorCode(_expat.get());
        const bool onlyProlog = error == XML_ERROR_NO_ELEMENTS && !_reader.HasElement();
        // A fault set by Refuse is kept, since Expat then reports merely that parsing was aborted.
        // A document without any element is no fault either; HasElement tells the caller.
        if (_reader._fault.empty() && !onlyProlog) {
            _reader._fault = fmt::format("Malformed XML in line {}: {}.",
                                         XML_GetCurrentLineNumber(_expat.get()), XML_ErrorString(error));
        }
    }

private:
    static void OnElement(void* user, const char* name, const char** attributes) {
        auto& self = *static_cast<Parser*>(user);
        // An element that is already stored means that this start tag belongs to a child.
        if (self._reader.HasElement()) {
            self.Refuse("The element holds other elements instead of text.");
            return;
        }
        self._reader._element.Name = name;
        // Expat gives names and values in turn and ends the array with a null pointer.
        for (; *attributes; attributes += 2) {
            self._reader._element.Attributes.push_back({attributes[0], attributes[1]});
        }
    }

    static void OnText(void* user, const char* text, int size) {
        // Expat may deliver one run of text in several pieces, so they are joined here.
        static_cast<Parser*>(user)->_reader._element.Content.append(text, static_cast<std::size_t>(size));
    }

    static void OnDocumentType(void* user, const char*, const char*, const char*, int) {
        static_cast<Parser*>(user)->Refuse("A document type declaration is not allowed.");
    }

    void Refuse(const char* fault) {
        _reader._fault = fault;
        XML_StopParser(_expat.get(), XML_FALSE);
    }

    XmlReader& _reader;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _expat{XML_ParserCreate(nullptr),
                                                                        XML_ParserFree};
};

XmlReader::XmlReader(std::string_view bytes) {
    if (bytes.empty() || !std::in_range<int>(bytes.size())) {
        throw FormatError("The document is empty or too large.");
    }
    // Expat would guess UTF-16 from any leading zero byte; only a "<" may announce it.
    const auto start = bytes.substr(0, 2);
    // In UTF-16 a leading "<" is the byte pair "<", 0 or 0, "<", and both pass. A pair such as 0,
    // "a" is refused.
    if (start.find('\0') != std::string_view::npos && start.find('<') == std::string_view::npos) {
        throw FormatError("The document's encoding is not recognised.");
    }
    _element.Content.reserve(bytes.size());
    Parser(*this).Parse(bytes);
    if (!HasElement() && !_fault.empty()) {
        throw FormatError(_fault);
    }
}

std::optional<std::string> XmlReader::Attribute(std::string_view name) const {
    const auto found = std::ranges::find(_element.Attributes, name, &XmlAttribute::Name);
    return found == _element.Attributes.end() ? std::nullopt : std::optional(found->Value);
}

const std::string& XmlReader::Content() const {
    if (!_fault.empty()) {
        throw FormatError(_fault);
    }
    return _element.Content;
}

}  // namespace Support
