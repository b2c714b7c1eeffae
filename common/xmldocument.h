#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <string_view>
#include <unordered_map>
#include <vector>

class XmlDocument;

// A borrowed handle to one node of an XmlDocument: an element or a text node.
// A null handle answers every question with "nothing", so readers can walk
// without checking at each step. Valid while its document lives.
class XmlNode
{
public:
    XmlNode() = default;

    bool isNull() const { return !m_doc; }
    bool isElement() const;
    QString name() const; // element name; empty for a text node
    QString value() const; // text of a text node; empty for an element, as in the DOM
    bool hasChildNodes() const;
    XmlNode firstChild() const;
    XmlNode nextSibling() const;

    // The text of an element: the value of its first child node. An element
    // without a child node (or whose first child is an element) reads as empty.
    QString text() const { return firstChild().value(); }

    int attributeCount() const;
    QString attributeValue(int index) const; // document order; empty when out of range

private:
    friend class XmlDocument;
    XmlNode(const XmlDocument *doc, int index)
        : m_doc(doc)
        , m_index(index)
    { }

    const XmlDocument *m_doc = nullptr;
    int m_index = -1;
};

// The configuration's XML, read once into a compact tree of elements and text.
// A file that is missing, unreadable or not well-formed gives an empty document
// in which every lookup finds nothing. Whitespace-only text between elements,
// comments and processing instructions are not nodes; adjacent text and CDATA
// form one text node. The tree is built without recursion, so nesting depth
// costs memory only, and attributes keep their document order.
class XmlDocument
{
public:
    XmlDocument() = default;

    static XmlDocument fromFile(const QString &path);
    static XmlDocument fromBytes(const QByteArray &bytes);

    bool isEmpty() const { return m_nodes.empty(); }

    // Every element of this name anywhere in the document, in document order.
    QList<XmlNode> elementsByName(QStringView name) const;

private:
    friend class XmlNode;

    struct Node
    {
        int parent = -1;
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        int nameId = -1; // index into m_names; -1 for a text node
        int firstAttribute = 0;
        int attributeCount = 0;
        QString value;
    };

    using NameIndex = std::unordered_map<std::u16string_view, int>;
    int internName(NameIndex &index, QStringView name);
    int appendNode(int parent, int nameId);

    std::vector<Node> m_nodes; // document order
    std::vector<QString> m_names; // distinct element names
    std::vector<QString> m_attributes; // attribute values, grouped per element
};
