#pragma once

#include "signaldrawerdefine.h"

#include <QMap>
#include <QObject>

// Flat model of one signal tree: roots and, in parallel, their child lists. The first
// root is replaced only as a whole, by initTreeListInfo.
class TreeListModel : public QObject
{
    Q_OBJECT
public:
    explicit TreeListModel(QObject *parent = nullptr);
    ~TreeListModel() override;

    void initTreeListInfo(QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map);
    void addRootItem(st_NodeInfoSignal &node, int index);
    void addRootItem(st_NodeInfoSignal &node, QList<st_NodeInfoSignal> children, int index);
    void addSecondItems(int index, QList<st_NodeInfoSignal> children);
    void deleteItem(QList<int> path);
    void deleteRootItem(int index);
    void deleteSecondItem(int root, int child);
    void modifyItemInfo(QList<int> path, st_NodeInfoSignal &node);
    void modifyRootInfo(int index, st_NodeInfoSignal &node);
    void modifySecondInfo(int root, int child, st_NodeInfoSignal &node);

    QList<st_NodeInfoSignal> roots() const { return m_lstRoots; }
    QList<QList<st_NodeInfoSignal>> children() const { return m_lstChildren; }

private:
    QList<st_NodeInfoSignal> m_lstRoots;
    QList<QList<st_NodeInfoSignal>> m_lstChildren;
};
