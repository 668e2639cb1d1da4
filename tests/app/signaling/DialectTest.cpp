#include <gmock/gmock.h>

#include <sstream>

#include "app/signaling/ZoltXmlReader.h"
#include "app/signaling/ZoltXmlWriter.h"
#include "tests/fixtures/LogCapture.h"

namespace {

using namespace Quillmar::ZOLT::Signaling;

std::pair<std::uint32_t, bool> ReadVersion(std::string_view document) {
    std::pair<std::uint32_t, bool> values;
    ZoltXmlReader::ReadVersion(Support::XmlReader(document), values.first, values.second);
    return values;
}

TEST(Dialect, WritesTheVersionExchangeByteForByte) {
    const std::string declaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
    const Fixtures::LogCapture log;
    std::ostringstream stream;
    const auto written = [&] { return std::exchange(stream, {}).str(); };

    ZoltXmlWriter::WriteVersion(UINT32_MAX, true, stream);
    EXPECT_EQ(written(), declaration + R"(<Version DepthAlphaEnabled="1">4294967295</Version>)");
    ZoltXmlWriter::WriteZoltVersionOldServer(0, false, "2.1", stream);
    EXPECT_EQ(written(), declaration + R"(<Version DepthAlphaEnabled="0" ZoltVersion="2.1">0</Version>)");
    ZoltXmlWriter::WriteZoltVersion("2.1", "7\"", stream);
    EXPECT_EQ(written(), declaration + R"(<ZoltInformation HeadsetType="7&quot;">2.1</ZoltInformation>)");
    EXPECT_THAT(log.Lines(), testing::ElementsAre(" WriteZoltVersion 2.1 7\" ", " Element no issue "));

    std::string array(200, '.');
    array.resize(2 + ZoltXmlWriter::WriteVersionAsBytes(7, array, 2));
    EXPECT_EQ(array, ".." + declaration + "<Version>7</Version>");
}

TEST(Dialect, ReadsAVersion) {
    EXPECT_EQ(ReadVersion("<Version DepthAlphaEnabled='1'>12</Version>"), std::pair(12U, true));
    EXPECT_EQ(ReadVersion("<Version DepthAlphaEnabled='true'>0</Version>"), std::pair(0U, false));
    EXPECT_EQ(ReadVersion("<Version>4294967295</Version>"), std::pair(UINT32_MAX, false));
    for (const std::string content : {"", "x", "-1", "4294967296"}) {
        EXPECT_THROW(ReadVersion("<Version>" + content + "</Version>"), Support::Error) << content;
    }
}

}  // namespace
