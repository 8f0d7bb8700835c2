/*
 * Hands the parent to QObject; the row handling comes from TreeListRows.
 */
#include "treelistmodel.h"

TreeListModel::TreeListModel(QObject *parent) : QObject(parent) {}

TreeListModel::~TreeListModel() = default;
