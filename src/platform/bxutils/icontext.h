#pragma once

#include "bxutils_global.h"
#include "id.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Bx {
namespace Utils {

// An object with a context, a guarded widget and a help id.
class BXUTILS_EXPORT IContext : public QObject
{
    Q_OBJECT
public:
    explicit IContext(QObject *parent = nullptr) : QObject(parent) {}

    virtual Context context() const { return m_context; }
    virtual QWidget *widget() const { return m_widget; }
    virtual QString contextHelpId() const { return m_contextHelpId; }

    virtual void setContext(const Context &context) { m_context = context; }
    virtual void setWidget(QWidget *widget) { m_widget = widget; }
    virtual void setContextHelpId(const QString &id) { m_contextHelpId = id; }

protected:
    Context m_context;
    QPointer<QWidget> m_widget;
    QString m_contextHelpId;
};

} // namespace Utils
} // namespace Bx
