#pragma once

#include "signaldrawerdefine.h"
#include "internal/drawershared.h"

#include <QObject>

// Flat model of one signal tree: roots and, in parallel, their child lists. The first
// root is replaced only as a whole, by initTreeListInfo.
class TreeListModel : public QObject, public DrawerShared::TreeListRows<st_NodeInfoSignal>
{
    Q_OBJECT
public:
    explicit TreeListModel(QObject *parent = nullptr);
    ~TreeListModel() override;

    // The rows' children, not the QObject's.
    using DrawerShared::TreeListRows<st_NodeInfoSignal>::children;
};
