#include <gmock/gmock.h>

#include <sstream>

#include "Runtime/Client/Scripts/Signaling/DovraXmlReader.h"
#include "Runtime/Client/Scripts/Signaling/DovraXmlWriter.h"
#include "support/Text.h"
#include "tests/fixtures/LogCapture.h"

namespace {

using namespace std::string_literals;
using namespace Quillmar::Kavrin::Client::Signaling;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr auto kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

std::string WrittenSdp(const std::string& sdp) {
    std::ostringstream stream;
    DovraXmlWriter::WriteSdp(sdp, stream);
    return stream.str();
}

std::string ReadSdp(std::string_view document) {
    std::string sdp;
    DovraXmlReader::ReadSdp(Support::XmlReader(document), sdp);
    return sdp;
}

std::tuple<MediaId, int, std::string> ReadCandidate(const std::string& attributes) {
    auto values = std::tuple<MediaId, int, std::string>();
    auto& [mid, index, candidate] = values;
    DovraXmlReader::ReadIceCandidate(Support::XmlReader("<IceCandidate " + attributes + ">c</IceCandidate>"),
                                     mid, index, candidate);
    return values;
}

TEST(Documents, AreWrittenByteForByte) {
    EXPECT_EQ(WrittenSdp(""), kDeclaration + "<Sdp />"s);
    EXPECT_EQ(WrittenSdp("v=0\r\ns=-\r\r\n"), kDeclaration + "<Sdp>v=0\ns=-\n\n</Sdp>"s);

    const auto awkward = "&<>\"'\t\r\n\x7F\u00E9\U0001F600";
    std::ostringstream stream;
    DovraXmlWriter::WriteIceCandidate(awkward, -1, awkward, stream);
    EXPECT_EQ(stream.str(),
              kDeclaration +
                  "<IceCandidate sdp-mid=\"&amp;&lt;&gt;&quot;'&#x9;&#xD;&#xA;\x7F\u00E9\U0001F600\""
                  " mline-index=\"-1\">&amp;&lt;&gt;\"'\t\n\x7F\u00E9\U0001F600</IceCandidate>"s);
}

TEST(Documents, CannotCarryWhatXmlForbids) {
    for (const auto& text : {"\0"s, "\x01"s, "\xEF\xBF\xBE"s, "\xEF\xBF\xBF"s, "\xED\xA0\x80"s, "\xC3"s}) {
        EXPECT_THROW(WrittenSdp("v=0" + text), Support::ArgumentError) << testing::PrintToString(text);
    }
}

TEST(Documents, FillAnArrayFromItsOffsetOrFail) {
    const auto document = kDeclaration + R"(<IceCandidate sdp-mid="" mline-index="0">c</IceCandidate>)"s;
    std::string array(2 + document.size(), '.');
    EXPECT_EQ(DovraXmlWriter::WriteIceCandidateAsBytes("", 0, "c", array, 2), document.size());
    EXPECT_EQ(array, ".." + document);
    for (const int offset : {3, -1, 1000}) {
        EXPECT_THROW(DovraXmlWriter::WriteIceCandidateAsBytes("", 0, "c", array, offset), Support::Error);
    }
}

TEST(Documents, OnlyAFailedWriteOfTheNoticeIsLogged) {
    struct Full : std::streambuf {
    } full;
    const Fixtures::LogCapture log;
    std::ostream stream(&full);
    EXPECT_THAT([] { DovraXmlWriter::WriteConnectedMessage(nullptr); },
                ThrowsMessage<Support::ArgumentError>("Stream cannot be null."));
    EXPECT_THROW(DovraXmlWriter::WriteConnectedMessage(&stream), Support::IoError);
    EXPECT_THAT([&] { DovraXmlWriter::WriteConnectedMessage(&stream); },
                ThrowsMessage<Support::InvalidOperationError>("The provided stream is not writable."));
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Failed to write connected message: ")));
}

TEST(Documents, AreReadInAnyWellFormedSpelling) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Sdp/>", ""},
        {"<Sdp>a\r\nb\rc&#xD;</Sdp>", "a\nb\nc\r"},
        {"\n<!-- x --><Sdp>a<!-- x --><![CDATA[<b>]]><?x?>&amp;</Sdp>\n", "a<b>&"},
        {"\xEF\xBB\xBF<Sdp>\u00E9</Sdp>", "\u00E9"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><Sdp>\xE9</Sdp>", "\u00E9"},
        {Support::ToUtf16("\uFEFF<Sdp>\U0001F600</Sdp>"), "\U0001F600"},
    };
    for (const auto& [document, sdp] : cases) {
        EXPECT_EQ(ReadSdp(document), sdp) << document;
    }
}

TEST(Documents, ACandidateNeedsItsIndexButNoMediaId) {
    EXPECT_EQ(ReadCandidate("mline-index=' -2 '"), std::tuple(MediaId(), -2, "c"s));
    EXPECT_EQ(ReadCandidate("mline-index='0' sdp-mid=''"), std::tuple(MediaId(""), 0, "c"s));
    EXPECT_THROW(ReadCandidate("sdp-mid='0'"), Support::ArgumentError);
    EXPECT_THROW(ReadCandidate("mline-index='two'"), Support::FormatError);
    EXPECT_THROW(ReadCandidate("mline-index='2147483648'"), Support::OverflowError);
}

}  // namespace
