#pragma once

#include "devicedrawerdefine.h"
// The bodies it shares with the signal tree list sit in that library's folder.
#include "internal/drawershared.h"

#include <QObject>

// Flat model of one device tree: roots and, in parallel, their child lists. The first
// root is replaced only as a whole, by initTreeListInfo.
class TreeListModel : public QObject, public DrawerShared::TreeListRows<st_NodeInfoDevice>
{
    Q_OBJECT
public:
    explicit TreeListModel(QObject *parent = nullptr);
    ~TreeListModel() override;

    // The rows' children, not the QObject's.
    using DrawerShared::TreeListRows<st_NodeInfoDevice>::children;
};
