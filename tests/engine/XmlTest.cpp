// The XML reader: what it says about a malformed document.
#include "engine/base/Xml.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

TEST(XmlTest, AMalformedDocumentNamesItsFileAndLine) {
    try {
        Xml::Parse("<Root>\n  <Line a=\"1\">\n  </Wrong>\n</Root>", "Story_01.xml");
        ADD_FAILURE() << "took a malformed document";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::StartsWith("Story_01.xml:3:"));
    }
    // An empty text has no root element and counts as malformed too.
    EXPECT_THROW(Xml::Parse("", "Empty.xml"), Fault);
}

TEST(XmlTest, LinesOfNodesCountFromOne) {
    const std::string text = "<Root>\n<A/>\n\n<B name=\"ス\"/>\n</Root>";
    const pugi::xml_document document = Xml::Parse(text, "Lines.xml");
    const pugi::xml_node root = document.document_element();
    // Takes the text that was parsed along with the node. The empty line counts: Root is on 1, A
    // on 2, nothing on 3, B on 4.
    EXPECT_EQ(Xml::LineOf(text, root), 1);
    EXPECT_EQ(Xml::LineOf(text, root.child("B")), 4);
    EXPECT_STREQ(root.child("B").attribute("name").value(), "ス");
}

}  // namespace
}  // namespace Tolva
