#pragma once

// The bodies the signal and the device tree lists share, as templates over their node
// record. Each library compiles its own instances with hidden visibility, so neither
// exports them and the two never interpose.

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QDrag;
class QFrame;
class QVBoxLayout;

namespace DrawerShared {

// Flat model of one tree: roots and, in parallel, their child lists. The first root is
// replaced only as a whole, by initTreeListInfo.
template <typename Node>
class TreeListRows
{
public:
    void initTreeListInfo(QMap<Node, QList<Node>> map)
    {
        m_lstRoots.clear();
        m_lstChildren.clear();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            m_lstRoots.append(it.key());
            m_lstChildren.append(it.value());
        }
    }

    void addRootItem(Node &node, int index) { addRootItem(node, {}, index); }

    void addRootItem(Node &node, QList<Node> children, int index)
    {
        if (index < 0 || index > m_lstRoots.size())
            return;
        m_lstRoots.insert(index, node);
        m_lstChildren.insert(qMin(index, m_lstChildren.size()), children);
    }

    void addSecondItems(int index, QList<Node> children)
    {
        if (index >= 0 && index < m_lstChildren.size())
            m_lstChildren[index] = children;
    }

    void deleteItem(QList<int> path)
    {
        if (path.size() == 1)
            deleteRootItem(path.at(0));
    }

    void deleteRootItem(int index)
    {
        if (index <= 0 || index >= m_lstRoots.size())
            return;
        m_lstRoots.removeAt(index);
        if (index < m_lstChildren.size())
            m_lstChildren.removeAt(index);
    }

    void deleteSecondItem(int, int) {}

    void modifyItemInfo(QList<int> path, Node &node)
    {
        if (path.size() == 2)
            modifySecondInfo(path.at(0), path.at(1), node);
        else if (path.size() == 1)
            modifyRootInfo(path.at(0), node);
    }

    void modifyRootInfo(int index, Node &node)
    {
        if (index <= 0 || index >= m_lstRoots.size())
            return;
        m_lstRoots[index] = node;
    }

    void modifySecondInfo(int root, int child, Node &node)
    {
        if (root <= 0 || child <= 0 || root >= m_lstChildren.size())
            return;
        if (child < m_lstChildren.at(root).size())
            m_lstChildren[root][child] = node;
    }

    QList<Node> roots() const { return m_lstRoots; }
    QList<QList<Node>> children() const { return m_lstChildren; }

protected:
    ~TreeListRows() = default;

private:
    QList<Node> m_lstRoots;
    QList<QList<Node>> m_lstChildren;
};

// The state of one drawer (a root row over a foldable list of rows) and what its two
// variants do alike. Root and Row are each library's own row classes; each library
// instantiates this once, beside its drawer, where they are complete.
template <typename Node, typename Type, typename Root, typename Row>
class DrawerRows
{
public:
    void setRootControlType(Type type);
    void updateRootData(Node &node);
    Node getRootInfo() const;
    void setRootUpperName(QString name);
    void setRootDownName(QString name);
    void setRootIsOnline(bool online);
    void setRootItemIsSelected(bool selected);

    void deleteSecondItem(int childIndex);
    int getSecondInfo(int childIndex, Node &out) const;
    QList<Node> getSecondInfo() const { return m_lstChildNodes; }
    int secondItemCount() const { return m_lstSecondItems.size(); }
    Row *secondItemAt(int i) const { return m_lstSecondItems.value(i); }
    Root *rootItem() const { return m_pRootItem; }

    void updateControlIndex(int index);
    int getIndex() const { return m_iIndex; }
    void setIsMultySelect(bool on) { m_bMultySelect = on; }
    void itemClickedChangeState(int childIndex);
    bool getIsDragRoot() const { return m_bDragRoot; }
    bool getIsDargedItem() const { return m_bDargedItem; }
    bool getReceiveItem() const { return m_bReceiveItem; }
    QList<int> selectedPath() const { return m_lstSelPath; }

    int getDragedInWhichSecondItem(QPoint globalPos) const;
    // What a drag of the current selection carries and shows.
    QString dragPayload() const;
    QString dragLabel() const;
    bool hasLiveDrag() const { return !m_pDrag.isNull(); }

protected:
    ~DrawerRows() = default;

    Root *m_pRootItem = nullptr;
    QList<Row *> m_lstSecondItems;
    bool m_bMultySelect = false;
    bool m_bDragRoot = true;
    bool m_bDargedItem = false;
    bool m_bReceiveItem = false;
    QPoint m_ptDragStart;
    Node m_stSelNodeInfo;
    QList<Node> m_lstChildNodes;
    int m_iIndex = -1;
    int m_iSelChild = -1;
    bool m_bDragEnabled = false;
    bool m_bShowChildren = false;
    QVBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pChildLayout = nullptr;
    QFrame *m_pChildContainer = nullptr;
    QList<int> m_lstSelPath;
    QPointer<QDrag> m_pDrag;
};

// The bodies stay out of the class: only the library's own instantiation compiles them.

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::setRootControlType(Type type)
{
    if (m_pRootItem)
        m_pRootItem->setControlType(type);
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::updateRootData(Node &node)
{
    if (m_pRootItem)
        m_pRootItem->setNodeInfo(node);
}

template <typename Node, typename Type, typename Root, typename Row>
Node DrawerRows<Node, Type, Root, Row>::getRootInfo() const
{
    return m_pRootItem ? m_pRootItem->getNodeInfo() : Node();
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::setRootUpperName(QString name)
{
    if (m_pRootItem)
        m_pRootItem->setUpperName(name);
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::setRootDownName(QString name)
{
    if (m_pRootItem)
        m_pRootItem->setDownName(name);
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::setRootIsOnline(bool online)
{
    if (m_pRootItem)
        m_pRootItem->setIsOnline(online);
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::setRootItemIsSelected(bool selected)
{
    if (m_pRootItem)
        m_pRootItem->setRootItemIsSelected(selected);
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::deleteSecondItem(int childIndex)
{
    if (childIndex < 0 || childIndex >= m_lstSecondItems.size())
        return;
    delete m_lstSecondItems.takeAt(childIndex);
}

template <typename Node, typename Type, typename Root, typename Row>
int DrawerRows<Node, Type, Root, Row>::getSecondInfo(int childIndex, Node &out) const
{
    if (Row *row = m_lstSecondItems.value(childIndex))
        out = row->getNodeInfo();
    return 0;
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::updateControlIndex(int index)
{
    m_iIndex = index;
    if (m_pRootItem)
        m_pRootItem->updateItemIndex(index);
    for (int i = 0; i < m_lstSecondItems.size(); ++i)
        m_lstSecondItems.at(i)->updateControlIndex(i);
}

template <typename Node, typename Type, typename Root, typename Row>
void DrawerRows<Node, Type, Root, Row>::itemClickedChangeState(int childIndex)
{
    if (m_bMultySelect)
        return;
    for (int j = 0; j < m_lstSecondItems.size(); ++j)
        m_lstSecondItems.at(j)->setIsPressed(j == childIndex);
}

template <typename Node, typename Type, typename Root, typename Row>
int DrawerRows<Node, Type, Root, Row>::getDragedInWhichSecondItem(QPoint globalPos) const
{
    for (int i = 0; i < m_lstSecondItems.size(); ++i) {
        const Row *row = m_lstSecondItems.at(i);
        const QRect rect(row->mapToGlobal(QPoint(0, 0)), row->size());
        if (globalPos.x() >= rect.left() && globalPos.x() <= rect.left() + rect.width()
            && globalPos.y() >= rect.top() && globalPos.y() <= rect.top() + rect.height())
            return i;
    }
    return -1;
}

template <typename Node, typename Type, typename Root, typename Row>
QString DrawerRows<Node, Type, Root, Row>::dragPayload() const
{
    const QString root = m_pRootItem ? m_pRootItem->getItemIndex() : QString::number(m_iIndex);
    if (m_lstSelPath.size() == 1)
        return root;
    if (m_lstSelPath.size() == 2)
        return root + QLatin1Char(',') + QString::number(m_iSelChild);
    return QString();
}

template <typename Node, typename Type, typename Root, typename Row>
QString DrawerRows<Node, Type, Root, Row>::dragLabel() const
{
    const QString name = m_stSelNodeInfo.strNodeName.value(0);
    return name.size() > 9 ? name.left(6) + QStringLiteral("...") : name;
}

} // namespace DrawerShared
