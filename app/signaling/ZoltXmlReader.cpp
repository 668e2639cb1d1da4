#include "app/signaling/ZoltXmlReader.h"

#include "app/signaling/Tokens.h"
#include "support/Decimal.h"

namespace Quillmar::ZOLT::Signaling {

void ZoltXmlReader::ReadVersion(const Support::XmlReader& reader, std::uint32_t& version,
                                bool& supportDepthAlpha) {
    version = Support::ReadDecimal<std::uint32_t>(reader.Content());
    supportDepthAlpha = reader.Attribute(Tokens::DEPTH_ALPHA) == "1";
}

}  // namespace Quillmar::ZOLT::Signaling
