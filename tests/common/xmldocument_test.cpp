/*
 * Tests XmlDocument::fromBytes and the XmlNode navigation on top of it. An element's text is its
 * first child's value, in which character data and entities merge, comments are skipped and
 * whitespace-only text is dropped. elementsByName finds elements at every depth, and a document
 * that fails to parse is empty.
 */
#include "xmldocument.h"

#include <gtest/gtest.h>

TEST(XmlDocumentTest, TextNodesSkipBlanksCommentsAndMergeCdata)
{
    const XmlDocument doc = XmlDocument::fromBytes(R"(<r>
        <a>  one <!-- note --><![CDATA[<two>]]>&amp;</a>
        <b>   </b>
        <c><d>x</d>tail</c>
    </r>)");
    const XmlNode a = doc.elementsByName(u"a").value(0);
    // The leading blanks are kept because the text is not all blank. The comment is dropped, and
    // the CDATA section and "&amp;" join "one" in a single text node.
    EXPECT_EQ(a.text(), "  one <two>&");
    EXPECT_FALSE(a.firstChild().isElement());
    EXPECT_TRUE(a.firstChild().name().isEmpty());
    EXPECT_FALSE(a.firstChild().hasChildNodes());

    const XmlNode b = doc.elementsByName(u"b").value(0);
    // Content made only of blanks leaves b with no child at all.
    EXPECT_FALSE(b.hasChildNodes());
    EXPECT_TRUE(b.text().isEmpty());

    // The text of an element is its first child's value: an element here.
    const XmlNode c = doc.elementsByName(u"c").value(0);
    EXPECT_TRUE(c.text().isEmpty());
    EXPECT_EQ(c.firstChild().nextSibling().value(), "tail");
    EXPECT_TRUE(c.firstChild().nextSibling().nextSibling().isNull());
    EXPECT_TRUE(c.nextSibling().isNull());
}

TEST(XmlDocumentTest, ElementsByNameFindsEveryDepthInDocumentOrderCaseSensitively)
{
    const XmlDocument doc
        = XmlDocument::fromBytes("<x n='1'><y><x n='2'/></y><X n='no'/><x n='3' m='4'/></x>");
    const QList<XmlNode> found = doc.elementsByName(u"x");
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].attributeValue(0), "1");
    EXPECT_EQ(found[1].attributeValue(0), "2");
    EXPECT_EQ(found[2].attributeCount(), 2);
    EXPECT_EQ(found[2].attributeValue(1), "4");
    // An attribute index past the end gives an empty value.
    EXPECT_TRUE(found[2].attributeValue(2).isEmpty());
    EXPECT_TRUE(doc.elementsByName(u"z").isEmpty());
}

TEST(XmlDocumentTest, NullNodesAnswerNothing)
{
    const XmlNode node;
    EXPECT_TRUE(node.isNull());
    EXPECT_FALSE(node.isElement());
    EXPECT_FALSE(node.hasChildNodes());
    EXPECT_TRUE(node.firstChild().isNull());
    EXPECT_TRUE(node.nextSibling().isNull());
    EXPECT_TRUE(node.text().isEmpty());
    EXPECT_EQ(node.attributeCount(), 0);
}

TEST(XmlDocumentTest, AMalformedDocumentIsEmpty)
{
    // The inputs are empty bytes, a mismatched end tag, an unclosed element, two root elements and
    // bytes that do not parse.
    for (const char *bytes : { "", "<a><b></a>", "<a>", "<a/><b/>", "\xff\xfe<\x00" }) {
        const XmlDocument doc = XmlDocument::fromBytes(bytes);
        EXPECT_TRUE(doc.isEmpty()) << bytes;
        EXPECT_TRUE(doc.elementsByName(u"a").isEmpty()) << bytes;
    }
}
