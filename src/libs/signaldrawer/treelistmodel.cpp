#include "treelistmodel.h"

TreeListModel::TreeListModel(QObject *parent) : QObject(parent) {}

TreeListModel::~TreeListModel() = default;

void TreeListModel::initTreeListInfo(QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map)
{
    m_lstRoots.clear();
    m_lstChildren.clear();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        m_lstRoots.append(it.key());
        m_lstChildren.append(it.value());
    }
}

void TreeListModel::addRootItem(st_NodeInfoSignal &node, int index)
{
    addRootItem(node, {}, index);
}

void TreeListModel::addRootItem(st_NodeInfoSignal &node, QList<st_NodeInfoSignal> children, int index)
{
    if (index < 0 || index > m_lstRoots.size())
        return;
    m_lstRoots.insert(index, node);
    m_lstChildren.insert(qMin(index, m_lstChildren.size()), children);
}

void TreeListModel::addSecondItems(int index, QList<st_NodeInfoSignal> children)
{
    if (index >= 0 && index < m_lstChildren.size())
        m_lstChildren[index] = children;
}

void TreeListModel::deleteItem(QList<int> path)
{
    if (path.size() == 1)
        deleteRootItem(path.at(0));
}

void TreeListModel::deleteRootItem(int index)
{
    if (index <= 0 || index >= m_lstRoots.size())
        return;
    m_lstRoots.removeAt(index);
    if (index < m_lstChildren.size())
        m_lstChildren.removeAt(index);
}

void TreeListModel::deleteSecondItem(int, int) {}

void TreeListModel::modifyItemInfo(QList<int> path, st_NodeInfoSignal &node)
{
    if (path.size() == 2)
        modifySecondInfo(path.at(0), path.at(1), node);
    else if (path.size() == 1)
        modifyRootInfo(path.at(0), node);
}

void TreeListModel::modifyRootInfo(int index, st_NodeInfoSignal &node)
{
    if (index <= 0 || index >= m_lstRoots.size())
        return;
    m_lstRoots[index] = node;
}

void TreeListModel::modifySecondInfo(int root, int child, st_NodeInfoSignal &node)
{
    if (root <= 0 || child <= 0 || root >= m_lstChildren.size())
        return;
    if (child < m_lstChildren.at(root).size())
        m_lstChildren[root][child] = node;
}
