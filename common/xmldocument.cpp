/*
 * Reads XML into flat arrays and hands out light XmlNode handles into them. fromBytes() streams
 * the input once and appends each element and each text run as a Node. Nodes are linked by parent,
 * first child, last child and next sibling indexes. Element names are interned in m_names, and
 * attribute values are stored in one shared list. An XmlNode is a document pointer plus an index,
 * so it is usable only while its document lives; a node without a document answers empty to
 * everything.
 */
#include "xmldocument.h"

#include <QFile>
#include <QXmlStreamReader>

#include <string_view>
#include <unordered_map>

namespace {

// The view lets the hash look names up without building a QString; QChar and char16_t share the
// same 16-bit layout.
std::u16string_view view(QStringView text)
{
    return { reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()) };
}

} // namespace

bool XmlNode::isElement() const
{
    // Text nodes carry name id -1, which is how elements are told apart from text.
    return m_doc && m_doc->m_nodes[m_index].nameId >= 0;
}

QString XmlNode::name() const
{
    if (!isElement())
        return {};
    return m_doc->m_names[m_doc->m_nodes[m_index].nameId];
}

QString XmlNode::value() const
{
    return m_doc ? m_doc->m_nodes[m_index].value : QString();
}

bool XmlNode::hasChildNodes() const
{
    return m_doc && m_doc->m_nodes[m_index].firstChild >= 0;
}

XmlNode XmlNode::firstChild() const
{
    if (!hasChildNodes())
        return {};
    return XmlNode(m_doc, m_doc->m_nodes[m_index].firstChild);
}

XmlNode XmlNode::nextSibling() const
{
    if (!m_doc || m_doc->m_nodes[m_index].nextSibling < 0)
        return {};
    return XmlNode(m_doc, m_doc->m_nodes[m_index].nextSibling);
}

int XmlNode::attributeCount() const
{
    return m_doc ? m_doc->m_nodes[m_index].attributeCount : 0;
}

QString XmlNode::attributeValue(int index) const
{
    if (index < 0 || index >= attributeCount())
        return {};
    // An element's attributes lie next to each other from firstAttribute, so index 1 of an element
    // whose attributes start at 7 reads entry 8.
    return m_doc->m_attributes[m_doc->m_nodes[m_index].firstAttribute + index];
}

XmlDocument XmlDocument::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(file.readAll());
}

XmlDocument XmlDocument::fromBytes(const QByteArray &bytes)
{
    XmlDocument doc;
    NameIndex names; // views into doc.m_names, whose buffers do not move
    QXmlStreamReader reader(bytes);
    int current = -1; // the open element
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The new element becomes the open one, so everything up to its end tag is appended as
            // its children.
            current = doc.appendNode(current, doc.internName(names, reader.name()));
            const QXmlStreamAttributes attributes = reader.attributes();
            Node &node = doc.m_nodes[current];
            node.firstAttribute = static_cast<int>(doc.m_attributes.size());
            node.attributeCount = static_cast<int>(attributes.size());
            for (const QXmlStreamAttribute &attribute : attributes)
                doc.m_attributes.push_back(attribute.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            // Closing an element makes its parent the open one again; the root's parent is -1.
            current = doc.m_nodes[current].parent;
            break;
        case QXmlStreamReader::Characters: {
            // Text outside the root element and runs made only of whitespace are dropped.
            if (current < 0 || reader.isWhitespace())
                break;
            const int last = doc.m_nodes[current].lastChild;
            // A run that directly follows a text child is added to that child instead of starting
            // a second one, so runs "a" and "b" give one node "ab".
            if (last >= 0 && doc.m_nodes[last].nameId < 0)
                doc.m_nodes[last].value += reader.text();
            else
                doc.m_nodes[doc.appendNode(current, -1)].value = reader.text().toString();
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError())
        return {};
    return doc;
}

QList<XmlNode> XmlDocument::elementsByName(QStringView name) const
{
    QList<XmlNode> found;
    int nameId = -1;
    // Each name appears only once in m_names, so the scan stops at the first match.
    for (size_t i = 0; i < m_names.size() && nameId < 0; ++i) {
        if (m_names[i] == name)
            nameId = static_cast<int>(i);
    }
    if (nameId < 0)
        return found;
    // Nodes are appended as their start tags are read, so matches come back in document order.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i].nameId == nameId)
            found.append(XmlNode(this, static_cast<int>(i)));
    }
    return found;
}

int XmlDocument::internName(NameIndex &index, QStringView name)
{
    // Each distinct name is stored once; later elements with the same name get its existing id.
    const auto found = index.find(view(name));
    if (found != index.end())
        return found->second;
    m_names.push_back(name.toString());
    const int id = static_cast<int>(m_names.size() - 1);
    index.emplace(view(m_names.back()), id);
    return id;
}

int XmlDocument::appendNode(int parent, int nameId)
{
    const int index = static_cast<int>(m_nodes.size());
    Node node;
    node.parent = parent;
    node.nameId = nameId;
    m_nodes.push_back(std::move(node));
    if (parent >= 0) {
        Node &p = m_nodes[parent];
        // The last-child index lets a new child be linked after its previous sibling without
        // walking the sibling list.
        if (p.lastChild >= 0)
            m_nodes[p.lastChild].nextSibling = index;
        else
            p.firstChild = index;
        p.lastChild = index;
    }
    return index;
}
