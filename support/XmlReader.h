#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/XmlWriter.h"

namespace Support {

/// Reads a document of one element and stands on that element. The encoding comes from a byte-order mark,
/// a leading "<" or the declaration, and is UTF-8 otherwise. Every fault is a `FormatError`.
class XmlReader {
public:
    /// Fails on a fault ahead of the element, and on a document type declaration.
    explicit XmlReader(std::string_view bytes);

    /// False for a document of nothing but a declaration, comments and white space.
    bool HasElement() const { return !_element.Name.empty(); }

    const std::string& Name() const { return _element.Name; }
    std::optional<std::string> Attribute(std::string_view name) const;

    /// Fails when the element has children, or the rest of the document is malformed.
    const std::string& Content() const;

private:
    class Parser;

    XmlElement _element;
    std::string _fault;
};

}  // namespace Support
