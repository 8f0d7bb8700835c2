#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace StateModel {
namespace Internal {

// The first object below root, in depth-first pre-order, with that object name.
inline QObject *firstDescendant(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QObject *child : root->children()) {
        if (child->objectName() == name)
            return child;
        if (QObject *found = firstDescendant(child, name))
            return found;
    }
    return nullptr;
}

// Every object below root with that object name, in depth-first pre-order.
inline void allDescendants(QObject *root, const QString &name, QList<QObject *> &out)
{
    if (!root)
        return;
    for (QObject *child : root->children()) {
        if (child->objectName() == name)
            out.append(child);
        allDescendants(child, name, out);
    }
}

// A direct child of root with that object name (else the first deeper one), as
// Qt's own child lookup finds it.
inline QObject *nearestDescendant(QObject *root, const QString &name)
{
    return root ? root->findChild<QObject *>(name) : nullptr;
}

// Appends a deserialized copy of every direct child of container that is a T.
template <typename T, typename List>
void readList(QObject *container, List &list)
{
    if (!container)
        return;
    for (QObject *child : container->children()) {
        if (T *record = qobject_cast<T *>(child)) {
            record->deserialize(record);
            list.append(T(*record));
        }
    }
}

// Makes a plain container object under parent.
inline QObject *makeContainer(QObject *parent, const char *name)
{
    auto *container = new QObject(parent);
    container->setObjectName(QString::fromLatin1(name));
    return container;
}

// Serializes a heap copy of every entry under container.
template <typename List>
void writeList(QObject *container, const List &list)
{
    for (const auto &entry : list) {
        using T = typename std::decay<decltype(entry)>::type;
        auto *copy = new T(entry);
        copy->serialize(container);
    }
}

} // namespace Internal
} // namespace StateModel
