#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace Support {

struct XmlAttribute {
    std::string Name;
    std::string Value;
};

struct XmlElement {
    std::string Name;
    std::string Content;
    std::vector<XmlAttribute> Attributes = {};
};

/// Writes a UTF-8 document of one element: the declaration, the element and nothing else. A character that
/// XML 1.0 forbids is an `ArgumentError`, a stream that refuses the bytes an `IoError`.
void WriteElement(const XmlElement& element, std::ostream& stream);

/// The same into `output` from `offset` on, giving the number of bytes. Too little room is an `IoError`.
int WriteElementAsBytes(const XmlElement& element, std::span<char> output, int offset);

}  // namespace Support
