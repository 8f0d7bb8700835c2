#pragma once

#include "devicedrawerdefine.h"

#include <QMap>
#include <QObject>

// Flat model of one device tree: roots and, in parallel, their child lists. The first
// root is replaced only as a whole, by initTreeListInfo.
class TreeListModel : public QObject
{
    Q_OBJECT
public:
    explicit TreeListModel(QObject *parent = nullptr);
    ~TreeListModel() override;

    void initTreeListInfo(QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> map);
    void addRootItem(st_NodeInfoDevice &node, int index);
    void addRootItem(st_NodeInfoDevice &node, QList<st_NodeInfoDevice> children, int index);
    void addSecondItems(int index, QList<st_NodeInfoDevice> children);
    void deleteItem(QList<int> path);
    void deleteRootItem(int index);
    void deleteSecondItem(int root, int child);
    void modifyItemInfo(QList<int> path, st_NodeInfoDevice &node);
    void modifyRootInfo(int index, st_NodeInfoDevice &node);
    void modifySecondInfo(int root, int child, st_NodeInfoDevice &node);

    QList<st_NodeInfoDevice> roots() const { return m_lstRoots; }
    QList<QList<st_NodeInfoDevice>> children() const { return m_lstChildren; }

private:
    QList<st_NodeInfoDevice> m_lstRoots;
    QList<QList<st_NodeInfoDevice>> m_lstChildren;
};
